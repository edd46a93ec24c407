/*
 * Builds a sidebar button out of an icon, a countdown and badges, and passes one view-data record
 * on to those parts. Build makes the child nodes under fixed names and adds the component last.
 * The accessors look the parts up by the same names on every call, so no pointers to them are kept
 * and a renamed node is simply not found. SetValue skips a part that is not found and still fills
 * the others.
 */
#include "ui/window/gamehud/SidebarButton.h"

#include "field/view/MarkersContainer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/promotions/PromotionTimeView.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

namespace {

constexpr float kSidebarTimerWidth = 140.0f;

}  // namespace

SidebarButton& SidebarButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Icon");
    promotions::PromotionTimeView::Build(root, "Timer");
    if (auto* timer = root.FindChild("Timer")) {
        platform::ui::RectTransform::Of(*timer).SetAnchoredPosition({0.0f, -56.0f});
        // No wider than the button and a little beyond, so a button at the screen's edge keeps its
        // countdown on the screen; a long one ("1095d 23h") is drawn smaller.
        platform::ui::RectTransform::Of(*timer).SetSizeDelta({kSidebarTimerWidth, 48.0f});
        // The width is repeated on the nested nodes, so the text itself has the limited box to fit
        // into and not just the node around it.
        if (auto* timerRoot = timer->FindChild("TimerRoot")) {
            platform::ui::RectTransform::Of(*timerRoot).SetSizeDelta({kSidebarTimerWidth, 48.0f});
        }
        if (auto* text = timer->FindChild("TimerRoot/Text")) {
            platform::ui::RectTransform::Of(*text).SetSizeDelta({kSidebarTimerWidth, 44.0f});
            if (auto* label = text->GetComponent<platform::ui::Text>()) {
                // The label's present font size is the upper limit, so fitting can shrink a long
                // countdown down to 14 but does not enlarge a short one.
                label->SetBestFit(platform::ui::Text::SizeRange{14.0f, label->FontSize()});
            }
        }
    }
    field::view::MarkersContainer::Build(root, "Markers");
    return root.AddComponent<SidebarButton>();
}

std::unique_ptr<platform::engine::Behaviour> SidebarButton::Clone() const {
    return std::unique_ptr<SidebarButton>(new SidebarButton(*this));
}

platform::ui::Image* SidebarButton::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Icon");
}

promotions::PromotionTimeView* SidebarButton::Timer() const {
    return hudparts::At<promotions::PromotionTimeView>(*this, "Timer");
}

field::view::MarkersContainer* SidebarButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void SidebarButton::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    SetAutoTestData(value.AutoTestData);
    if (auto* timer = Timer()) {
        timer->SetEndTime(value.EndTime);
    }
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
    // The end time and the marker are handed on with every record, an absent marker included; only
    // the sprite outlives a record that leaves its name empty.
    if (!value.IconSpriteName.empty()) {
        if (auto* icon = Icon()) {
            common::ImageExtensions::SetSpriteByName(*icon, value.IconSpriteName);
        }
    }
}

}  // namespace tobrins::ui::window::gamehud
