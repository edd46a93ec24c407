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
namespace tobrins::ui::promotions {
class PromotionTimeView;
}

namespace tobrins::ui::window::gamehud {

struct SidebarButtonViewData {
    UnitObserver Clicked;
    // Empty keeps the icon the button has.
    std::string IconSpriteName;
    // Unix seconds of the game clock.
    std::int64_t EndTime = 0;
    std::optional<field::view::Marker::ViewData> Marker;
    HudAutoTestData AutoTestData;

    friend bool operator==(const SidebarButtonViewData&, const SidebarButtonViewData&) = default;
};

// The sidebar button of an offer or an offer chain: the offer's icon and countdown. Parts: "Icon",
// "Timer" (an offer's countdown) and "Markers".
class SidebarButton : public HudButtonBase, public IHudButton<SidebarButtonViewData> {
public:
    using ViewData = SidebarButtonViewData;

    static SidebarButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    platform::ui::Image* Icon() const;
    promotions::PromotionTimeView* Timer() const;
    field::view::MarkersContainer* Markers() const;
};

}  // namespace tobrins::ui::window::gamehud
