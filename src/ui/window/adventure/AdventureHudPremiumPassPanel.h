#pragma once

#include <memory>

#include "adventure/AdventureHudPremiumPassPanelViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::adventure {

// The adventure HUD's premium-pass panel: the zone's region, the rewards claimed and the button
// that offers the zone's pass. Parts, by path under its object: "PremiumButton", "RegionIcon",
// "RegionTitle" (the zone's name as its parameter) and "Rewards" (the "{0}/{1}" claimed).
class AdventureHudPremiumPassPanel : public platform::engine::Behaviour {
public:
    using ViewData = tobrins::adventure::AdventureHudPremiumPassPanelViewData;
    // The keys of the two texts; each takes one parameter.
    static constexpr const char* RegionTitleToken = "AdventureHud_PremiumRegionTitle";
    static constexpr const char* RewardsToken = "AdventureHud_PremiumRewardsClaimed";

    static AdventureHudPremiumPassPanel& Build(platform::engine::GameObject& parent);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<AdventureHudPremiumPassPanel>();
    }

    platform::reactive::Observable<platform::reactive::Unit> PremiumButtonClicked() const;
    // The button is shown and takes clicks while a pass can be bought; the region is shown either way.
    void Set(const ViewData& value);
    const ViewData& Value() const { return value_; }

private:
    void Bind() const;

    ViewData value_;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> premiumButton_;
    mutable platform::ui::ComponentRef<platform::ui::Image> regionIcon_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> regionTitle_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> rewards_;
};

}  // namespace tobrins::ui::window::adventure
