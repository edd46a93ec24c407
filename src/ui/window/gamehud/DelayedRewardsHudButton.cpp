/*
 * Builds the offer's sidebar button and applies a whole view state to it in SetValue. The parts
 * are created under fixed names and looked up by those names at each use, and a part that isn't
 * found is skipped while the rest still updates.
 */
#include "ui/window/gamehud/DelayedRewardsHudButton.h"

#include "field/view/MarkersContainer.h"
#include "ui/common/ImageExtensions.h"
#include "ui/window/TimeView.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

DelayedRewardsHudButton& DelayedRewardsHudButton::Build(platform::engine::GameObject& parent,
                                                        const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Icon");
    TimeView::Build(root, "Timer");
    if (auto* timer = root.FindChild("Timer")) {
        platform::ui::RectTransform::Of(*timer).SetAnchoredPosition({0.0f, -56.0f});
    }
    field::view::MarkersContainer::Build(root, "Markers");
    return root.AddComponent<DelayedRewardsHudButton>();
}

// This class adds no fields: the parts are found through the object at each call, so a copy gets
// no pointer from here to the source's icon, timer or markers.
std::unique_ptr<platform::engine::Behaviour> DelayedRewardsHudButton::Clone() const {
    return std::unique_ptr<DelayedRewardsHudButton>(new DelayedRewardsHudButton(*this));
}

platform::ui::Image* DelayedRewardsHudButton::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Icon");
}

TimeView* DelayedRewardsHudButton::Timer() const {
    return hudparts::At<TimeView>(*this, "Timer");
}

field::view::MarkersContainer* DelayedRewardsHudButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void DelayedRewardsHudButton::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    SetAutoTestData(value.AutoTestData);
    if (auto* timer = Timer()) {
        // Both are set on each value, so a hidden timer is handed the current end time too.
        timer->SetIsVisible(value.IsTimeVisible);
        timer->SetEndTime(value.EndTime);
    }
    if (auto* markers = Markers()) {
        // An empty marker is handed on too, so the container learns that there's none to show.
        markers->SetValue(value.Marker);
    }
    if (!value.IconSpriteName.empty()) {
        if (auto* icon = Icon()) {
            common::ImageExtensions::SetSpriteByName(*icon, value.IconSpriteName);
        }
    }
}

}  // namespace tobrins::ui::window::gamehud
