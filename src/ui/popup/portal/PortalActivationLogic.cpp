/*
 * Runs the end of a level as one coroutine, from the portal's cutscene to the last popup of the
 * new level. OnPortalActivation starts RunSequence, which plays the cutscene, then pays and shows
 * the rewards, and ends in Finish whether or not a step threw. The steps share a Run, which counts
 * the blackouts taken and records what was paid, begun and shown, so that Finish can undo just
 * what is left. Two tasks run beside the main one: one lifts the black screen when a popup covers
 * it, the other starts the next level.
 */
#include "ui/popup/portal/PortalActivationLogic.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "ads/NotificationPermissionManager.h"
#include "common/ChestSource.h"
#include "config/UniversalRewardType.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/view/CutsceneView.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityLookAt.h"
#include "field/view/WorkerEntityWorldView.h"
#include "field/view/WorldCamera.h"
#include "meta/minigames/IVudovoravService.h"
#include "meta/rateus/RateUsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/world/Camera.h"
#include "platform/world/CameraRigController.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/root/UIBlackoutService.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ui::popup::portal {

namespace {

using platform::task::Task;

const platform::log::FeatureLog& PortalActivationLog() {
    static const platform::log::FeatureLog log("PortalActivation");
    return log;
}

// The popups the sequence waits on, by the view type the popup tables name.
constexpr const char* kUnlockPopup = "UnlockPopupProvider";
constexpr const char* kIapRewardsPopup = "IAPRewardsPopupProvider";
constexpr const char* kChestOpenPopup = "ChestOpenPopupProvider";
constexpr const char* kRateUsPopup = "RateUsPopupProvider";
constexpr const char* kIdfaPopup = "IdfaPopupProvider";
constexpr const char* kFeedbackRequestPopup = "FeedbackRequestPopupProvider";
constexpr const char* kFeedbackPopup = "FeedbackPopupProvider";
constexpr const char* kNotificationsPermissionPopup = "NotificationsPermissionProvider";
constexpr const char* kNotificationsInstructionsPopup = "NotificationsInstructionsProvider";
constexpr const char* kPromotionPopup = "PromotionPopupProvider";
constexpr const char* kMegaPromotionPopup = "MegaPromotionPopupProvider";

// A popup whose opening animation has ended stands at its full size.
bool PortalPopupFullyOpen(const PopupController& popups, const char* viewType) {
    BasePopupProvider* popup = popups.FirstOpenOfViewType(viewType);
    if (popup == nullptr) {
        return false;
    }
    platform::engine::GameObject* content = popup->ContentRoot();
    // With no content to measure, an open popup counts as fully open; otherwise the black screen
    // would go on waiting for it.
    if (content == nullptr) {
        return true;
    }
    const platform::engine::Vector3 scale = content->GetTransform().localScale;
    const float dx = scale.x - 1.0f;
    const float dy = scale.y - 1.0f;
    const float dz = scale.z - 1.0f;
    // Compares the squared distance from scale (1, 1, 1), so a popup counts as open within about
    // 0.00001 of full size. At 0.9 on each axis the sum is 0.03, and the wait goes on.
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}

}  // namespace

PortalActivationLogic::PortalActivationLogic(
    field::view::EntityWorldViewSpawner* worldViews, Levels levels, field::Field& field,
    std::function<void(bool)> setTapsEnabled, Records records, PopupController& popupController,
    UIBlackoutService* blackout, meta::rateus::RateUsService& rateUsService,
    tobrins::ads::NotificationPermissionManager& notificationManager, Rewards rewards,
    meta::minigames::IVudovoravService& vudovoravService, field::view::WorldCamera* worldCamera)
    : worldViews_(worldViews),
      levels_(std::move(levels)),
      field_(field),
      setTapsEnabled_(std::move(setTapsEnabled)),
      records_(records),
      popupController_(popupController),
      blackout_(blackout),
      rateUsService_(rateUsService),
      notificationManager_(notificationManager),
      rewards_(std::move(rewards)),
      vudovoravService_(vudovoravService),
      worldCamera_(worldCamera) {}

PortalActivationLogic::~PortalActivationLogic() = default;

// The flag is raised before anything else, so a listener of the activation stream that calls back
// in here is turned away.
void PortalActivationLogic::OnPortalActivation(const std::shared_ptr<field::Portal>& portal) {
    if (isActivationLogicActive_.Value()) {
        return;
    }
    isActivationLogicActive_.SetValue(true);
    portalActivated_.OnNext(portal);
    // Finish lowers the flag while the old coroutine is still on its way out, so a new activation
    // can arrive inside it. The old task and its Run are moved aside rather than overwritten,
    // because destroying a coroutine that is still executing would be undefined behaviour. The
    // task moves before the Run, so an earlier ending coroutine goes before the values it refers
    // to.
    endingSequence_ = std::move(sequence_);
    endingRun_ = std::move(run_);
    run_ = std::make_shared<Run>();
    sequence_ = RunSequence(portal, *run_);
}

// Takes the portal by value, so the coroutine's frame keeps it alive across the waits; the Run is
// a reference and must be held by run_ or endingRun_. Exceptions stop here, and both kinds lead on
// to Finish.
Task<> PortalActivationLogic::RunSequence(std::shared_ptr<field::Portal> portal, Run& run) {
    try {
        co_await PlayCutscene(portal, run);
        co_await OnCutsceneFinished(run);
    } catch (const std::exception& error) {
        PortalActivationLog().Exception(error, "The portal sequence stopped");
    } catch (...) {
        PortalActivationLog().Error("The portal sequence stopped");
    }
    Finish(run);
}

Task<> PortalActivationLogic::PlayCutscene(const std::shared_ptr<field::Portal>& portal, Run& run) {
    std::shared_ptr<field::view::PortalEntityWorldView> view;
    if (worldViews_ == nullptr || portal == nullptr || !worldViews_->TryGet(*portal, view) ||
        view == nullptr) {
        // Without its view the level still ends: the rewards follow at once.
        PortalActivationLog().Warning("The portal has no view; the sequence goes on without its cutscene");
        PlayWinAnimations();
        co_return;
    }
    // Held weakly: the run must not keep the view alive once its level has left the field.
    run.portalView = view;
    // Each Register is matched by a count in the Run, so a step that fails midway still leaves
    // Finish the number to give back.
    if (blackout_ != nullptr) {
        blackout_->Register();
        ++run.blackouts;
    }
    SetTapsOff(run);
    field::view::CutsceneView* cutscene = view->CutsceneView();
    // The rig follows the flight by itself during the cutscene and is set to Manual afterwards,
    // from where ResetCutscene moves it by an explicit update.
    if (platform::world::CameraRigController* rig = view->CameraRigController()) {
        rig->SetUpdateMode(platform::world::CameraRigUpdateMode::LateUpdate);
    }
    PlayWinAnimations();
    if (cutscene != nullptr) {
        // A failed flight is caught here and not in RunSequence, so that the blackout is returned
        // and the rewards are still paid.
        try {
            co_await cutscene->PlayCameraMovement();
        } catch (const std::exception& error) {
            PortalActivationLog().Exception(error, "The portal cutscene stopped");
        }
    }
    if (blackout_ != nullptr && run.blackouts > 0) {
        blackout_->Unregister();
        --run.blackouts;
    }
    // The view may have gone during the flight.
    if (const auto alive = LivePortalView(run)) {
        if (platform::world::CameraRigController* rig = alive->CameraRigController()) {
            rig->SetUpdateMode(platform::world::CameraRigUpdateMode::Manual);
        }
    }
}

// Checks the scene object as well as the pointer, because someone else may still hold a view whose
// object has been destroyed.
std::shared_ptr<field::view::PortalEntityWorldView> PortalActivationLogic::LivePortalView(const Run& run) {
    auto view = run.portalView.lock();
    if (view == nullptr || view->SceneObject().IsDestroyed()) {
        return nullptr;
    }
    return view;
}

// The cutscene's camera stays on after the flight, so this is called both before the surprise is
// shown and from Finish. The rig is in Manual mode by then and needs the explicit update to catch
// up.
void PortalActivationLogic::ResetCutscene(const Run& run) {
    const auto view = LivePortalView(run);
    if (view == nullptr) {
        return;
    }
    if (field::view::CutsceneView* cutscene = view->CutsceneView()) {
        cutscene->Reset();
    }
    if (platform::world::CameraRigController* rig = view->CameraRigController()) {
        rig->ManualUpdate();
    }
}

// Workers and wizards without a spawned view are skipped, and without a spawner nothing plays at
// all.
void PortalActivationLogic::PlayWinAnimations() {
    if (worldViews_ == nullptr) {
        return;
    }
    const platform::engine::Vector3 towardsCamera{0.0f, 0.0f, -1.0f};
    for (const auto& worker : field_.GetAll<field::Worker>()) {
        if (auto view = worldViews_->Get<field::view::WorkerEntityWorldView>(*worker)) {
            view->PlayWinAnimation();
            view->LookAt().SetRotation(towardsCamera);
        }
    }
    for (const auto& wizard : field_.GetAll<field::Wizard>()) {
        if (auto view = worldViews_->Get<field::view::WizardEntityWorldView>(*wizard)) {
            view->PlayWinAnimation();
            view->LookAt().SetRotation(towardsCamera);
        }
    }
}

// The order matters: payment comes before anything is shown, the next level starts behind the
// black screen, and the unlocks, rewards and chest are shown while it loads. The remaining popups
// wait for one another so that they do not overlap.
Task<> PortalActivationLogic::OnCutsceneFinished(Run& run) {
    const auto token = cancellation_.Token();
    // Read before the payment, so the later steps keep the index of the level just finished,
    // whatever is written to the record afterwards. With level 7 finished, the surprise and the
    // game are given 8.
    run.level = records_.persistent.ReadOnly().Level();
    PayRewards(run);

    // The surprise's data belongs to the old level's record, so it is read and shown before the
    // next level is started.
    if (records_.level.ReadOnly().WasSurpriseActivedOnLevelStart()) {
        co_await ShowSurprise(run);
    }
    if (vudovoravService_.IsAvailable()) {
        co_await PlayVudovorav(run);
    }

    ShowBlackScreen(run);
    // One frame passes between painting the screen and starting the level, so that the change
    // begins behind black.
    Task<> frame = platform::task::NextFrame(token);
    co_await std::move(frame);

    // Started before the unlocks are shown, since it has to watch for their popup opening. It is
    // stored and not awaited: when neither popup opens, its wait has no end of its own, and Finish
    // drops it.
    blackScreenTask_ = AwaitCardUnlockOrChestPopupOpened(run);
    BeginLevelStart(run);

    co_await ShowUnlocks(run);
    co_await AwaitWhileOpen(kUnlockPopup);

    if (!run.regularRewards.empty()) {
        Task<> shown = ShowRewardPopup(std::move(run.regularRewards));
        co_await std::move(shown);
        run.regularRewards.clear();
        co_await AwaitWhileOpen(kIapRewardsPopup);
    }
    // Still set when no game ran, or when the game or its chest popup failed; a chest already
    // shown has emptied it.
    if (run.payout.Chest) {
        co_await ShowChest(run);
    }
    co_await AwaitStep(kChestOpenPopup);
    // Nothing opened that would lift the black screen: it lifts once the next level stands.
    if (run.blackScreen) {
        // The flag is also raised when the start failed with a std::exception, so such a failure
        // does not leave this wait hanging.
        Task<> started = platform::task::WaitUntil([&run] { return run.levelStartEnded; }, token);
        co_await std::move(started);
        LiftBlackScreen(run);
    }

    afterRewards_.OnNext();
    SetTapsOn(run);

    // Popups awaited with AwaitWhileOpen must already be open to hold the sequence; AwaitStep
    // first leaves a short time for its popup to appear.
    co_await rateUsService_.OnPortalActivated();
    co_await AwaitWhileOpen(kRateUsPopup);
    co_await AwaitWhileOpen(kIdfaPopup);
    co_await AwaitStep(kFeedbackRequestPopup);
    co_await AwaitStep(kFeedbackPopup);
    notificationManager_.OnLevelStartShowNotificationPermissionDialogIfRequired();
    co_await AwaitStep(kNotificationsPermissionPopup);
    co_await AwaitStep(kNotificationsInstructionsPopup);

    newLevelShowed_.OnNext(records_.persistent.ReadOnly().Level());

    co_await AwaitStep(kPromotionPopup);
    co_await AwaitWhileOpen(kMegaPromotionPopup);
}

void PortalActivationLogic::PayRewards(Run& run) {
    // Set before the call, so that a payment that throws partway still counts as paid and Finish
    // moves on to the next level instead of leaving this one open for a second payment.
    run.paid = true;
    std::exception_ptr failure;
    try {
        rewards_.payment.Pay(run.level, run.payout);
    } catch (...) {
        failure = std::current_exception();
    }
    DescribeRegularRewards(run);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Turns each mystery page entry of the payout into one item for the reward popup; the chest and
// the unlocks have their own popups. The local creator stands in when none was given, and lives
// long enough because the items are made within this call.
void PortalActivationLogic::DescribeRegularRewards(Run& run) const {
    const rewards::RewardViewCreator descriptions;
    const rewards::RewardViewCreator& creator =
        rewards_.rewardViewCreator != nullptr ? *rewards_.rewardViewCreator : descriptions;
    for (const auto& pages : run.payout.MysteryPages) {
        run.regularRewards.push_back(
            creator.CreateResourceItem(pages, kMysteryPageSprite, config::UniversalRewardType::MysteryPage));
    }
}

// The payout's chest is emptied before anything is awaited, so a second call returns at once. It
// is emptied too when no popup function was given.
Task<> PortalActivationLogic::ShowChest(Run& run) {
    // Shown once: the view data goes with the show.
    std::optional<meta::chests::ChestOpenData> chest = std::exchange(run.payout.Chest, std::nullopt);
    if (!chest || !rewards_.showOpenChestPopup) {
        co_return;
    }
    Task<> shown = rewards_.showOpenChestPopup(std::move(*chest));
    co_await std::move(shown);
}

Task<> PortalActivationLogic::ShowSurprise(Run& run) {
    // Without a controller the surprise is skipped by returning, not throwing, so the steps after
    // it still run.
    auto controller = popupController_.CreateController<surprise::SurprisePopupController>();
    if (controller == nullptr) {
        PortalActivationLog().Error("The surprise popup cannot be made; the sequence goes on without it");
        co_return;
    }
    const auto token = cancellation_.Token();
    co_await controller->Open();
    // Measured in real time, unlike the delay in AwaitStep, which counts by frame deltas.
    Task<> delay = platform::task::Delay(kStepDelaySeconds, platform::task::DelayType::Realtime, token);
    co_await std::move(delay);
    // The popup stands over the field again, no longer over the cutscene's last picture.
    ResetCutscene(run);
    const auto& level = records_.level.ReadOnly();
    // A missing list of reward indexes is passed on as an empty one.
    Task<> shown =
        controller->Show(run.level + 1, level.SurpriseRewardsIndexes().value_or(std::vector<std::int32_t>{}),
                         level.SurpriseTotalPoints());
    co_await std::move(shown);
}

// Switches the field's camera off and unloads the level while the game runs. The camera comes back
// on after the catch, so it returns after a game that failed with a std::exception too.
Task<> PortalActivationLogic::PlayVudovorav(Run& run) {
    if (worldCamera_ != nullptr) {
        worldCamera_->Camera().Owner().SetActive(false);
    }
    if (levels_.unloadLevel) {
        levels_.unloadLevel();
    }
    // A failure keeps the chest's view data: the chest is then shown after the unlocks.
    std::optional<meta::chests::ChestOpenData> kept = run.payout.Chest;
    try {
        Task<> game = vudovoravService_.StartGame(run.level + 1, [] {});
        co_await std::move(game);
        co_await ShowChest(run);
    } catch (const std::exception& error) {
        PortalActivationLog().Exception(error, "Vudovorav start game.");
        // If the game itself failed, the payout still has its chest. If the chest popup failed,
        // ShowChest had already taken it, and the copy is put back for the later attempt.
        if (!run.payout.Chest) {
            run.payout.Chest = std::move(kept);
        }
    }
    if (worldCamera_ != nullptr) {
        worldCamera_->Camera().Owner().SetActive(true);
    }
}

// Without a blackout service the blackScreen flag stays false, so nothing later waits for a screen
// that was not painted.
void PortalActivationLogic::ShowBlackScreen(Run& run) {
    if (blackout_ == nullptr) {
        return;
    }
    blackout_->Register();
    ++run.blackouts;
    blackout_->SetAsLevel(true);
    run.restoreColour = blackout_->PaintOpaqueBlack();
    run.blackScreen = true;
}

void PortalActivationLogic::LiftBlackScreen(Run& run) {
    if (!run.blackScreen) {
        return;
    }
    // Cleared first, because the popup watcher, the main sequence and Finish can each call this;
    // whoever comes first lifts the screen and the others return above.
    run.blackScreen = false;
    if (blackout_ != nullptr) {
        if (run.blackouts > 0) {
            blackout_->Unregister();
            --run.blackouts;
        }
        blackout_->SetAsLevel(false);
    }
    SetTapsOn(run);
    // Taken out of the Run before it is called, so the colour is restored once.
    if (auto restore = std::exchange(run.restoreColour, {})) {
        restore();
    }
}

// Waits for full size and not just for an open popup, so the field does not show through while the
// popup is still growing.
Task<> PortalActivationLogic::AwaitCardUnlockOrChestPopupOpened(Run& run) {
    Task<> opened = platform::task::WaitUntil(
        [this] {
            return PortalPopupFullyOpen(popupController_, kUnlockPopup) ||
                   PortalPopupFullyOpen(popupController_, kChestOpenPopup);
        },
        cancellation_.Token());
    co_await std::move(opened);
    LiftBlackScreen(run);
}

// Reached from the sequence and again from Finish, and the flag lets one start through. The task
// refers to the Run and may outlast the sequence, which is why run_ is kept after Finish.
void PortalActivationLogic::BeginLevelStart(Run& run) {
    if (run.levelStartBegun) {
        return;
    }
    run.levelStartBegun = true;
    levelStartTask_ = StartNextLevel(run);
}

Task<> PortalActivationLogic::StartNextLevel(Run& run) {
    try {
        if (levels_.startNextLevel) {
            co_await levels_.startNextLevel();
        }
    } catch (const std::exception& error) {
        // The mark stays: the next start of the game goes to the next level.
        PortalActivationLog().Exception(error, "The next level did not start");
    }
    // Means that the attempt is over, not that it succeeded; the wait on the black screen depends
    // on that.
    run.levelStartEnded = true;
}

// Opens nothing when there are no cards and no rare or legendary items; the black screen then
// waits for the chest popup or for the level itself.
Task<> PortalActivationLogic::ShowUnlocks(const Run& run) {
    if (run.payout.UnlockedCards.empty() && run.payout.ItemsUnlock.RareItems.empty() &&
        run.payout.ItemsUnlock.LegendaryItems.empty()) {
        co_return;
    }
    auto controller = popupController_.CreateController<unlock::UnlockPopupController>();
    if (controller == nullptr) {
        PortalActivationLog().Error("The unlock popup cannot be made; the unlocks are not shown");
        co_return;
    }
    Task<> shown = controller->Show(run.payout.UnlockedCards, run.payout.ItemsUnlock.RareItems,
                                    run.payout.ItemsUnlock.LegendaryItems);
    co_await std::move(shown);
}

Task<> PortalActivationLogic::ShowRewardPopup(std::vector<rewards::RewardItem> items) {
    auto controller = popupController_.CreateController<rewards::IAPRewardPopupController>();
    if (controller == nullptr) {
        PortalActivationLog().Error("The reward popup cannot be made; the rewards are paid without it");
        co_return;
    }
    // A coroutine cannot co_await inside a catch block and Dispose must run on both paths, so the
    // exception is kept and thrown again after the popup is closed.
    std::exception_ptr failure;
    try {
        Task<> shown = controller->ShowItems(std::move(items));
        co_await std::move(shown);
    } catch (...) {
        failure = std::current_exception();
    }
    // Closes its popup, also when showing failed.
    controller->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Does not wait for a popup to appear: one that is not open yet counts as closed.
Task<> PortalActivationLogic::AwaitWhileOpen(const char* viewType) {
    Task<> closed = platform::task::WaitUntil(
        [this, viewType] { return !popupController_.IsPopupOpenedOfViewType(viewType); },
        cancellation_.Token());
    co_await std::move(closed);
}

// The pause of 0.25 seconds gives a popup time to open; without it, the check could pass just
// before the popup appears, and the next one would open over it.
Task<> PortalActivationLogic::AwaitStep(const char* viewType) {
    Task<> delay =
        platform::task::Delay(kStepDelaySeconds, platform::task::DelayType::DeltaTime, cancellation_.Token());
    co_await std::move(delay);
    co_await AwaitWhileOpen(viewType);
}

void PortalActivationLogic::SetTapsOff(Run& run) {
    run.tapsOff = true;
    if (setTapsEnabled_) {
        setTapsEnabled_(false);
    }
}

void PortalActivationLogic::SetTapsOn(Run& run) {
    run.tapsOff = false;
    if (setTapsEnabled_) {
        setTapsEnabled_(true);
    }
}

// Runs after success and failure alike, so each step has to be harmless when its work is already
// done.
void PortalActivationLogic::Finish(Run& run) {
    if (run.paid && !run.levelStartBegun) {
        // Paid already: the level is over whatever failed after.
        BeginLevelStart(run);
    }
    // The black screen's own wait is over with the sequence.
    blackScreenTask_ = {};
    // A portal still on the field (its level did not go) must not keep the whole screen.
    if (const auto view = LivePortalView(run);
        view != nullptr && view->CutsceneView() != nullptr && view->CutsceneView()->IsCameraOn()) {
        // Reached when the cutscene camera is still on, for example when the sequence failed
        // before the level was taken off the field.
        ResetCutscene(run);
    }
    LiftBlackScreen(run);
    // Returns what LiftBlackScreen did not, such as the cutscene's own blackout after a step that
    // threw while it was held.
    while (blackout_ != nullptr && run.blackouts > 0) {
        blackout_->Unregister();
        --run.blackouts;
    }
    SetTapsOn(run);
    // Comes last: a listener may start the next activation from within this call, and by then the
    // screen, the taps and the blackouts are back in place.
    isActivationLogicActive_.SetValue(false);
}

}  // namespace tobrins::ui::popup::portal
