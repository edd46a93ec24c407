#pragma once

#include <string>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/window/IGoBackButton.h"

namespace tobrins::platform::engine {
class Transform;
}
namespace tobrins::ui::common {
class IEmitterTarget;
}

namespace tobrins::ui::window::gamehud {

class PiggyBankHudViewProxy;

// What features need of the HUD without building it: the clicks of its buttons, the places where
// flying rewards land, and the bottom window's go-back button (what the window stack sees of the
// HUD).
class IGameHudInterface : public IGoBackButton {
public:
    using Clicks = platform::reactive::Observable<platform::reactive::Unit>;
    // A click on a locked button: the level that unlocks it, and where its balloon points.
    using LockedClick = std::pair<int, platform::engine::Transform*>;

    ~IGameHudInterface() override = default;

    virtual Clicks ShopClicked() const = 0;
    virtual Clicks CardsClicked() const = 0;
    virtual Clicks BuyWorkerClicked() const = 0;
    virtual Clicks MailClicked() const = 0;
    virtual Clicks BackToGameClicked() const = 0;
    virtual Clicks SettingsClicked() const = 0;
    virtual Clicks MagicLevelClicked() const = 0;
    virtual Clicks WheelClicked() const = 0;
    virtual Clicks MiniGameClicked() const = 0;
    virtual Clicks ChainPromotionClicked() const = 0;
    virtual Clicks DelayedRewardsClicked() const = 0;
    virtual Clicks OfferwallClicked() const = 0;
    virtual Clicks AdventureClicked() const = 0;
    virtual Clicks DailyTasksClicked() const = 0;
    virtual Clicks RubyPromotionClicked() const = 0;
    virtual Clicks PiggyBankClicked() const = 0;
    virtual Clicks DoubleIncomeClicked() const = 0;
    virtual Clicks EventClicked() const = 0;
    virtual Clicks ExitEventClicked() const = 0;
    virtual Clicks ConesClicked() const = 0;
    virtual Clicks JettonsShopClicked() const = 0;
    // The id of the offer whose button was clicked.
    virtual platform::reactive::Observable<std::string> PromotionClicked() const = 0;
    virtual platform::reactive::Observable<LockedClick> LockedClicked() const = 0;

    // Made with the HUD and pointed at their buttons once those have their data, so a flight can
    // be sent before the HUD is up; the cones land on the middle window's bar, which may be
    // missing (nullptr) while the HUD is not open.
    virtual common::IEmitterTarget& PiggyBankEmitterTarget() = 0;
    virtual common::IEmitterTarget& CrystalsEmitterTarget() = 0;
    virtual common::IEmitterTarget* ConesEmitterTarget() const = 0;
    virtual common::IEmitterTarget& EventEmitterTarget() = 0;
    // The piggy-bank button as the gem flights see it; lives as long as the HUD.
    virtual gamehud::PiggyBankHudViewProxy& PiggyBankHudViewProxy() = 0;

protected:
    IGameHudInterface() = default;
    IGameHudInterface(const IGameHudInterface&) = default;
    IGameHudInterface& operator=(const IGameHudInterface&) = default;
};

}  // namespace tobrins::ui::window::gamehud
