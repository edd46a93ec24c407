#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "config/UIButtons.h"
#include "config/UIUnlockConfigs.h"
#include "field/IUIUnlockService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::common {

// Decides which HUD buttons and features the player has, from the unlock rules of the current
// mode ("uiUnlockConfigs"): each rule compares the player's main-game level and the tutorial's
// saved progress with a level, a tutorial sequence and a step. It checks again when a level loads,
// when the tutorial starts or ends, when a tutorial step becomes active, and after a change of
// balance version, which also chooses the rules anew. In a live event without rules of its own a
// fixed table stands in. Nothing of it is saved.
class UIUnlockService : public field::IUIUnlockService {
public:
    using ReachedSteps = std::map<std::string, std::int32_t>;

    // What the service reads, each read afresh when it is needed.
    struct Sources {
        // The current mode's rules; none counts as an empty table.
        std::function<const config::UIUnlockConfigs*()> rules;
        std::function<bool()> isMainMode;
        // The player's main-game level, 1-based.
        std::function<std::int32_t()> mainLevel;
        // The tutorial holds at least one sequence.
        std::function<bool()> isTutorialActive;
        // Tutorial sequence id → the saved step it has reached.
        std::function<ReachedSteps()> tutorialProgress;
        std::function<bool()> isPiggyBankUnlocked;
        platform::reactive::Observable<platform::reactive::Unit> levelLoaded;
        platform::reactive::Observable<platform::reactive::Unit> tutorialEnded;
        platform::reactive::Observable<platform::reactive::Unit> tutorialStepActivated;
        platform::reactive::Observable<platform::reactive::Unit> balanceVersionChanged;
    };

    // Chooses the rules at once.
    explicit UIUnlockService(Sources sources);
    ~UIUnlockService() override;
    UIUnlockService(const UIUnlockService&) = delete;
    UIUnlockService& operator=(const UIUnlockService&) = delete;

    void Initialize();
    void Dispose();

    std::int32_t MainLevel() const;
    bool IsButtonUnlocked(config::UIButtons button) const;
    bool IsButtonVisible(config::UIButtons button) const;
    std::int32_t GetButtonUnlockLevel(config::UIButtons button) const;
    bool IsBuyAbsentResourcesUnlocked() const override;

    // Applies every rule in force, in rule order.
    void Check();
    // Stops the automatic checks and announces every button with a rule as unlocked.
    void ManualUnlock();

    platform::reactive::Observable<std::pair<config::UIButtons, bool>> CheckStream() const override {
        return checkSubject_;
    }
    platform::reactive::ReadOnlyReactiveProperty<bool> Shop() const { return shop_; }
    platform::reactive::ReadOnlyReactiveProperty<bool> Cards() const { return cards_; }
    platform::reactive::ReadOnlyReactiveProperty<bool> Wheel() const { return wheel_; }
    platform::reactive::ReadOnlyReactiveProperty<bool> Event() const { return event_; }
    platform::reactive::ReadOnlyReactiveProperty<bool> AdsBoost() const { return adsBoost_; }
    platform::reactive::ReadOnlyReactiveProperty<bool> MiniGame() const { return miniGame_; }

    // The rules in force.
    const config::UIUnlockConfigs& CurrentRules() const { return currentUI_; }
    // The rules of a live event whose configuration brings none.
    static config::UIUnlockConfigs EventDefaultRules();

private:
    void ChooseRules();
    bool Decide(const config::UIUnlockConfig& rule) const;
    void Publish(config::UIButtons button, bool isUnlocked);
    const config::UIUnlockConfig* RuleOf(config::UIButtons button) const;

    Sources sources_;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Subject<std::pair<config::UIButtons, bool>> checkSubject_;
    config::UIUnlockConfigs currentUI_;
    platform::reactive::ReactiveProperty<bool> shop_{false};
    platform::reactive::ReactiveProperty<bool> cards_{false};
    platform::reactive::ReactiveProperty<bool> wheel_{false};
    platform::reactive::ReactiveProperty<bool> event_{false};
    platform::reactive::ReactiveProperty<bool> adsBoost_{false};
    platform::reactive::ReactiveProperty<bool> miniGame_{false};
};

}  // namespace tobrins::ui::common
