/*
 * Builds, starts and takes down the services of one adventure visit on top of the game scene's
 * context. BindContext creates the services in dependency order and LoadContent begins loading the
 * content. StartGame needs both: it waits for the content, then initializes the services that
 * depend on it. DisposeContext ends their activity while the objects still exist, and the
 * destructor frees them, dependants first. Long-lived state is reached through the parent and its
 * project, which must outlive this context.
 */
#include "startup/roots/adventure/AdventureContext.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "adventure/AdventureBonusRewardsService.h"
#include "adventure/AdventureEntity.h"
#include "adventure/AdventureFogService.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventureLogicSupervisor.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureServerProgressController.h"
#include "adventure/AdventureZoneInfoProvider.h"
#include "adventure/IAdventureProgressProvider.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/AdventureEvents.h"
#include "analytics/events/TutorialEvents.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/Float2.h"
#include "field/LevelDataContainer.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraController.h"
#include "field/view/CameraService.h"
#include "field/view/InputEventsListener.h"
#include "field/view/WorldUIRoot.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "server/ServerProfileManager.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "startup/ApproveService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/adventure/AdventureRewardSystem.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/runtime/TutorialCheckPoint.h"
#include "tutorial/view/TutorialClickSwitchOf.h"
#include "ui/adventure/AdventureCameraAndScrollController.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureMapTemplates.h"
#include "ui/adventure/AdventureModeContainer.h"
#include "ui/adventure/AdventureUIManager.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/AdventureVisualResources.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"
#include "ui/popup/adventure/AdventureIntoTutorialPopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePopups.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace {

const platform::log::FeatureLog& AdventureContextLog() {
    static const platform::log::FeatureLog log("Adventure");
    return log;
}

// The one slot behind Instance, returned by reference so that BindContext and the destructor can
// write it. It does not own the context.
AdventureContext*& BoundRoot() {
    static AdventureContext* root = nullptr;
    return root;
}

// Runs one disposal; a failing one is logged and the others still run.
template <typename T>
void DisposeStep(const char* name, const std::unique_ptr<T>& service) {
    // Services are missing when InitializeBindings threw half-way or never ran, and disposal must
    // still work then.
    if (service == nullptr) {
        return;
    }
    try {
        service->Dispose();
    } catch (const std::exception& exception) {
        AdventureContextLog().Error("{}.Dispose failed: {}", name, exception.what());
    }
}

// Turns use before BindContext into a readable error instead of a null dereference: an empty
// pointer with the name "logic manager" throws "the adventure's logic manager is not built".
template <typename T>
T& Built(const std::unique_ptr<T>& service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the adventure's ") + name + " is not built");
    }
    return *service;
}

}  // namespace

AdventureContext::AdventureContext(GameContext& parent) : parent_(parent) {}

// Templates, AdventureModeContainer and RewardSystem are not reset in the body; they go with the
// remaining members afterwards, so the services built on them are gone first.
AdventureContext::~AdventureContext() {
    // Coroutines still waiting are destroyed first, as they may hold on to popups and services
    // that are taken down below.
    running_.clear();
    contentLoad_ = {};
    // An owner that has already called DisposeContext is not disposed a second time.
    if (!disposed_) {
        DisposeContext();
    }
    // The services before the objects and templates they are built on.
    AdventureCameraAndScrollController.reset();
    // The supervisor refers to the logic manager, so it goes before it.
    AdventureLogicSupervisor.reset();
    TutorialEventsAdventure.reset();
    AdventureEvents.reset();
    AdventureBonusRewardsService.reset();
    // Built over TutorialNodeServices, so it has to be freed ahead of them.
    TutorialServiceAdventure.reset();
    TutorialNodeServices.reset();
    AdventureServerProgressController.reset();
    AdventureUIManager.reset();
    AdventurePremiumPassManager.reset();
    // Its construction took references to the popups, environment manager, fog service, rewards
    // manager, click service, zone info and level data, so all of those are freed after it.
    AdventureLogicManager.reset();
    AdventurePopups.reset();
    AdventurePopupControllerFactory.reset();
    AdventureEnvironmentManager.reset();
    AdventureFogService.reset();
    AdventureRewardsManager.reset();
    AdventureEntityClickService.reset();
    AdventureZoneInfoProvider.reset();
    // Last, because most of the services above were given a reference to it.
    AdventureLevelDataController.reset();
    // Cleared only if it still points here: when another context has been bound meanwhile, its
    // binding must survive the end of this one.
    if (BoundRoot() == this) {
        BoundRoot() = nullptr;
    }
}

// Null before the first BindContext and after the bound context is destroyed.
AdventureContext* AdventureContext::Instance() {
    return BoundRoot();
}

ProjectContext& AdventureContext::Project() const {
    return parent_.Parent();
}

// Defines one forwarding getter for each module in the list macro, so a module added to that list
// needs no code here. The modules belong to the game scene; project-wide ones are reached through
// Project().
#define TOBRINS_ADVENTURE_FORWARD_MODULE(type, getter) \
    type& AdventureContext::getter() const {           \
        return parent_.getter();                       \
    }
TOBRINS_ADVENTURE_PARENT_MODULES(TOBRINS_ADVENTURE_FORWARD_MODULE)
#undef TOBRINS_ADVENTURE_FORWARD_MODULE

void AdventureContext::BindContext() {
    // Bound before anything is built, so Instance() already answers while the services are under
    // construction, though their members may still be null.
    BoundRoot() = this;
    InitializeBindings();
    // These three are initialized with the binding; the services that wait for content or level
    // data are initialized in StartGame.
    TutorialServiceAdventure->Initialize();
    AdventureEvents->Initialize();
    TutorialEventsAdventure->Initialize();
}

// Each service is constructed from references to ones built earlier, so the order of the blocks
// matters: moving one above something it dereferences would read an empty pointer.
void AdventureContext::InitializeBindings() {
    // The first service built serves as the mark that building has begun, also after an attempt
    // that threw. Building again would replace objects that other services still refer to.
    if (AdventureLevelDataController != nullptr) {
        throw std::logic_error("the adventure's services are built once");
    }
    // The references taken here end up in services and in lambdas, so they rely on the project's
    // objects outliving the visit.
    ProjectContext& project = Project();
    state::GlobalConfigContainer& globalConfigs = project.Records().GlobalConfigContainer();
    state::SpecificConfigContainer& specificConfigs = project.Records().SpecificConfigContainer();
    adventure::IAdventureProgressProvider& progress = project.Records().IAdventureProgressProvider();
    userdata::UserDataSaver& saver = project.Platform().UserDataSaver();
    field::view::CameraService& camera = Camera().CameraService();

    // The visit's templates and the objects the map is built in; the fogs come with the content.
    Templates = std::make_shared<platform::engine::ViewTemplateRegistry>();
    const auto sprites = project.Content().AddressablesService().SpriteProvider();
    ui::adventure::AdventureViewTemplates::Register(*Templates, sprites);
    ui::adventure::AdventureMapTemplates::Register(*Templates, sprites);
    AdventureModeContainer = std::make_unique<ui::adventure::AdventureModeContainer>(parent_.Owner());
    // The adventure's reward system is laid over the scene's payment and reward services and
    // shared by the services below.
    RewardSystem =
        std::make_unique<AdventureRewardSystem>(Rewards().RewardPayment(), Rewards().RewardSystem());

    AdventureLevelDataController = std::make_unique<adventure::AdventureLevelDataController>(
        project.Reload().LevelDataContainer(), saver, progress);
    AdventureZoneInfoProvider =
        std::make_unique<adventure::AdventureZoneInfoProvider>(globalConfigs, *AdventureLevelDataController);
    AdventureEntityClickService = std::make_unique<ui::adventure::AdventureEntityClickService>(
        Camera().InputEventsListener().Events(), camera);
    AdventureRewardsManager =
        std::make_unique<adventure::AdventureRewardsManager>(*RewardSystem, globalConfigs, progress);
    AdventureFogService = std::make_unique<adventure::AdventureFogService>(
        *AdventureLevelDataController, AdventureModeContainer->TransparentFog(),
        AdventureModeContainer->OpaqueFog());
    // A non-owning view of the provider through its interface; the unique pointer above keeps it
    // alive.
    IAdventureZoneInfoProvider = AdventureZoneInfoProvider.get();
    // A missing world UI and a world UI without an adventure root end in the same error below.
    // Throwing here leaves the later services null, which DisposeStep passes over.
    field::view::WorldUIRoot* worldUi = project.Interface().UIProvider().WorldUIRoot();
    platform::engine::GameObject* adventureUiRoot =
        worldUi != nullptr ? worldUi->AdventureModeRoot() : nullptr;
    if (adventureUiRoot == nullptr) {
        throw std::logic_error("the world UI has no adventure root");
    }
    // The content is not awaited until StartGame, which hands it over through SetProvider before
    // it initializes this manager.
    AdventureEnvironmentManager = std::make_unique<ui::adventure::AdventureEnvironmentManager>(
        ui::adventure::AdventureEnvironmentManager::Services{
            ui::adventure::AdventureVisualResources{nullptr, Templates, sprites},
            *AdventureLevelDataController, *IAdventureZoneInfoProvider, progress, globalConfigs,
            *AdventureModeContainer, *adventureUiRoot,
            ui::adventure::AdventureEnvironmentManager::ProjectThrough(camera, *adventureUiRoot),
            &camera.CameraPositionUpdated(), &specificConfigs.Chests});
    // The base part is assigned as a whole from the scene's node services. The individual fields
    // are set after that copy, which would otherwise overwrite those that live in the base part.
    TutorialNodeServices = std::make_unique<tutorial::TutorialAdventureNodeServices>();
    // The game scene's instances, and the adventure's own taps.
    static_cast<tutorial::TutorialNodeServices&>(*TutorialNodeServices) =
        parent_.Field().TutorialNodeServices();
    // Points the nodes at the same tutorial data that TutorialServiceAdventure is given below.
    TutorialNodeServices->UserDataContainer = &project.Records().UserDataContainer().TutorialData();
    TutorialNodeServices->AdventureEntityClickService = AdventureEntityClickService.get();
    TutorialAdventureClicks =
        std::make_unique<tutorial::TutorialClickSwitchOf<ui::adventure::AdventureEntityClickService>>(
            *AdventureEntityClickService);
    TutorialNodeServices->AdventureClicks = TutorialAdventureClicks.get();
    TutorialNodeServices->CameraScrollSwitch = &parent_.Tutorial().CameraScrollSwitch();
    // Approve mode is passed as a question and not as a value, so the answer is the one that holds
    // when the service asks.
    TutorialServiceAdventure = std::make_unique<tutorial::TutorialServiceAdventure>(
        project.Content().ITutorialLoader(), project.Records().UserDataContainer().TutorialData(),
        [&project] { return project.Reload().ApproveService().IsInApproveMode(); }, *TutorialNodeServices);
    // A checkpoint of the adventure survives the process ending: the scene saves on it as on the
    // main game's.
    tutorialCheckPoints_ = TutorialServiceAdventure->CheckPointActivation().Subscribe(
        [this] { parent_.Tutorial().AdventureCheckPointActivation().OnNext(); });
    TutorialEventsAdventure = std::make_unique<analytics::events::TutorialEventsAdventure>(
        project.GlobalAnalytics().TobrinsAnalyticsController(), *TutorialServiceAdventure);

    AdventurePopupControllerFactory =
        std::make_unique<ui::popup::adventure::AdventurePopupControllerFactory>();
    // This only stores recipes. AdventurePremiumPassManager and AdventureLogicManager are still
    // null here, but the lambdas read the members when a controller is created, which must
    // therefore not happen before building has finished.
    RegisterPopupControllers();
    AdventurePopups = std::make_unique<ui::popup::adventure::AdventurePopups>(
        Popups().PopupController(), *AdventurePopupControllerFactory);

    // Takes AdventurePopups by reference, so the factory and the popups have to be built ahead of
    // it.
    AdventureLogicManager =
        std::make_unique<adventure::AdventureLogicManager>(adventure::AdventureLogicManager::Services{
            *AdventureEnvironmentManager, *AdventureFogService, *AdventureEntityClickService,
            project.Records().GlobalUserDataContainer(), project.Records().UserDataContainer(),
            project.Records().ICompassResourceProvider(), progress, *AdventureRewardsManager,
            *IAdventureZoneInfoProvider, *AdventureLevelDataController, saver, *AdventurePopups});
    // The adventure's tutorial hears the claims by their cells.
    const auto claimedCell = [](const adventure::AdventureEntity& entity) { return entity.GridPosition; };
    // Set after TutorialServiceAdventure was given the node services, since the streams come from
    // the logic manager just built. The service's Initialize runs later, in BindContext.
    TutorialNodeServices->BeforeEntityClaimed =
        AdventureLogicManager->BeforeEntityClaimed().Select(claimedCell);
    TutorialNodeServices->AfterEntityClaimed =
        AdventureLogicManager->AfterEntityClaimed().Select(claimedCell);
    // Services get a function that fetches the content, not the content itself, because StartGame
    // has not yet waited for it. The result is a shared pointer, so a caller holds on to what it
    // fetched while using it.
    state::AddressablesService& addressables = project.Content().AddressablesService();
    const auto content = [&addressables]() -> std::shared_ptr<const adventure::AdventureResourceProvider> {
        return addressables.AdventureResourceProvider();
    };
    const balance::UniversalRewardFormulaInfo& formulas = Balance().UniversalRewardFormulaInfo();
    // The formula callback parses and evaluates in one go: ParseResourceValueFormula returns a
    // callable, and the trailing brackets call it, so each request computes the value afresh.
    AdventurePremiumPassManager = std::make_unique<adventure::AdventurePremiumPassManager>(
        adventure::AdventurePremiumPassManager::Services{
            *AdventureLogicManager, *AdventureLevelDataController, globalConfigs, content,
            [&formulas](const std::string& formula) { return formulas.ParseResourceValueFormula(formula)(); },
            &balance::UniversalRewardTypeExtensions::ToIconName, progress, *RewardSystem,
            Purchases().AdventurePurchaseProcessor(), *AdventurePopups});
    // Needs both the premium pass manager and the logic manager, and so comes after them.
    AdventureUIManager =
        std::make_unique<ui::adventure::AdventureUIManager>(ui::adventure::AdventureUIManager::Services{
            Windows().WindowController(), project.Records().ICompassResourceProvider(),
            *AdventurePopupControllerFactory, *AdventurePremiumPassManager, *AdventureLogicManager,
            *AdventureLevelDataController, *IAdventureZoneInfoProvider, content});
    // The save point is reached through a callback, so the controller does not depend on the
    // server profile manager's type.
    AdventureServerProgressController = std::make_unique<adventure::AdventureServerProgressController>(
        [&project] { project.Accounts().ServerProfileManager().OnSavePointTriggered(); },
        *AdventureLogicManager, *AdventurePremiumPassManager, *AdventureLevelDataController);
    AdventureBonusRewardsService = std::make_unique<adventure::AdventureBonusRewardsService>(
        adventure::AdventureBonusRewardsService::Services{
            *AdventureLevelDataController, progress, project.Records().ICompassResourceProvider(),
            globalConfigs.AdventureBonusRewardsConfig(),
            specificConfigs.Parameters.AdventureBonusRewardsCountToView, *AdventureEnvironmentManager,
            *RewardSystem, AdventureLogicManager->DataChangedStream()});
    // The analytics object is given streams and questions instead of the services, so this block
    // is where the adventure's services are tied to it.
    analytics::events::AdventureEventsSources adventureSources;
    adventureSources.ZoneUnlocked = AdventureLogicManager->ZoneUnlockedStream();
    // Only the compass part of a claimed bonus is passed on.
    adventureSources.BonusRewardClaimed = AdventureBonusRewardsService->BonusRewardClaimed().Select(
        [](const adventure::AdventureBonusRewardsService::AdventureBonusRewardInfo& claimed) {
            return claimed.Compass;
        });
    const adventure::AdventureLevelDataController& levelData = *AdventureLevelDataController;
    // Asked on demand, because AdventureLevelDataController is initialized in StartGame while the
    // analytics object already exists from the binding on.
    adventureSources.LevelData = [&levelData]() -> const adventure::AdventureLevelData& {
        return levelData.LevelData();
    };
    // A zone counts as bought when it has an entry at all. With entries for zones 1 and 3, zone 3
    // gives true and zone 2 gives false.
    adventureSources.IsPremiumBought = [&progress](std::int32_t zone) {
        const auto& bought = progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo();
        return bought.find(zone) != bought.end();
    };
    userdata::ICompassResourceProvider& compasses = project.Records().ICompassResourceProvider();
    adventureSources.Compasses = [&compasses] { return compasses.CompassResource().ReadOnly().Value(); };
    AdventureEvents = std::make_unique<analytics::events::AdventureEvents>(
        project.GlobalAnalytics().TobrinsAnalyticsController(), std::move(adventureSources));
    AdventureLogicSupervisor = std::make_unique<adventure::AdventureLogicSupervisor>(*AdventureLogicManager);
    // A local reference, so that the lambda below captures the service itself and not this
    // context.
    adventure::AdventureBonusRewardsService& bonus = *AdventureBonusRewardsService;
    // Built last, as it listens to streams of the bonus service, the logic manager and the UI
    // manager.
    AdventureCameraAndScrollController = std::make_unique<ui::adventure::AdventureCameraAndScrollController>(
        ui::adventure::AdventureCameraAndScrollController::Services{
            Camera().CameraController(), *AdventureLevelDataController,
            [&bonus] { return bonus.IsServiceActive(); }, bonus.OnSystemActivatedStream(),
            AdventureLogicManager->ZoneUnlockedStream(), AdventureUIManager->RegionSelectedStream()});
}

// Ends the services' activity but frees none of them, so they can still be reached while the
// others are being disposed. The destructor does the freeing.
void AdventureContext::DisposeContext() {
    if (disposed_) {
        return;
    }
    // Set before the work, so a disposal that leads back here, or the destructor later, does not
    // run the steps again.
    disposed_ = true;
    DisposeStep("AdventureEnvironmentManager", AdventureEnvironmentManager);
    DisposeStep("AdventurePremiumPassManager", AdventurePremiumPassManager);
    DisposeStep("AdventureUIManager", AdventureUIManager);
    // A visit left otherwise than by the HUD's own close takes the HUD down; its close reaches
    // nobody now.
    if (AdventureUIManager != nullptr) {
        // The window pointer may be null, for example when no HUD was opened. This comes after the
        // UI manager's disposal, so the close is not taken for a player's request to leave.
        if (ui::window::adventure::AdventureHudComponentWindow* hud = AdventureUIManager->HudWindow()) {
            hud->Close(ui::window::WindowCloseReason::Undefined);
        }
    }
    DisposeStep("AdventureEntityClickService", AdventureEntityClickService);
    DisposeStep("AdventureLogicManager", AdventureLogicManager);
    DisposeStep("AdventureServerProgressController", AdventureServerProgressController);
    DisposeStep("TutorialEventsAdventure", TutorialEventsAdventure);
    DisposeStep("AdventureEvents", AdventureEvents);
    // Ended before the tutorial service is disposed, so a checkpoint raised during that disposal
    // no longer makes the scene save.
    tutorialCheckPoints_.Dispose();
    DisposeStep("TutorialServiceAdventure", TutorialServiceAdventure);
    DisposeStep("AdventureBonusRewardsService", AdventureBonusRewardsService);
    DisposeStep("AdventureCameraAndScrollController", AdventureCameraAndScrollController);
}

adventure::AdventureLogicManager& AdventureContext::LogicManager() {
    return Built(AdventureLogicManager, "logic manager");
}

adventure::AdventureLevelDataController& AdventureContext::LevelController() {
    return Built(AdventureLevelDataController, "level data controller");
}

// Returned as the interface, so callers do not depend on the concrete UI class.
adventure::IAdventureEnvironmentManager& AdventureContext::EnvironmentManager() {
    return Built(AdventureEnvironmentManager, "environment manager");
}

const adventure::IAdventureZoneInfoProvider& AdventureContext::ZoneInfoProvider() {
    return Built(AdventureZoneInfoProvider, "zone info provider");
}

void AdventureContext::LoadContent() {
    // Ahead of the flag, so a failure forced here leaves ReleaseContent with nothing to release.
    FailIfAsked("AddressablesService.LoadAdventureProvider");
    // Set before the load is requested: if the request throws, ReleaseContent still gives the
    // provider back.
    contentLoadStarted_ = true;
    // The task is kept and not awaited, so the caller can go on while StartGame picks up the
    // result.
    contentLoad_ = Project().Content().AddressablesService().LoadAdventureProvider();
}

// Does nothing without an earlier LoadContent, and the flag makes a second call harmless, so one
// load is matched by at most one release.
void AdventureContext::ReleaseContent() {
    if (!contentLoadStarted_) {
        return;
    }
    contentLoadStarted_ = false;
    // The pending load is dropped before the provider is released, so nothing here still waits for
    // it.
    contentLoad_ = {};
    Project().Content().AddressablesService().ReleaseAdventureProvider();
}

// Expects BindContext and LoadContent to have run. The initializations follow one another on
// purpose: a throw at any point leaves the later services built but not initialized, and disposal
// has to cope with that.
platform::task::Task<> AdventureContext::StartGame() {
    // The stored task is moved into the wait and used up, so a second start needs a new
    // LoadContent.
    co_await std::move(contentLoad_);
    auto provider = Project().Content().AddressablesService().AdventureResourceProvider();
    // The load can finish without leaving a provider, so its result is checked before use.
    if (provider == nullptr) {
        throw std::runtime_error("the adventure content could not be loaded");
    }
    // The fogs are made from a prefab in the content, which is why they could not be created with
    // the container.
    AdventureModeContainer->CreateFogs(*Templates, provider->AdventureFog);
    AdventureEnvironmentManager->SetProvider(provider);

    // The number of added zones is carried to AdventureLogicManager->Initialize below. LevelData
    // is read only after this wait.
    const std::int32_t addedZones = co_await AdventureLevelDataController->Initialize();
    FailIfAsked("AdventureLevelDataController.Initialize");
    // The field's size in cells is handed on as floats, so a field of 40 by 25 becomes 40.0 by
    // 25.0.
    const common::Int2 size = AdventureLevelDataController->LevelData().FieldSize;
    Camera().WorldSizeProvider().SetAdventureMode(
        common::Float2{static_cast<float>(size.x), static_cast<float>(size.y)});

    // Comes after SetProvider and the level data, both of which the manager was set up to work
    // from.
    AdventureEnvironmentManager->Initialize();
    FailIfAsked("AdventureEnvironmentManager.Initialize");
    AdventureEntityClickService->Initialize();
    AdventureServerProgressController->Initialize();
    AdventureLogicManager->Initialize(addedZones);
    FailIfAsked("AdventureLogicManager.Initialize");
    AdventureUIManager->Initialize();
    AdventurePremiumPassManager->Initialize();
    AdventureBonusRewardsService->Initialize();
    AdventureCameraAndScrollController->Initialize();

    // Done once everything is initialized, so the first positions and the first fog reflect the
    // starting state.
    AdventureEnvironmentManager->UpdateUIPosition();
    AdventureFogService->UpdateFog();
}

// Throws when the UI manager is not built, so subscribe after BindContext.
platform::reactive::Observable<platform::reactive::Unit> AdventureContext::CloseRequested() {
    return Built(AdventureUIManager, "UI manager").CloseStream();
}

// Answers false instead of throwing while the supervisor is not built, so it may be asked at any
// time.
bool AdventureContext::IsCanCloseAdventure() {
    return AdventureLogicSupervisor != nullptr && AdventureLogicSupervisor->IsCanCloseAdventure();
}

// Uses AdventureEvents without a check, as OnExit does; both belong between BindContext and
// destruction.
void AdventureContext::OnEntered() {
    AdventureEvents->OnAdventureEnter();
}

void AdventureContext::OnExit() {
    AdventureEvents->OnAdventureExit();
}

// The claimed flag in the saved data decides: the popup keeps being offered on each call until the
// intro compasses are claimed.
void AdventureContext::ShowIntroIfDue() {
    if (Project()
            .Records()
            .GlobalUserDataContainer()
            .MiscData()
            .ReadOnly()
            .AdventureIntroCompassesClaimed()) {
        return;
    }
    // The shared pointer is passed to the coroutine below as a parameter, not captured, because a
    // parameter lives in the coroutine while a capture would vanish with the temporary lambda.
    auto intro = Popups()
                     .PopupController()
                     .CreateController<ui::popup::adventure::AdventureIntoTutorialPopupController>();
    if (intro == nullptr) {
        return;
    }
    // The controller lives as long as its popup.
    Keep([](std::shared_ptr<ui::popup::adventure::AdventureIntoTutorialPopupController> shown)
             -> platform::task::Task<> { co_await shown->Show(); }(std::move(intro)));
}

// The lambdas capture this, so the factory must not create controllers after the context is gone.
// Each creation makes a new controller from the services as they stand at that moment.
void AdventureContext::RegisterPopupControllers() {
    using namespace ui::popup::adventure;
    AdventurePopupControllerFactory->Register<AdventurePremiumPassPopupController>([this] {
        return std::make_shared<AdventurePremiumPassPopupController>(
            Popups().PopupController(), *AdventurePremiumPassManager, *AdventurePopupControllerFactory,
            *AdventureLevelDataController, *AdventureLogicManager);
    });
    // Also reaches into the project's events and the scene's windows, which are looked up only
    // when the popup is wanted.
    AdventurePopupControllerFactory->Register<AdventureCompassInfoPopupController>([this] {
        return std::make_shared<AdventureCompassInfoPopupController>(
            Popups().PopupController(), Project().Events().EventsService(), Windows().WindowController());
    });
    AdventurePopupControllerFactory->Register<AdventurePremiumPassInfoPopupController>([this] {
        return std::make_shared<AdventurePremiumPassInfoPopupController>(
            Popups().PopupController(), *AdventureLevelDataController,
            Project().Records().GlobalConfigContainer(), *RewardSystem);
    });
}

// Does nothing while failingStep_ is empty. Otherwise the callback gets the step's name and can
// throw to make the start fail at that exact point.
void AdventureContext::FailIfAsked(const char* step) const {
    if (failingStep_) {
        failingStep_(step);
    }
}

// Holds a task so that its coroutine is not destroyed when the caller returns. Finished tasks are
// removed on each call, which keeps the list short: with three kept and two of them finished,
// adding a running one leaves two.
void AdventureContext::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    // A task that finished at once has nothing left to keep alive and is let go.
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

}  // namespace tobrins::startup
