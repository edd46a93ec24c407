/*
 * Wires up the cones feature and drives its life cycle. BindConesModel builds the state side, the
 * rewards manager with its event timer and field view, and BindConesViews adds spawning, timers,
 * the interface service and the popups on top of it. InitializeCones then starts the parts,
 * DisposeCones stops them in the opposite order, and ReleaseCones destroys them. At run time the
 * timers manager asks the spawn service for a cone, while the rewards manager supplies the active
 * line and pays claims through the reward system.
 */
#include "startup/roots/game/ConesModule.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "balance/ConesFormulaInfo.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/SecondTickerService.h"
#include "config/ChestConfigExtensions.h"
#include "config/ConesConfig.h"
#include "events/EventsService.h"
#include "field/ConesOnField.h"
#include "field/ConesSpawnService.h"
#include "field/ConesTimersManager.h"
#include "field/LevelManager.h"
#include "field/MiningService.h"
#include "field/view/ConeSpawnViews.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/WorldViewContext.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/ConesUiService.h"
#include "meta/cones/EventsTimerForConesGenerator.h"
#include "meta/rewards/RewardPayment.h"
#include "shop/PruvoIapManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/cones/ConesHelpPopupController.h"
#include "ui/popup/cones/ConesPopups.h"
#include "ui/popup/cones/ConesPremiumPopupController.h"
#include "ui/popup/cones/ConesRewardPopupController.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IConeResourceProvider.h"

namespace tobrins::startup {

ConesModule::ConesModule(GameContext& ctx) : ctx_(ctx) {}

// Kept in the source file because destroying the owned services needs their full definitions,
// which are included here.
ConesModule::~ConesModule() = default;

// Must run before BindConesViews, which dereferences the rewards manager made here. The field and
// the level manager have to exist already.
void ConesModule::BindConesModel() {
    ProjectContext& parent = ctx_.Parent();
    events::EventsService& events = parent.Events().EventsService();
    // The timer gets functions instead of values, so it reads the current events config and event
    // state whenever it asks. The config pointer is borrowed from the container and is not owned
    // by the timer.
    eventsTimerForConesGenerator_ = std::make_unique<meta::cones::EventsTimerForConesGenerator>(
        meta::cones::EventsTimerForConesGenerator::Services{
            .Events = [&parent]() -> const config::EventsConfig* {
                return parent.Content().GlobalAppConfigsContainer().Events().get();
            },
            .EventState = [&events] { return events.EventStateUpdatedStream().Value(); }});
    conesOnField_ = std::make_unique<field::ConesOnField>(ctx_.Field().Field(),
                                                          ctx_.Balance().LevelManager().IsLevelLoaded());
    meta::cones::ConesRewardsManager::Services services;
    services.ConesData = &parent.Records().UserDataContainer().ConesData();
    services.Cones = &parent.Records().IConeResourceProvider();
    services.AbTests = &parent.Records().IAbTestsDataProvider().AbTestData();
    // The config is handed over as a function, so the manager does not hold on to an address taken
    // at bind time and asks the container again on each read.
    services.Config = [&parent]() -> const config::ConesConfig* {
        return &parent.Records().GlobalConfigContainer().ConesConfig();
    };
    services.PremiumConfigs = [&parent]() -> const config::ConesPremiumConfigs* {
        return &parent.Records().GlobalConfigContainer().ConesPremiumConfig();
    };
    services.PlayerLevel = [&parent] {
        return parent.Records().UserDataContainer().Persistent().ReadOnly().Level();
    };
    services.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    services.IsReloading = [&parent] { return parent.Reload().ReloadService().IsReloading(); };
    services.SecondPassed = parent.Platform().SecondTickerService().SecondPassedStream();
    // One stream is used in two ways: this function answers with the current state on demand, and
    // the stream passed on the next line reports its changes.
    services.EventState = [&events] { return events.EventStateUpdatedStream().Value(); };
    services.EventStateUpdated = events.EventStateUpdatedStream();
    // Gaps and Field are raw pointers to objects this module owns. The manager must therefore be
    // destroyed before both, an order that ReleaseCones keeps.
    services.Gaps = eventsTimerForConesGenerator_.get();
    services.Field = conesOnField_.get();
    // The reward system is built after the manager; both pay through it when a claim comes.
    services.GiveReward = [this](const meta::rewards::UniversalRewardConfig& reward) {
        return ctx_.Rewards().RewardSystem().GiveReward(reward);
    };
    // The reward is taken by value and moved on, so the asynchronous call holds no reference to
    // the caller's object.
    services.GiveRewardAsync = [this](meta::rewards::UniversalRewardConfig reward) {
        return ctx_.Rewards().RewardSystem().GiveRewardAsync(std::move(reward));
    };
    conesRewardsManager_ = std::make_unique<meta::cones::ConesRewardsManager>(std::move(services));
}

// Requires BindConesModel first, as well as bound entity view, mining, purchase, reward and popup
// modules. The closures capture parent, mode and popups by reference; these names refer to
// long-lived objects, so the closures remain valid after the method ends.
void ConesModule::BindConesViews() {
    ProjectContext& parent = ctx_.Parent();
    state::UserDataContainer& mode = parent.Records().UserDataContainer();
    // Both configs and the player's cones data are read through functions, so a formula evaluated
    // later works with the values of that moment.
    conesFormulaInfo_ = std::make_unique<balance::ConesFormulaInfo>(
        ctx_.Balance().IFormulaEngine(),
        [&parent]() -> const config::ConesConfig& {
            return parent.Records().GlobalConfigContainer().ConesConfig();
        },
        [&parent]() -> const config::ConesPremiumConfigs& {
            return parent.Records().GlobalConfigContainer().ConesPremiumConfig();
        },
        [&mode]() -> const userdata::ConesUserData& { return mode.ConesData().ReadOnly(); });
    coneSpawnViews_ = std::make_unique<field::view::ConeSpawnViews>(
        ctx_.EntityViews().EntityWorldViewSpawner(), ctx_.EntityViews().EntityUiViewSpawner(),
        [&parent]() -> std::shared_ptr<const field::view::EntityWorldViewProvider> {
            return parent.Content().AddressablesService().EntityWorldView();
        },
        [this] {
            // A new context is filled on each call, so a newly created view gets the sprite
            // provider that is current at that time.
            field::view::WorldViewContext context;
            context.Sprites = ctx_.Parent().Content().AddressablesService().SpriteProvider();
            context.Container = &ctx_.EntityViews().WorldEntityContainer();
            return context;
        });
    // The service depends on the manager, the formula info and the spawn views, so all three are
    // built before it. Designated initializers have to follow the field order of Services, so a
    // new field must be added at its declared position.
    conesSpawnService_ = std::make_unique<field::ConesSpawnService>(field::ConesSpawnService::Services{
        .pathfinding = ctx_.Field().PathfindingInfoService(),
        .field = ctx_.Field().Field(),
        .mining = ctx_.Mining().MiningService(),
        .manager = *conesRewardsManager_,
        .formula = *conesFormulaInfo_,
        .conesData = mode.ConesData(),
        .level = mode.Level(),
        .cones = parent.Records().IConeResourceProvider().ConeResource(),
        .eventState = parent.Events().EventsService().EventStateUpdatedStream(),
        .views = *coneSpawnViews_});
    field::MiningService& mining = ctx_.Mining().MiningService();
    field::LevelManager& levels = ctx_.Balance().LevelManager();
    // Joins the events that affect cone timing: level loading and completion, entity changes,
    // workers assigned or removed, the recalculation after an ad, and the one-second tick. The
    // active line is asked for through a function, so a line change is seen without rebuilding the
    // manager.
    conesTimersManager_ = std::make_unique<field::ConesTimersManager>(
        ctx_.Field().Field(), levels.IsLevelLoaded(), levels.LevelCompletionStream(),
        ctx_.Field().EntityStateChanged(),
        field::ConesTimersManager::MiningStreams{mining.WorkerAssignedStream(),
                                                 mining.WorkerRemovedFromEntityStream(),
                                                 mining.AfterAdShowedCalculating()},
        parent.Platform().SecondTickerService().SecondPassedStream(),
        field::ConesTimersManager::LineServices{
            .ActiveLine = [this] { return conesRewardsManager_->CurrentLineConfig(); },
            .LineActivated = conesRewardsManager_->LineActivated(),
            .TrySpawnCone =
                [this](const std::shared_ptr<field::Worker>& worker, std::int32_t interval) {
                    // This is the path from timing to spawning: the timers manager knows the spawn
                    // service only through this closure. The service must therefore outlive the
                    // timers manager.
                    conesSpawnService_->TrySpawnCone(worker, interval);
                },
            .DrawInterval = {}});
    meta::cones::ConesUiService::Reads reads;
    reads.ConesConfig = [&parent]() -> const config::ConesConfig& {
        return parent.Records().GlobalConfigContainer().ConesConfig();
    };
    reads.PremiumConfigs = [&parent]() -> const config::ConesPremiumConfigs& {
        return parent.Records().GlobalConfigContainer().ConesPremiumConfig();
    };
    reads.ChestType = [&parent](const std::string& chestId) {
        const config::ChestConfig* chest =
            config::ChestConfigExtensions::Get(parent.Records().SpecificConfigContainer().Chests, chestId);
        // An unknown chest id falls back to the wooden look, so the reward still has something to
        // show.
        return chest != nullptr ? chest->Type : common::ChestVisualType::Wooden;
    };
    reads.PotionSeconds = [&parent](const std::string& slotId) -> std::optional<std::int64_t> {
        const auto& potions = parent.Records().SpecificConfigContainer().Shop.TimeAccelerationPotions;
        const auto found = potions.find(slotId);
        // A known slot gives its accelerated seconds, a missing one gives nullopt. A slot
        // configured with 0 seconds is thus still reported as found.
        return found != potions.end() ? std::optional<std::int64_t>(found->second.AcceleratedSeconds)
                                      : std::nullopt;
    };
    reads.IconName = [](config::UniversalRewardType type) {
        // A reward type without an icon yields an empty name, so the reader gets a plain string in
        // either case.
        return balance::UniversalRewardTypeExtensions::ToIconName(type).value_or("");
    };
    reads.Price = [this](const std::string& storeId) {
        return ctx_.Purchases().PruvoIapManager().GetIAPPriceForItem(storeId);
    };
    conesUiService_ = std::make_unique<meta::cones::ConesUiService>(
        *conesRewardsManager_, mode.ConesData(), parent.Records().IConeResourceProvider().ConeResource(),
        ctx_.Rewards().RewardPayment(), std::move(reads));
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    conesPopups_ = std::make_unique<ui::popup::cones::ConesPopups>(popups);
    // The popups are attached after construction as a raw pointer, so the interface service has to
    // be destroyed before conesPopups_.
    conesUiService_->SetPopups(conesPopups_.get());
    // The cones popups exist in the main game only.
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    // The factory pointer is used unchecked and must exist by now. The purchase processor is
    // looked up when the popup is created, not at registration.
    factory.Register<ui::popup::cones::ConesRewardPopupController>([this, &popups, &parent] {
        return std::make_shared<ui::popup::cones::ConesRewardPopupController>(
            popups, *conesUiService_, *conesRewardsManager_,
            parent.Platform().SecondTickerService().SecondPassedStream(),
            ctx_.Purchases().ConesPremiumPurchaseProcessor());
    });
    factory.Register<ui::popup::cones::ConesHelpPopupController>(
        [&popups] { return std::make_shared<ui::popup::cones::ConesHelpPopupController>(popups); });
    factory.Register<ui::popup::cones::ConesPremiumPopupController>([this, &popups] {
        return std::make_shared<ui::popup::cones::ConesPremiumPopupController>(
            popups, *conesUiService_, ctx_.Purchases().ConesPremiumPurchaseProcessor());
    });
}

// Needs both bind methods to have run, since the four pointers are used without a check. The
// interface service starts last, after the rewards manager it reads from, and the manager starts
// after the event timer it uses for gaps.
void ConesModule::InitializeCones() {
    conesTimersManager_->Initialize();
    eventsTimerForConesGenerator_->Initialize();
    conesRewardsManager_->Initialize();
    conesUiService_->Initialize();
}

// Stops the parts in the reverse of the start order, so a part is stopped before those it depends
// on. The checks allow for a partly built module: after BindConesModel alone, the interface
// service and the timers manager are null and are skipped, while the other two are disposed.
void ConesModule::DisposeCones() {
    if (conesUiService_) {
        conesUiService_->Dispose();
    }
    if (conesRewardsManager_) {
        conesRewardsManager_->Dispose();
    }
    if (eventsTimerForConesGenerator_) {
        eventsTimerForConesGenerator_->Dispose();
    }
    if (conesTimersManager_) {
        conesTimersManager_->Dispose();
    }
}

// Destroys users before the things they borrow, so changing this order could leave a raw pointer
// or reference dangling. Stopping is left to DisposeCones, which has to come first because it
// skips whatever has already been reset. Calling this again does no harm, as resetting an empty
// unique_ptr has no effect.
void ConesModule::ReleaseCones() {
    conesUiService_.reset();
    conesPopups_.reset();
    // The timers manager goes before the spawn service and the rewards manager, because its
    // closures reach both through this module.
    conesTimersManager_.reset();
    conesSpawnService_.reset();
    coneSpawnViews_.reset();
    conesFormulaInfo_.reset();
    // Released only after the interface, timer and spawn services that refer to it, and before the
    // field view and event timer whose addresses it holds.
    conesRewardsManager_.reset();
    conesOnField_.reset();
    eventsTimerForConesGenerator_.reset();
}

}  // namespace tobrins::startup
