#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::field::view {
class MarkersContainer;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window {
class TimeView;
}

namespace tobrins::ui::window::gamehud {

struct DelayedRewardsHudButtonViewData {
    UnitObserver Clicked;
    // Empty keeps the icon the button has.
    std::string IconSpriteName;
    bool IsTimeVisible = false;
    // Unix seconds of the game clock.
    std::int64_t EndTime = 0;
    std::optional<field::view::Marker::ViewData> Marker;
    HudAutoTestData AutoTestData;

    friend bool operator==(const DelayedRewardsHudButtonViewData&,
                           const DelayedRewardsHudButtonViewData&) = default;
};

// The sidebar button of the delayed-rewards offer. Parts: "Icon", "Timer" (a countdown) and
// "Markers".
class DelayedRewardsHudButton : public HudButtonBase, public IHudButton<DelayedRewardsHudButtonViewData> {
public:
    using ViewData = DelayedRewardsHudButtonViewData;

    static DelayedRewardsHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    platform::ui::Image* Icon() const;
    window::TimeView* Timer() const;
    field::view::MarkersContainer* Markers() const;
};

}  // namespace tobrins::ui::window::gamehud
