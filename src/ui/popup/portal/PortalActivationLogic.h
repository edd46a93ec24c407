#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/LevelData.h"
#include "field/unlock/PortalPayment.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "ui/popup/rewards/RewardItem.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
class NotificationPermissionManager;
}
namespace tobrins::field {
class Field;
class Portal;
}  // namespace tobrins::field
namespace tobrins::field::view {
class EntityWorldViewSpawner;
class PortalEntityWorldView;
class WorldCamera;
}  // namespace tobrins::field::view
namespace tobrins::meta::minigames {
class IVudovoravService;
}
namespace tobrins::meta::rateus {
class RateUsService;
}
namespace tobrins::ui {
class UIBlackoutService;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::portal {

// The end of a level, once the player has confirmed in the portal popup: the portal's cutscene,
// its rewards and unlocks (paid by the field's portal payment, shown here), the surprise and the
// vudovorav game when they apply, the next level behind a black screen, and then the popups of a
// new level one after another.
//
// The payment marks the move to the next level and saves it with what it paid, so a game killed
// at any point of the sequence either has paid nothing and still stands before the portal, or has
// paid once and starts on the next level. The mark goes with the level change itself. A failing step ends the
// sequence cleanly: the flag goes back to false, taps come back and the black screen lifts; once the rewards
// are paid the next level still starts.
class PortalActivationLogic {
public:
    // What the sequence does with the level on the field.
    struct Levels {
        // Starts the next level (the last one is played again) and ends once it is on the field.
        std::function<platform::task::Task<>()> startNextLevel;
        // Takes the level off the field, for the vudovorav game.
        std::function<void()> unloadLevel;
    };
    struct Records {
        userdata::IUserDataProxy<userdata::PersistentData>& persistent;
        userdata::IUserDataProxy<field::LevelData>& level;
    };
    struct Rewards {
        field::unlock::PortalPayment& payment;
        // Ends once the paid chest's popup is done (at once when it is skipped); none shows none.
        std::function<platform::task::Task<>(meta::chests::ChestOpenData chest)> showOpenChestPopup;
        // Builds the reward items of the between-levels popup; none: descriptions only.
        const rewards::RewardViewCreator* rewardViewCreator = nullptr;
    };

    static constexpr double kStepDelaySeconds = 0.25;
    static constexpr const char* kMysteryPageSprite = "resource_tome";

    // worldViews, blackout and worldCamera may be none (a scene without views): no cutscene runs,
    // nothing is painted, no camera is switched.
    // setTapsEnabled: the field's tap switch.
    PortalActivationLogic(field::view::EntityWorldViewSpawner* worldViews, Levels levels, field::Field& field,
                          std::function<void(bool)> setTapsEnabled, Records records,
                          PopupController& popupController, UIBlackoutService* blackout,
                          meta::rateus::RateUsService& rateUsService,
                          tobrins::ads::NotificationPermissionManager& notificationManager, Rewards rewards,
                          meta::minigames::IVudovoravService& vudovoravService,
                          field::view::WorldCamera* worldCamera);
    PortalActivationLogic(const PortalActivationLogic&) = delete;
    PortalActivationLogic& operator=(const PortalActivationLogic&) = delete;
    ~PortalActivationLogic();

    // Starts an activation; nothing happens while one runs.
    void OnPortalActivation(const std::shared_ptr<field::Portal>& portal);

    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsActivationLogicActive() const {
        return isActivationLogicActive_;
    }
    platform::reactive::Observable<std::shared_ptr<field::Portal>> PortalActivatedStream() const {
        return portalActivated_;
    }
    platform::reactive::Observable<platform::reactive::Unit> AfterRewardsStream() const {
        return afterRewards_;
    }
    // The new level's index once it has been started.
    platform::reactive::Observable<std::int32_t> NewLevelShowedStream() const { return newLevelShowed_; }

private:
    // What one run keeps between its steps.
    struct Run {
        std::int32_t level = 0;
        field::unlock::PortalPayout payout;
        std::vector<rewards::RewardItem> regularRewards;
        bool paid = false;
        bool levelStartBegun = false;
        bool levelStartEnded = false;
        int blackouts = 0;
        bool blackScreen = false;
        std::function<void()> restoreColour;
        bool tapsOff = false;
        // The activated portal's view, while it plays or holds its cutscene.
        std::weak_ptr<field::view::PortalEntityWorldView> portalView;
    };

    platform::task::Task<> RunSequence(std::shared_ptr<field::Portal> portal, Run& run);
    platform::task::Task<> PlayCutscene(const std::shared_ptr<field::Portal>& portal, Run& run);
    void PlayWinAnimations();
    // The portal's view while it is still on the field; none once it has gone.
    static std::shared_ptr<field::view::PortalEntityWorldView> LivePortalView(const Run& run);
    // The cutscene camera off and the field's camera seen again.
    static void ResetCutscene(const Run& run);
    platform::task::Task<> OnCutsceneFinished(Run& run);
    void PayRewards(Run& run);
    void DescribeRegularRewards(Run& run) const;
    platform::task::Task<> ShowChest(Run& run);
    platform::task::Task<> ShowSurprise(Run& run);
    platform::task::Task<> PlayVudovorav(Run& run);
    void ShowBlackScreen(Run& run);
    void LiftBlackScreen(Run& run);
    platform::task::Task<> AwaitCardUnlockOrChestPopupOpened(Run& run);
    void BeginLevelStart(Run& run);
    platform::task::Task<> StartNextLevel(Run& run);
    platform::task::Task<> ShowUnlocks(const Run& run);
    platform::task::Task<> ShowRewardPopup(std::vector<rewards::RewardItem> items);
    platform::task::Task<> AwaitWhileOpen(const char* viewType);
    platform::task::Task<> AwaitStep(const char* viewType);
    void SetTapsOff(Run& run);
    void SetTapsOn(Run& run);
    void Finish(Run& run);

    field::view::EntityWorldViewSpawner* worldViews_;
    Levels levels_;
    field::Field& field_;
    std::function<void(bool)> setTapsEnabled_;
    Records records_;
    PopupController& popupController_;
    UIBlackoutService* blackout_;
    meta::rateus::RateUsService& rateUsService_;
    tobrins::ads::NotificationPermissionManager& notificationManager_;
    Rewards rewards_;
    meta::minigames::IVudovoravService& vudovoravService_;
    field::view::WorldCamera* worldCamera_;

    platform::reactive::ReactiveProperty<bool> isActivationLogicActive_{false};
    platform::reactive::Subject<std::shared_ptr<field::Portal>> portalActivated_;
    platform::reactive::Subject<platform::reactive::Unit> afterRewards_;
    platform::reactive::Subject<std::int32_t> newLevelShowed_;
    platform::task::CancellationTokenSource cancellation_;
    // The running sequence's values, and those of one that was still returning when the next began;
    // the sequence's coroutines take them by reference.
    std::shared_ptr<Run> run_;
    std::shared_ptr<Run> endingRun_;
    // Last, so that they go first: a sequence still waiting when the scene goes is dropped where
    // it waits and never resumes.
    platform::task::Task<> sequence_;
    // A sequence that was still returning when the next one began.
    platform::task::Task<> endingSequence_;
    platform::task::Task<> blackScreenTask_;
    platform::task::Task<> levelStartTask_;
};

}  // namespace tobrins::ui::popup::portal
