/*
 * Connects the tutorial to the running scene. BindTutorial fills the node services struct owned by
 * the field module with pointers and callbacks, helped by three private methods, and then builds
 * the activity service from streams and state queries of the level, windows, popups, blocker,
 * portal and reloads. This module owns the adapters the nodes point to, so the nodes must not use
 * them after it is gone. InitializeProviderPool is a separate later step, since the pool is
 * created during BindTutorial.
 */
#include "startup/roots/game/TutorialModule.h"

#include <memory>
#include <string>
#include <utility>

#include "ads/IAdsDoubleIncomeService.h"
#include "analytics/events/ObjectEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "common/EventType.h"
#include "common/SoundType.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "field/EntityDropService.h"
#include "field/LevelManager.h"
#include "field/view/AudioSystem.h"
#include "field/view/EntityDragService.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "field/view/WorldCamera.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/ui/Canvas.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TutorialViewKindTable.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/nodes/activities/ITutorialGrants.h"
#include "tutorial/nodes/checkers/TutorialViewKinds.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "tutorial/view/TutorialCameraScrollSwitch.h"
#include "tutorial/view/TutorialClickSwitchOf.h"
#include "tutorial/view/TutorialDropCellOf.h"
#include "tutorial/view/TutorialEntityClicks.h"
#include "tutorial/view/TutorialHintTexts.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialProvider.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialRaycaster.h"
#include "tutorial/view/TutorialScreens.h"
#include "tutorial/view/TutorialShop.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "tutorial/view/TutorialView.h"
#include "tutorial/view/TutorialWindows.h"
#include "ui/common/ImageExtensions.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::startup {
namespace {

// The grant activities' services, read from the scene's root at each grant.
class TutorialGrants final : public tutorial::ITutorialGrants {
public:
    explicit TutorialGrants(GameContext& ctx) : ctx_(ctx) {}

    // The potions are added first and the shop data is saved right after, so the forced save
    // already includes the grant.
    void AddFreeTimePotions(const std::string& slotId, std::int32_t count) override {
        ctx_.Balance().FreeTimeAccelerationInfo().AddFreeAcceleration(slotId, count);
        ctx_.Parent().Records().UserDataContainer().Shop().ForceSave();
    }
    // Narrows the card info's answer to the two amounts the tutorial asks about, cards and elixir.
    // It only reads and grants nothing.
    Missing MissingToUpgrade(const std::string& cardId, std::int32_t level) const override {
        const balance::CardInfoProvider::Resources missing =
            ctx_.Field().CardInfoProvider().GetMissingResourcesToUpgrade(cardId, level);
        return Missing{missing.Cards, missing.Elixir};
    }
    // Goes through the resource giver with the sound switched on; the other fields of the data
    // keep their defaults.
    void GiveElixir(const platform::numeric::BigInteger& amount) override {
        userdata::ResourceGiverData data;
        data.Amount = amount;
        data.IsWithSound = true;
        ctx_.Balance().ResourceGiver().GiveElixir(data);
    }
    void MakeDoubleIncomeFree() override { ctx_.Level().IAdsDoubleIncomeService().SetIsFree(true); }
    void ResetFreeChestQueue() override { ctx_.Mining().FreeChestInfo().ResetQueue(); }
    void LockTheNewestFreeChest() override { ctx_.Mining().FreeChestInfo().LockTheNewestChest(); }
    void UnlockAllFreeChests() override { ctx_.Mining().FreeChestInfo().UnlockAllChests(); }

private:
    GameContext& ctx_;
};

}  // namespace

// Only the root is stored here. The services stay null until BindTutorial runs, because the scene
// parts they wrap are built later than this module.
TutorialModule::TutorialModule(GameContext& ctx) : ctx_(ctx) {}

// The filter hangs under the canvas of the parent context's interface, not under this module, so
// it would stay there after the module is gone. The interface may also have destroyed it first:
// the weak pointer is then empty or the object is already marked destroyed, and both cases are
// skipped to avoid a second destroy.
TutorialModule::~TutorialModule() {
    if (const std::shared_ptr<platform::engine::GameObject> filter = inputFilter_.lock();
        filter != nullptr && !filter->IsDestroyed()) {
        platform::engine::Destroy(*filter);
    }
}

// Does nothing before BindTutorial has made the pool, so an early call leaves the pool
// uninitialized and has to be repeated afterwards.
void TutorialModule::InitializeProviderPool() {
    if (providerPool_ != nullptr) {
        providerPool_->Initialize();
    }
}

// Builds the adapters between the tutorial's interfaces and the scene's services, and stores raw
// pointers to them in the nodes. Each adapter is assigned to its member before its pointer is
// taken. Running this again would replace the adapters and free those that earlier copies of the
// pointers refer to.
void TutorialModule::BindTutorialViews(tutorial::TutorialNodeServices& nodes) {
    ui::UIProvider& uiProvider = ctx_.Parent().Interface().UIProvider();
    nodes.View = &ctx_.Parent().Interface().TutorialView();
    nodes.WorldRoot = uiProvider.TutorialWorldRoot();
    // The interface's root always builds the tutorial layer: the hands' and bubbles' pools live on
    // its items.
    providerPool_ = std::make_unique<tutorial::TutorialProviderPool>(
        tutorial::TutorialProvider::Default(&ui::common::ImageExtensions::SetSpriteByName),
        *nodes.View->ItemsRoot());
    nodes.ProviderPool = providerPool_.get();
    // Needs the pool made just above and keeps to the same view. The member is declared after the
    // pool, so it is destroyed before it.
    hintTexts_ = std::make_unique<tutorial::TutorialHintTexts>(*providerPool_, *nodes.View);
    nodes.HintTexts = hintTexts_.get();
    // One template puts the drop service and the drag service behind the same drop cell interface,
    // so the nodes can ask either of them in the same way.
    dropCell_ = std::make_unique<tutorial::TutorialDropCellOf<field::EntityDropService>>(
        ctx_.Drag().EntityDropService());
    dragCell_ = std::make_unique<tutorial::TutorialDropCellOf<field::view::EntityDragService>>(
        ctx_.Drag().EntityDragService());
    nodes.DropService = dropCell_.get();
    nodes.DragService = dragCell_.get();
    nodes.EntityDropService = &ctx_.Drag().EntityDropService();
    nodes.EntityStateChanged = &ctx_.Field().EntityStateChanged();
    // Not handed to the nodes: it is reached through CameraScrollSwitch, while BindTutorial gives
    // the nodes the camera's scroll itself.
    cameraScrollSwitch_ =
        std::make_unique<tutorial::TutorialCameraScrollSwitch>(ctx_.Camera().CameraScroll());
    screens_ = std::make_unique<tutorial::TutorialScreens>(ctx_.Windows().WindowController(),
                                                           ctx_.Popups().PopupController());
    nodes.Screens = screens_.get();
    // One object fills both the switch and the filter field, so what is set through one is seen by
    // the same object when it is asked through the other.
    entityClicks_ = std::make_unique<tutorial::TutorialEntityClicks>(ctx_.Portal().EntityClickService());
    nodes.ClickSwitch = entityClicks_.get();
    nodes.ClickFilter = entityClicks_.get();
    dragSwitch_ = std::make_unique<tutorial::TutorialClickSwitchOf<field::view::EntityDragService>>(
        ctx_.Drag().EntityDragService());
    nodes.DragSwitch = dragSwitch_.get();
    shop_ = std::make_unique<tutorial::TutorialShop>(ctx_.Windows().WindowController());
    nodes.Shop = shop_.get();
    windows_ = std::make_unique<tutorial::TutorialWindows>(ctx_.Windows().WindowController(),
                                                           ctx_.Popups().PopupController(),
                                                           ctx_.Parent().Interface().UIBlockerService());
    nodes.Windows = windows_.get();
    // The table is filled before the nodes receive it, so a checker does not meet an empty one.
    viewKinds_ = std::make_unique<tutorial::TutorialViewKinds>();
    TutorialViewKindTable::Register(*viewKinds_);
    nodes.ViewKinds = viewKinds_.get();
    nodes.UIUnlockService = &ctx_.Windows().UIUnlockService();
    // The camera is looked up at each call and may be missing, in which case the caller gets null
    // and has to handle it.
    nodes.WorldCamera = [this]() -> const platform::world::Camera* {
        const field::view::WorldCamera* camera = ctx_.Camera().FindWorldCamera();
        return camera != nullptr ? &camera->Camera() : nullptr;
    };
    // Without an audio controller the bubble simply appears with no sound.
    nodes.PlayBubbleSound = [] {
        if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
            audio->Sound().Play(common::SoundType::TutorialBubble);
        }
    };
    // Gives the event's enum name, or an empty string for the main game. A value that has no name
    // in the enum's table also gives an empty string, so callers cannot tell that case from Main.
    nodes.CurrentEventType = [this]() -> std::string {
        const common::EventType type = ctx_.Parent().Content().AddressablesService().CurrentEventType();
        if (type == common::EventType::Main) {
            return {};
        }
        const std::string* name =
            platform::reflect::EnumInfoOf<common::EventType>().NameOf(static_cast<std::int64_t>(type));
        return name != nullptr ? *name : std::string{};
    };
}

void TutorialModule::BindTutorialGrants(tutorial::TutorialNodeServices& nodes) {
    nodes.CameraController = &ctx_.Camera().CameraController();
    nodes.MysteryBarrelSpawner = &ctx_.Mining().MysteryBarrelSpawner();
    // The analytics object is looked up when the smithy is automated, not at binding, and the
    // report is skipped if there is none.
    nodes.OnSmithyIsAutomated = [this](const field::Shaft& smithy) {
        if (analytics::events::ObjectEvents* events = ctx_.AnalyticsEvents().FindObjectEvents()) {
            events->OnSmithyIsAutomated(smithy);
        }
    };
    // A function rather than a pointer, so the card container is fetched anew from the user data
    // at each use.
    nodes.Cards = [this]() -> userdata::CardContainer& {
        return ctx_.Parent().Records().UserDataContainer().CardContainer();
    };
    // The grants object holds just the root, so it can be made here even though its calls reach
    // into several modules.
    grants_ = std::make_unique<TutorialGrants>(ctx_);
    nodes.Grants = grants_.get();
    nodes.MiscData = &ctx_.Parent().Records().GlobalUserDataContainer();
    nodes.MechanicsData = &ctx_.Parent().Records().IMechanicsDataProvider();
}

// The pointers taken here are read once, at binding, so the records behind them must stay in place
// while the nodes use them. The two event reads at the end are callbacks and give the value of the
// moment.
void TutorialModule::BindProgressReads(tutorial::TutorialNodeServices& nodes) {
    state::UserDataContainer& userData = ctx_.Parent().Records().UserDataContainer();
    nodes.PortalActivationActive = &ctx_.Portal().PortalActivationLogic().IsActivationLogicActive();
    nodes.LevelManager = &ctx_.Balance().LevelManager();
    nodes.PersistentData = &userData.Persistent();
    // The same user data object serves as the provider of cards and, below, of jettons; each field
    // sees it through its own type.
    nodes.CardsResourceProvider = &userData;
    nodes.ConesData = &userData.ConesData();
    nodes.JettonsResourceProvider = &userData;
    nodes.Parameters = &ctx_.Parent().Records().SpecificConfigContainer().Parameters;
    // Compares the stream's current value at each call, so a checker needs no subscription to
    // learn the state.
    nodes.IsEventReadyToPlay = [this] {
        return ctx_.Parent().Events().EventsService().EventStateUpdatedStream().Value() ==
               events::EventState::ReadyToPlay;
    };
    nodes.EventVisits = [this] { return ctx_.Parent().Events().EventsService().Visits(); };
}

// The order matters in two places: the blocker and the access provider are made before their
// pointers go into the nodes, and the activity service comes last, once the nodes are filled. The
// field, level, drag, camera, window, popup and portal services used here must already exist.
void TutorialModule::BindTutorial() {
    using platform::reactive::Unit;
    ui::UIProvider& uiProvider = ctx_.Parent().Interface().UIProvider();
    tutorialInputBlocker_ = std::make_unique<tutorial::TutorialInputBlocker>();
    tutorialUiAccessProvider_ = std::make_unique<tutorial::TutorialUiAccessProvider>(uiProvider);
    // A canvas of its own without graphics: it adds no hits and filters those of the interface and
    // the world UI while a step limits the input.
    if (platform::ui::Canvas* canvas = uiProvider.Canvas()) {
        platform::engine::GameObject& filter = canvas->Owner().CreateChild("TutorialInputFilter");
        filter.AddComponent<platform::ui::Canvas>();
        filter.AddComponent<tutorial::TutorialRaycaster>();
        // Only a weak reference is kept, because the canvas object owns its child and may go
        // first.
        inputFilter_ = filter.Weak();
    }
    // A reference to the field's own struct, so these assignments change what the field hands to
    // the tutorial's nodes, not a copy.
    tutorial::TutorialNodeServices& nodes = ctx_.Field().MutableTutorialNodeServices();
    nodes.Field = &ctx_.Field().Field();
    nodes.PathfindingInfoService = &ctx_.Field().PathfindingInfoService();
    nodes.ShaftLevelUpService = &ctx_.Level().ShaftLevelUpService();
    nodes.ShaftAutomationInfoCalculator = &ctx_.Field().ShaftAutomationInfoCalculator();
    nodes.EntityUiViewSpawner = &ctx_.EntityViews().EntityUiViewSpawner();
    nodes.EntityClickService = &ctx_.Portal().EntityClickService();
    nodes.EntityDragService = &ctx_.Drag().EntityDragService();
    nodes.CameraScroll = &ctx_.Camera().CameraScroll();
    nodes.UIProvider = &uiProvider;
    nodes.CardsConfig = &ctx_.Parent().Records().SpecificConfigContainer().Cards;
    nodes.TutorialInputBlocker = tutorialInputBlocker_.get();
    nodes.TutorialUiAccessProvider = tutorialUiAccessProvider_.get();
    // Each of the three helpers writes its own fields of the nodes, and none reads what another
    // has written.
    BindTutorialViews(nodes);
    BindTutorialGrants(nodes);
    BindProgressReads(nodes);
    // Streams announce that something changed and the callbacks tell the present state, as with
    // the popup streams and isAnyPopupOpen. AsUnitObservable drops the payload where only the
    // moment counts, so streams of different types fit the same kind of field.
    tutorial::TutorialActivityService::Sources sources;
    sources.beforeLevelUnload = ctx_.Balance().LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    sources.windowOpened = ctx_.Windows().WindowController().WindowsOpenStream();
    sources.beforeEventReload =
        ctx_.Parent().Reload().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    ui::UIBlockerService& blocker = ctx_.Parent().Interface().UIBlockerService();
    sources.uiBlockerUpdated = blocker.UpdateStream();
    // Holds the blocker by reference, so the blocker must outlive the activity service.
    sources.isUiBlocked = [&blocker] { return blocker.IsBlocked(); };
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    sources.popupShown = popups.PopupShowStream().AsUnitObservable();
    sources.popupHidden = popups.PopupHideStream().AsUnitObservable();
    sources.isAnyPopupOpen = [&popups] { return popups.IsAnyPopupOpen(); };
    sources.portalActivationActive = ctx_.Portal().PortalActivationLogic().IsActivationLogicActive();
    // The sources are moved in, so the local struct must not be used after this.
    tutorialActivityService_ = std::make_unique<tutorial::TutorialActivityService>(
        ctx_.Field().TutorialService(), std::move(sources));
}

}  // namespace tobrins::startup
