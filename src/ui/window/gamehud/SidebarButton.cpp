#include "ui/window/gamehud/SidebarButton.h"

#include "field/view/MarkersContainer.h"
#include "ui/common/ImageExtensions.h"
#include "ui/promotions/PromotionTimeView.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

SidebarButton& SidebarButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Icon");
    promotions::PromotionTimeView::Build(root, "Timer");
    if (auto* timer = root.FindChild("Timer")) {
        platform::ui::RectTransform::Of(*timer).SetAnchoredPosition({0.0f, -56.0f});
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
    if (!value.IconSpriteName.empty()) {
        if (auto* icon = Icon()) {
            common::ImageExtensions::SetSpriteByName(*icon, value.IconSpriteName);
        }
    }
}

}  // namespace tobrins::ui::window::gamehud
