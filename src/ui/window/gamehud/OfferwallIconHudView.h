#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/OfferwallType.h"
#include "field/view/Marker.h"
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

// Not compared: every record is shown.
struct OfferwallIconHudViewData {
    UnitObserver Clicked;
    // Unix seconds of the game clock: the end of a triple bonus.
    std::int64_t EndTime = 0;
    ads::OfferwallType Type = ads::OfferwallType::NoOfferwall;
    std::optional<field::view::Marker::ViewData> MarkerData;
};

// The sidebar button of the offerwall, with the badge of its bonus. Parts: "BonusX3", "Bonus50",
// "Icon", "Markers" and "Timer" (a countdown, shown for the triple bonus only); the icon of each
// offerwall kind comes from the template's table.
class OfferwallIconHudView : public HudButtonBase, public IHudButton<OfferwallIconHudViewData> {
public:
    using ViewData = OfferwallIconHudViewData;
    using IconSprites = std::map<ads::OfferwallType, std::string>;

    static OfferwallIconHudView& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    // Sprite names by offerwall kind; a kind without one keeps the icon.
    const IconSprites& Icons() const { return icons_; }
    void SetIcons(IconSprites icons) { icons_ = std::move(icons); }

    platform::ui::Image* Icon() const;
    window::TimeView* Timer() const;
    field::view::MarkersContainer* Markers() const;

private:
    IconSprites icons_;
};

}  // namespace tobrins::ui::window::gamehud
