#pragma once

#include <memory>

#include "adventure/AdventurePremiumPassPanelViewData.h"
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
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::adventure {

// The adventure HUD's premium-pass panel: the zone's region, the rewards claimed and the button
// that offers the zone's pass. Parts, by path under its object: "PremiumButton", "RegionIcon",
// "RegionTitle" and "Rewards".
class AdventureHudPremiumPassPanel : public platform::engine::Behaviour {
public:
    using ViewData = tobrins::adventure::AdventurePremiumPassPanelViewData;

    static AdventureHudPremiumPassPanel& Build(platform::engine::GameObject& parent);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<AdventureHudPremiumPassPanel>();
    }

    platform::reactive::Observable<platform::reactive::Unit> PremiumButtonClicked() const;
    // The button is shown and takes clicks while a pass can be bought.
    void Set(const ViewData& value);
    const ViewData& Value() const { return value_; }

private:
    void Bind() const;

    ViewData value_;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> premiumButton_;
    mutable platform::ui::ComponentRef<platform::ui::Image> regionIcon_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> regionTitle_;
    mutable platform::ui::ComponentRef<platform::ui::Text> rewards_;
};

}  // namespace tobrins::ui::window::adventure
