/*
 * Joins the side that produces HUD clicks with the side that reacts to them. Producers take the
 * concrete class and push into the mutable ...Subject accessors, while consumers see
 * IGameHudInterface and get the same subjects as streams to subscribe to. The object also owns the
 * emitter targets and the piggy bank proxy, so both sides share one instance of each, and it
 * refers to the middle and bottom windows, which can be missing at a given moment. Click receivers
 * keep the addresses of the subjects, so this object has to outlive them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/ProxyTarget.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/IGameHudInterface.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"

namespace tobrins::ui::window::gamehud {

// The game scene's HUD interface: one subject per kind of button click, which the buttons' data
// feed and the HUD's interactions listen to, the emitter targets the buttons point at
// themselves, and the HUD's open windows as the HUD's start sets them.
//
// Nothing completes the subjects: they live as long as the scene, and a click sent while nobody
// listens is lost.
class GameHudInterface final : public IGameHudInterface {
public:
    using ClickSubject = platform::reactive::Subject<platform::reactive::Unit>;

    GameHudInterface() = default;
    // Copying is barred because receivers point at the subjects of one particular instance; a copy
    // would have its own subjects that no button feeds.
    GameHudInterface(const GameHudInterface&) = delete;
    GameHudInterface& operator=(const GameHudInterface&) = delete;

    // Null while no window is set, so callers test the result, as ConesEmitterTarget does.
    MiddleHudComponentWindow* MiddleHud() const { return middleHud_.Get(); }
    BottomHudComponentWindow* BottomHud() const { return bottomHud_.Get(); }
    // Replaces the reference; passing null clears it. The window itself is not owned through this
    // raw pointer.
    void SetMiddleHud(MiddleHudComponentWindow* window) { middleHud_.Reset(window); }
    void SetBottomHud(BottomHudComponentWindow* window) { bottomHud_.Reset(window); }

    // The accessors from here on return mutable references for the code that sends clicks. They
    // are not part of IGameHudInterface, so code that holds only the interface can listen but not
    // send.
    ClickSubject& ShopClickedSubject() { return shopClicked_; }
    ClickSubject& CardsClickedSubject() { return cardsClicked_; }
    ClickSubject& BuyWorkerClickedSubject() { return buyWorkerClicked_; }
    ClickSubject& MailClickedSubject() { return mailClicked_; }
    ClickSubject& BackToGameClickedSubject() { return backToGameClicked_; }
    ClickSubject& MagicLevelClickedSubject() { return magicLevelClicked_; }
    ClickSubject& WheelClickedSubject() { return wheelClicked_; }
    ClickSubject& MiniGameClickedSubject() { return miniGameClicked_; }
    ClickSubject& ChainPromotionClickedSubject() { return chainPromotionClicked_; }
    ClickSubject& DelayedRewardsClickedSubject() { return delayedRewardsClicked_; }
    ClickSubject& RubyPromotionClickedSubject() { return rubyPromotionClicked_; }
    ClickSubject& OfferwallClickedSubject() { return offerwallClicked_; }
    ClickSubject& AdventureClickedSubject() { return adventureClicked_; }
    ClickSubject& DailyTasksClickedSubject() { return dailyTasksClicked_; }
    ClickSubject& PiggyBankClickedSubject() { return piggyBankClicked_; }
    ClickSubject& DoubleIncomeClickedSubject() { return doubleIncomeClicked_; }
    ClickSubject& EventClickedSubject() { return eventClicked_; }
    ClickSubject& SettingsClickedSubject() { return settingsClicked_; }
    ClickSubject& GoBackClickedSubject() { return goBackClicked_; }
    ClickSubject& ExitEventClickedSubject() { return exitEventClicked_; }
    ClickSubject& ConesClickedSubject() { return conesClicked_; }
    ClickSubject& JettonsShopClickedSubject() { return jettonsShopClicked_; }
    // Carries the id of the offer, because all offer buttons share this one subject and the
    // listener must tell them apart.
    platform::reactive::Subject<std::string>& PromotionClickedSubject() { return promotionClicked_; }
    // Carries the unlock level and the anchor for the balloon, so one subject serves the locked
    // state of several buttons.
    platform::reactive::Subject<LockedClick>& LockedClickedSubject() { return lockedClicked_; }

    // Shared with the buttons' data, which point them at the buttons.
    const std::shared_ptr<common::ProxyTarget>& PiggyBankEmitterTargetSubject() const {
        return piggyBankEmitterTarget_;
    }
    const std::shared_ptr<common::ProxyTarget>& CrystalsEmitterTargetSubject() const {
        return crystalsEmitterTarget_;
    }
    const std::shared_ptr<common::ProxyTarget>& EventEmitterTargetSubject() const { return eventEmitterTarget_; }

    // Each of these returns the matching subject converted to its stream type, so a click pushed
    // through ShopClickedSubject arrives at the subscribers of ShopClicked. A new kind of button
    // needs the field, the subject accessor and the stream accessor together.
    Clicks ShopClicked() const override { return shopClicked_; }
    Clicks CardsClicked() const override { return cardsClicked_; }
    Clicks BuyWorkerClicked() const override { return buyWorkerClicked_; }
    Clicks MailClicked() const override { return mailClicked_; }
    Clicks BackToGameClicked() const override { return backToGameClicked_; }
    Clicks SettingsClicked() const override { return settingsClicked_; }
    Clicks MagicLevelClicked() const override { return magicLevelClicked_; }
    Clicks WheelClicked() const override { return wheelClicked_; }
    Clicks MiniGameClicked() const override { return miniGameClicked_; }
    Clicks ChainPromotionClicked() const override { return chainPromotionClicked_; }
    Clicks DelayedRewardsClicked() const override { return delayedRewardsClicked_; }
    Clicks OfferwallClicked() const override { return offerwallClicked_; }
    Clicks AdventureClicked() const override { return adventureClicked_; }
    Clicks DailyTasksClicked() const override { return dailyTasksClicked_; }
    Clicks RubyPromotionClicked() const override { return rubyPromotionClicked_; }
    Clicks PiggyBankClicked() const override { return piggyBankClicked_; }
    Clicks DoubleIncomeClicked() const override { return doubleIncomeClicked_; }
    Clicks EventClicked() const override { return eventClicked_; }
    Clicks ExitEventClicked() const override { return exitEventClicked_; }
    Clicks ConesClicked() const override { return conesClicked_; }
    Clicks JettonsShopClicked() const override { return jettonsShopClicked_; }
    platform::reactive::Observable<std::string> PromotionClicked() const override {
        return promotionClicked_;
    }
    Clicks GoBackClicked() const override { return goBackClicked_; }
    platform::reactive::Observable<LockedClick> LockedClicked() const override { return lockedClicked_; }

    // The target object stays the same for the whole life of the HUD, so users may hold this
    // reference while the buttons change what it points at.
    common::IEmitterTarget& PiggyBankEmitterTarget() override { return *piggyBankEmitterTarget_; }
    common::IEmitterTarget& CrystalsEmitterTarget() override { return *crystalsEmitterTarget_; }
    // The middle window's cones bar as it is now.
    common::IEmitterTarget* ConesEmitterTarget() const override;
    common::IEmitterTarget& EventEmitterTarget() override { return *eventEmitterTarget_; }
    ::tobrins::ui::window::gamehud::PiggyBankHudViewProxy& PiggyBankHudViewProxy() override {
        // One proxy for the HUD's lifetime: GameHudMethods hands it to the piggy bank button's
        // data, and GameHudInteractions waits on it for the last gem to land.
        return *piggyBankHudViewProxy_;
    }

    // Also switches the bottom window's button when the bottom window is open.
    void SetGoBackButtonVisible(bool isVisible) override;
    // The read-only type leaves SetGoBackButtonVisible as the way to change the flag from outside,
    // which keeps the property and the open bottom window in step.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsGoBackButtonVisible() const {
        return isGoBackButtonVisible_;
    }
    // Sends the same signal as a press of the go-back button, for callers that have no button to
    // press.
    void ClickGoBack() { goBackClicked_.OnNext(platform::reactive::Unit{}); }

private:
    platform::ui::ComponentRef<MiddleHudComponentWindow> middleHud_;
    platform::ui::ComponentRef<BottomHudComponentWindow> bottomHud_;
    // Starts hidden until SetGoBackButtonVisible says otherwise.
    platform::reactive::ReactiveProperty<bool> isGoBackButtonVisible_{false};

    ClickSubject shopClicked_;
    ClickSubject cardsClicked_;
    ClickSubject buyWorkerClicked_;
    ClickSubject mailClicked_;
    ClickSubject backToGameClicked_;
    ClickSubject magicLevelClicked_;
    ClickSubject wheelClicked_;
    ClickSubject miniGameClicked_;
    ClickSubject chainPromotionClicked_;
    ClickSubject delayedRewardsClicked_;
    ClickSubject rubyPromotionClicked_;
    ClickSubject offerwallClicked_;
    ClickSubject adventureClicked_;
    ClickSubject dailyTasksClicked_;
    ClickSubject piggyBankClicked_;
    ClickSubject doubleIncomeClicked_;
    ClickSubject eventClicked_;
    ClickSubject settingsClicked_;
    ClickSubject goBackClicked_;
    ClickSubject exitEventClicked_;
    ClickSubject conesClicked_;
    ClickSubject jettonsShopClicked_;
    platform::reactive::Subject<std::string> promotionClicked_;
    platform::reactive::Subject<LockedClick> lockedClicked_;

    // The targets are created together with the HUD and never replaced here, so the accessors can
    // dereference them without a null check.
    std::shared_ptr<common::ProxyTarget> piggyBankEmitterTarget_ = std::make_shared<common::ProxyTarget>();
    std::shared_ptr<common::ProxyTarget> crystalsEmitterTarget_ = std::make_shared<common::ProxyTarget>();
    std::shared_ptr<common::ProxyTarget> eventEmitterTarget_ = std::make_shared<common::ProxyTarget>();
    // The type is written with its full path because the member function PiggyBankHudViewProxy has
    // the same name and hides the type inside this class.
    std::shared_ptr<::tobrins::ui::window::gamehud::PiggyBankHudViewProxy> piggyBankHudViewProxy_ =
        std::make_shared<::tobrins::ui::window::gamehud::PiggyBankHudViewProxy>();
};

}  // namespace tobrins::ui::window::gamehud
