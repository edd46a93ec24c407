/*
 * Wires the daily tasks into a game scene. Streams from the field, the chests, the resource giver
 * and the mini-games go into a factory, which the task service uses together with the clock, the
 * hammer rewards and the unlock gate; the popups and the analytics then read from these services.
 * Binding must run first, followed by the initialization and, later, the start of the clock. On
 * the way out the services are disposed while they all still exist, and Release then destroys
 * them. Several of them share one saved task record, owned by the global user data, and one stream
 * of seconds.
 */
#include "startup/roots/game/DailyTasksModule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/DailyTasksEvents.h"
#include "common/SecondTickerService.h"
#include "config/ContentConfig.h"
#include "config/ContentConfigExtensions.h"
#include "config/HammersRewardConfig.h"
#include "config/RewardViewInfoService.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "field/Entity.h"
#include "field/EntityFilled.h"
#include "field/EntityStateChanged.h"
#include "field/LevelManager.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/Worker.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/unlock/ShaftActivationService.h"
#include "meta/dailytasks/ContentConfigExtensions.h"
#include "meta/dailytasks/DailyTasksFactory.h"
#include "meta/dailytasks/DailyTasksHammersService.h"
#include "meta/dailytasks/DailyTasksSaveProgressService.h"
#include "meta/dailytasks/DailyTasksService.h"
#include "meta/dailytasks/DailyTasksTimeService.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"
#include "meta/rewards/ResourceGiver.h"
#include "minigames/MiniGameStateChanged.h"
#include "platform/input/InputRouter.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "server/ServerProfileManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupController.h"
#include "ui/popup/dailytasks/DailyTasksPopupViewController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::startup::game {
namespace {

// Each barrel spawned: whether a tobrin is inside.
platform::reactive::Observable<bool> DailyTasksWorkerBarrels(
    const platform::reactive::Observable<std::shared_ptr<field::Entity>>& spawned) {
    // The cast gives null for a null pointer as well as for another kind of entity, so both map to
    // false; a class derived from Worker maps to true.
    return spawned.Select([](const std::shared_ptr<field::Entity>& content) {
        return std::dynamic_pointer_cast<field::Worker>(content) != nullptr;
    });
}

}  // namespace

DailyTasksModule::DailyTasksModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here, where the service types are complete: the header only declares them, and their
// unique pointers need the full types for deletion.
DailyTasksModule::~DailyTasksModule() {
    Release();
}

// The construction order follows the dependencies: the clock takes the unlock gate, the hammers
// take the clock's week stream, the factory takes the clock, and the task service takes all four.
// They are joined by raw pointers, so a service must outlive those that hold it.
void DailyTasksModule::BindDailyTasks() {
    ProjectContext& parent = ctx_.Parent();
    RecordsModule& records = parent.Records();
    state::GlobalUserDataContainer& global = records.GlobalUserDataContainer();
    const state::SpecificConfigContainer& modeConfigs = records.SpecificConfigContainer();
    const state::GlobalConfigContainer& globalConfigs = records.GlobalConfigContainer();
    events::EventsService& events = parent.Events().EventsService();
    const auto secondPassed = parent.Platform().SecondTickerService().SecondPassedStream();
    // Shared by pointer among the clock, the hammers, the task service, and the analytics
    // callback; this module does not own it.
    auto* tasksData = &global.DailyTasksData();
    // Looks the parameters up at each call, so its users follow the current ones. Without the
    // explicit return type the lambda would return a copy. The captured local is itself a
    // reference, so the capture binds to the container and stays valid after the binding returns.
    const auto parameters = [&modeConfigs]() -> const config::ParametersConfig& {
        return modeConfigs.Parameters;
    };
    const auto tasksConfig = [&globalConfigs]() -> const config::DailyTaskCollectionConfig& {
        return globalConfigs.DailyTaskCollectionConfig();
    };
    ui::rewards::RewardSystem& rewards = ctx_.Rewards().RewardSystem();

    ui::popup::portal::PortalActivationLogic& portal = ctx_.Portal().PortalActivationLogic();
    unlock_ = std::make_unique<meta::dailytasks::DailyTasksUnlockService>(
        meta::dailytasks::DailyTasksUnlockService::Dependencies{
            .parameters = parameters,
            // The main-game level: the mode's own in the main game, the one the event keeps in an event.
            .playerLevel =
                [&records, &events] {
                    // The mode is tested at each call, not fixed at binding. If an event began at
                    // player level 30, the gate gets that 30 during the event, whatever level the
                    // event's own save holds.
                    return events::EventsService::IsMainMode()
                               ? records.UserDataContainer().Persistent().ReadOnly().Level()
                               : events.PlayerLevelWhenEventStarted();
                },
            .levelStarted = ctx_.Balance().LevelManager().LevelStartStream(),
            .isPortalActivationActive = [&portal] { return portal.IsActivationLogicActive().Value(); },
            .secondPassed = secondPassed});

    time_ = std::make_unique<meta::dailytasks::DailyTasksTimeService>(
        meta::dailytasks::DailyTasksTimeService::Dependencies{.secondPassed = secondPassed,
                                                              .tasksData = tasksData,
                                                              .parameters = parameters,
                                                              .tasksConfig = tasksConfig,
                                                              .unlock = unlock_.get()});

    meta::dailytasks::DailyTasksHammersService::Services hammers;
    hammers.TasksData = tasksData;
    hammers.Hammers = &records.IHammerResourceProvider();
    hammers.Config = [&globalConfigs] { return &globalConfigs.DailyTasksConfig().HammerRewards; };
    hammers.CanClaim = [](const config::ContentConfig& reward) {
        return meta::dailytasks::ContentConfigExtensions::CanClaimDailyTasksReward(reward);
    };
    hammers.GiveReward = [&rewards](const config::HammersRewardConfig& reward) {
        // The reward is converted to the universal form first, tagged with the hammers' own
        // RewardSource. The callback of the task service below differs in its source and in
        // passing true as the second argument.
        return rewards.GiveRewardInternal(
            ui::rewards::RewardSystem::ConvertToUniversal(
                reward, meta::dailytasks::DailyTasksHammersService::RewardSource),
            false, std::nullopt, {}, true);
    };
    hammers.NextWeek = time_->NextWeek().AsUnitObservable();
    hammers_ = std::make_unique<meta::dailytasks::DailyTasksHammersService>(std::move(hammers));

    field::EntityStateChanged& entities = ctx_.Field().EntityStateChanged();
    // The streams are taken once, here, so the services that own them must already be built. Both
    // barrel spawners are reduced to the same true or false signal, and AsUnitObservable keeps
    // only the fact that a chest was opened or workers were merged.
    factory_ =
        std::make_unique<meta::dailytasks::DailyTasksFactory>(meta::dailytasks::DailyTasksFactory::Sources{
            .chestsOpened = ctx_.Drag().ChestService().ChestOpenStream().AsUnitObservable(),
            .statistics = &global.Statistics(),
            .barrelsSpawned = DailyTasksWorkerBarrels(ctx_.Balance().BarrelSpawner().OnBarrelSpawned()),
            .mysteryBarrelsSpawned =
                DailyTasksWorkerBarrels(ctx_.Mining().MysteryBarrelSpawner().OnBarrelSpawned()),
            .workersMerged = entities.WorkerMergedStream().AsUnitObservable(),
            .dynamitesUsed = entities.DynamiteUsedStream(),
            .jettonsGiven = ctx_.Balance().ResourceGiver().JettonsGiveSubject(),
            .storageElementsOpened = ctx_.MiniGames().MiniGameStateChanged().StorageElementOpened(),
            .mysteryBarrelsOpened = ctx_.Portal().OnEntityClickedActionService().MysteryBarrelOpened(),
            .shaftsActivated = ctx_.FieldPopups().ShaftActivationService().AfterRewarded(),
            .entitiesFilled = ctx_.Mining().EntityFilled().EntityFilledStream(),
            .time = time_.get()});

    tasks_ = std::make_unique<meta::dailytasks::DailyTasksService>(
        meta::dailytasks::DailyTasksService::Dependencies{
            .tasksData = tasksData,
            .tasksConfig = tasksConfig,
            .factory = factory_.get(),
            .time = time_.get(),
            .giveReward =
                [&rewards](const config::ContentConfig& reward) {
                    return rewards.GiveRewardInternal(
                        ui::rewards::RewardSystem::ConvertToUniversal(
                            reward, meta::dailytasks::DailyTasksService::RewardSource),
                        true, std::nullopt, {}, true);
                },
            .resourceGiver = &ctx_.Balance().ResourceGiver(),
            .hammers = hammers_.get(),
            .unlock = unlock_.get()});

    server::ServerProfileManager& profiles = parent.Accounts().ServerProfileManager();
    // The service gets references to the tasks and the hammers, so both must be built by now and
    // outlive it. It asks for a save through the callback and needs no link to the profile
    // manager.
    saveProgress_ = std::make_unique<meta::dailytasks::DailyTasksSaveProgressService>(
        [&profiles] { profiles.OnSavePointTriggered(); }, *tasks_, *hammers_);

    analytics::events::DailyTasksEventsSources analyticsSources;
    analyticsSources.TaskDataUpdated = tasks_->TaskDataUpdated();
    analyticsSources.TaskHammerRewardCollected = tasks_->TaskHammerRewardCollected();
    analyticsSources.HammerRewardGiven = hammers_->RewardGiven();
    // Reads the time_ member at the moment of the call, so the analytics must be destroyed before
    // the clock, as Release does.
    analyticsSources.Time = [this] { return time_->DailyTasksTime(); };
    analyticsSources.Tasks = [tasksData] {
        std::vector<userdata::DailyTaskItemData> tasks;
        // Copies the items out and drops their type keys, so the caller gets its own list, empty
        // when there are no tasks.
        for (const auto& [type, task] : tasksData->ReadOnly().Tasks()) {
            tasks.push_back(task);
        }
        return tasks;
    };
    userdata::IHammerResourceProvider& hammerResource = records.IHammerResourceProvider();
    analyticsSources.Hammers = [&hammerResource] {
        return hammerResource.HammerResource().ReadOnly().Value();
    };
    events_ = std::make_unique<analytics::events::DailyTasksEvents>(
        parent.GlobalAnalytics().TobrinsAnalyticsController(), std::move(analyticsSources));

    RegisterPopups();
}

// Registers creators only; the controllers are built when the factory runs them. Without a popup
// factory nothing is registered and the binding still completes.
void DailyTasksModule::RegisterPopups() {
    ui::popup::PopupControllerFactory* factory = ctx_.Popups().FindPopupControllerFactory();
    if (factory == nullptr) {
        return;
    }
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    const state::GlobalConfigContainer& globalConfigs = ctx_.Parent().Records().GlobalConfigContainer();
    factory->Register<ui::popup::dailytasks::DailyTasksInfoPopupController>(
        [&popups] { return std::make_shared<ui::popup::dailytasks::DailyTasksInfoPopupController>(popups); });
    // Registered under DailyTasksPopupController but built as DailyTasksPopupViewController, so a
    // request names the first type. The services are dereferenced at creation without a null
    // check, so the popup may be created only between the binding and the release.
    factory->Register<ui::popup::dailytasks::DailyTasksPopupController>([this, &popups, &globalConfigs] {
        meta::dailytasks::DailyTasksService& tasks = *tasks_;
        meta::dailytasks::DailyTasksTimeService& time = *time_;
        const config::RewardViewInfoService& rewardViews = ctx_.Balance().RewardViewInfoService();
        ui::popup::dailytasks::DailyTasksPopupViewController::Services services;
        services.Popups = &popups;
        services.TasksData = &ctx_.Parent().Records().GlobalUserDataContainer().DailyTasksData();
        services.Hammers = &ctx_.Parent().Records().IHammerResourceProvider();
        services.HammerRewards = [&globalConfigs] { return &globalConfigs.DailyTasksConfig().HammerRewards; };
        services.RewardView = [&rewardViews](const config::ContentConfig& reward) {
            return rewardViews.GetViewData(config::ContentConfigExtensions::ToRewardViewInput(reward), false);
        };
        services.CanClaimReward = [](const config::ContentConfig& reward) {
            return meta::dailytasks::ContentConfigExtensions::CanClaimDailyTasksReward(reward);
        };
        services.Day = [&time] { return time.DailyTasksTime().Day; };
        services.SecondsUntilNextDay = [&time] {
            return static_cast<std::int64_t>(time.TimeUntilNextDay().count());
        };
        services.TryClaimContent = [&tasks](config::DailyTaskType type) {
            return tasks.TryClaimContent(type);
        };
        services.GiveRewardsFromPreviousDayIfRequired = [&tasks] {
            return tasks.GiveRewardsFromPreviousDayIfRequired();
        };
        services.GiveHammerReward = [&tasks] { tasks.GiveHammerReward(); };
        services.IsHammerRewardAvailableForCollection = [&tasks] {
            return tasks.IsHammerRewardAvailableForCollection();
        };
        services.UpdateIsFlipAnimationPlayed = [&tasks] { tasks.UpdateIsFlipAnimationPlayed(); };
        services.CompleteIntroTutorial = [&tasks] { tasks.CompleteIntroTutorial(); };
        services.TaskDataUpdated = tasks.TaskDataUpdated();
        services.TaskHammerRewardCollected = tasks.TaskHammerRewardCollected();
        services.RewardsForPreviousDaysAreGiven = tasks.RewardsForPreviousDaysAreGiven();
        // The module keeps ownership, so a popup must stop using this pointer before Release.
        services.Events = events_.get();
        // A scene without input hands over a null pointer instead of failing here.
        services.Pointer = ctx_.Input() != nullptr ? &ctx_.Input()->Device() : nullptr;
        return std::make_shared<ui::popup::dailytasks::DailyTasksPopupViewController>(std::move(services));
    });
}

// Needs a completed binding, as no pointer is checked. The clock is not started here, although the
// factory and the task service already hold it.
void DailyTasksModule::InitializeDailyTasks() {
    unlock_->Initialize();
    hammers_->Initialize();
    tasks_->Initialize();
    saveProgress_->Initialize();
    events_->Initialize();
}

// Call it after InitializeDailyTasks, so that a day or week change raised as the clock starts
// comes after the Initialize of the tasks, the hammers and the analytics.
void DailyTasksModule::InitializeDailyTasksClock() {
    time_->Initialize();
}

// Destroys nothing: the sequence gets raw pointers and the module keeps ownership. The analytics
// go first, ahead of the tasks and hammers whose streams they take, and the hammers go after the
// clock that signals them the new week.
void DailyTasksModule::DisposeDailyTasks(TeardownSequence& teardown) {
    teardown.Dispose("DailyTasksEvents", events_.get());
    teardown.Dispose("DailyTasksService", tasks_.get());
    teardown.Dispose("DailyTasksSaveProgressService", saveProgress_.get());
    teardown.Dispose("DailyTasksTimeService", time_.get());
    teardown.Dispose("DailyTasksUnlockService", unlock_.get());
    teardown.Dispose("DailyTasksHammersService", hammers_.get());
}

// Users go before what they point at: the task service before the factory, the hammers, the clock
// and the gate, and the clock before the gate. Resetting a null pointer does nothing, so this can
// run twice or without a binding. It calls no Dispose itself, so the teardown has to come first.
void DailyTasksModule::Release() {
    events_.reset();
    saveProgress_.reset();
    tasks_.reset();
    factory_.reset();
    hammers_.reset();
    time_.reset();
    unlock_.reset();
}

}  // namespace tobrins::startup::game
