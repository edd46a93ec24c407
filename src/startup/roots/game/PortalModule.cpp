/*
 * Builds and owns the scene's services for taps on entities, the portal sequence, the vudovorav
 * run and the sounds, out of parts that other modules offer through GameContext.
 * BindTapsPortalAndSound makes them in dependency order, and later ones take earlier ones through
 * this module's own accessors. Clicks go from the click service to the action service; the portal
 * popup hands its portal to the activation logic, which is given the payment, the level callbacks
 * and the vudovorav service. Much is passed as lambdas over this, so the module has to outlive the
 * callbacks it gives out.
 */
#include "startup/roots/game/PortalModule.h"

#include "ads/NotificationPermissionManager.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "common/ChestSource.h"
#include "common/Constants.h"
#include "field/EntityStateChanged.h"
#include "field/LevelManager.h"
#include "field/ShaftLevelUpService.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/unlock/PortalPayment.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsService.h"
#include "field/view/PlatformSpawner.h"
#include "meta/rateus/RateUsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/task/Task.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/game/RateUsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/activation/EntityTapPopups.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "userdata/IAbTestsDataProvider.h"
#include "vudovorav/VudovoravRunLevel.h"
#include "vudovorav/VudovoravSceneTemplates.h"
#include "vudovorav/VudovoravService.h"
#include "vudovorav/view/VudovoravSceneDressing.h"
#include "vudovorav/view/VudovoravScreens.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tobrins::startup {

PortalModule::PortalModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted here because the header only forward-declares the services, and unique_ptr needs their
// full types to delete them. Members go in reverse order of declaration: the sound emitter first,
// the rate-us service last.
PortalModule::~PortalModule() = default;

ads::NotificationPermissionManager& PortalModule::NotificationManager() const {
    return ctx_.Notifications().NotificationPermissionManager();
}

// The screens are made before the service because the service is given them by dereference. The
// header declares them in the same order, so the service is also destroyed before its screens.
void PortalModule::BindVudovorav() {
    // The drive's scene, loaded over this one for each run: the physics world, the camera and the
    // level builder with its templates and their pictures, which the run's level is built from.
    ctx_.Owner().GetScene().Manager().RegisterScene(
        std::string(common::Constants::SceneId::VudovoravName), [](platform::engine::Scene& scene) {
            // The scene is created first and the result is then dressed. The lambda captures
            // nothing, so this builder does not depend on the module's lifetime.
            vudovorav::view::DressVudovoravScene(vudovorav::CreateVudovoravScene(scene));
        });
    vudovoravScreens_ = std::make_unique<vudovorav::view::VudovoravScreens>(ctx_.Windows().WindowController(),
                                                                            ctx_.Popups().PopupController());
    // The fields are filled by position, so their order must match Services. The config comes as a
    // function and is looked up on each call, while the A/B data and the saved records are fetched
    // once, here. The last two callbacks look up the platform spawner and the scene manager when
    // they run.
    vudovoravService_ = std::make_unique<vudovorav::VudovoravService>(vudovorav::VudovoravService::Services{
        [this]() -> const config::VudovoravConfig& {
            return ctx_.Parent().Records().GlobalConfigContainer().VudovoravConfig();
        },
        ctx_.Parent().Records().IAbTestsDataProvider().AbTestData(),
        ctx_.Parent().Records().UserDataContainer().Persistent(), ctx_.Owner().GetScene().Manager(),
        *vudovoravScreens_, [this] { ctx_.EntityViews().PlatformSpawner().DestroyPlatform(); },
        [this]() -> std::unique_ptr<vudovorav::IVudovoravLevel> {
            // Each call makes a new run level and passes its ownership to the caller.
            return std::make_unique<vudovorav::VudovoravRunLevel>(ctx_.Owner().GetScene().Manager());
        }});
}

// The order of the steps is a rule: the activation logic reads RateUsService(), VudovoravService()
// and the payment as constructor arguments, the action service reads the click stream, and the
// sounds read the portal's activation stream. Moving a step above one it reads from would ask for
// a service that is not built yet.
void PortalModule::BindTapsPortalAndSound() {
    rateUsService_ = RateUsModule::Build(ctx_);
    BindVudovorav();
    entityClickService_ = std::make_unique<field::view::EntityClickService>(
        ctx_.Camera().InputEventsService().EntityEvents(), ctx_.Camera().InputEntityProvider());

    // Both callbacks look the level manager up when they are called, and StartNextLevel's result
    // is passed back to the activation logic.
    const ui::popup::portal::PortalActivationLogic::Levels levels{
        [this] { return ctx_.Balance().LevelManager().StartNextLevel(); },
        [this] { ctx_.Balance().LevelManager().UnloadLevel(); }};
    const ui::popup::portal::PortalActivationLogic::Records portalRecords{
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().UserDataContainer().Level()};
    // The portal's chest is paid and shown by the chest service of the interface when the scene has
    // it.
    auto* chests = dynamic_cast<ui::rewards::ChestService*>(&ctx_.Drag().ChestService());
    // Both functions stay empty when the cast below gives null. Calling an empty std::function
    // throws, so emptiness is how the payment and the activation logic can tell that there is no
    // chest service to use.
    std::function<meta::chests::ChestOpenData(const std::string&)> payChest;
    std::function<platform::task::Task<>(meta::chests::ChestOpenData)> showChest;
    if (chests != nullptr) {
        // The raw pointer is copied into the lambda and owns nothing, so the chest service must
        // outlive the payment that keeps this callback.
        payChest = [chests](const std::string& chestId) {
            return chests->Grant(chestId, common::ChestSource::Portal, std::nullopt);
        };
        // The opened chest is taken by value and moved on, and the task is returned, so the caller
        // can wait for the showing to end.
        showChest = [chests](meta::chests::ChestOpenData chest) {
            return chests->ShowOpenedChest(std::move(chest));
        };
    }
    // The global user data container is passed three times, once among the records and twice among
    // the services; the position decides the role, so swapping arguments here changes the meaning.
    portalPayment_ = std::make_unique<field::unlock::PortalPayment>(
        field::unlock::PortalPayment::Records{ctx_.Parent().Records().UserDataContainer().Persistent(),
                                              ctx_.Parent().Records().UserDataContainer(),
                                              ctx_.Parent().Records().GlobalUserDataContainer()},
        field::unlock::PortalPayment::Services{
            std::move(payChest), ctx_.Parent().Records().GlobalUserDataContainer(),
            ctx_.Parent().Records().GlobalUserDataContainer(),
            ctx_.Parent().Records().ICardsResourceProvider(), ctx_.Parent().Records().GlobalConfigContainer(),
            ctx_.Balance().ResourceGiver(), ctx_.Field().PortalRewardsService()});
    // Needs the payment to exist already. The payment is declared before the activation logic in
    // the header, so it is also destroyed after it.
    ui::popup::portal::PortalActivationLogic::Rewards portalRewards{*portalPayment_, std::move(showChest),
                                                                    &ctx_.Drag().RewardViewCreator()};
    // The logic switches taps on and off through the small lambda instead of holding the click
    // service itself.
    portalActivationLogic_ = std::make_unique<ui::popup::portal::PortalActivationLogic>(
        &ctx_.EntityViews().EntityWorldViewSpawner(), levels, ctx_.Field().Field(),
        [this](bool enabled) { EntityClickService().SetIsEnabled(enabled); }, portalRecords,
        ctx_.Popups().PopupController(), &ctx_.EntityViews().UIBlackoutService(), RateUsService(),
        NotificationManager(), std::move(portalRewards), VudovoravService(), ctx_.Camera().FindWorldCamera());
    // One flag for the portal popups of this scene's popup manager: one up at a time.
    auto portalPopupShown = std::make_shared<bool>(false);
    // The factory function runs for each popup it is asked for, so the services in it are looked
    // up at that time. The flag is captured by shared pointer: every controller made here gets the
    // same bool, and it lives until its last holder is gone.
    ctx_.Popups().FindPopupControllerFactory()->Register<ui::popup::portal::PortalOpenPopupController>(
        [this, portalPopupShown] {
            return std::make_shared<ui::popup::portal::PortalOpenPopupController>(
                ui::popup::portal::PortalOpenPopupController::Services{
                    ctx_.Popups().PopupController(), ctx_.Parent().Records().UserDataContainer().Persistent(),
                    ctx_.Parent().Records().UserDataContainer().Level(),
                    ctx_.Parent().Records().SpecificConfigContainer().Chests,
                    ctx_.Balance().ShaftBonusLevelFormulaInfo(), ctx_.Field().PortalRewardsService(),
                    VudovoravService(), [this] { return ctx_.Balance().LevelManager().NextLevelIndex(); },
                    [this](const std::shared_ptr<field::Portal>& portal) {
                        // The popup only reports the chosen portal; the sequence that follows
                        // belongs to the activation logic.
                        PortalActivationLogic().OnPortalActivation(portal);
                    },
                    [this](bool isSurprise) {
                        // The views are asked for at call time and may be null; the popup then
                        // gets an empty template instead of a portal model.
                        const auto views = ctx_.Parent().Content().AddressablesService().EntityWorldView();
                        if (views == nullptr) {
                            return platform::engine::ViewTemplate();
                        }
                        // The surprise look needs both conditions. With isSurprise true and an
                        // empty PortalSurprise the plain Portal is used, as it is whenever
                        // isSurprise is false.
                        const field::view::EntityViewTemplate& portal =
                            isSurprise && !views->PortalSurprise.IsEmpty() ? views->PortalSurprise
                                                                           : views->Portal;
                        return ui::popup::portal::PortalOpenPopupProvider::PortalModelOf(
                            portal.Key, portal.SpriteFor(common::VisualState::ReadyForActivation, {}));
                    },
                    [this](const std::string& chestId) {
                        ui::popup::chestinfo::MainChestInfoPopupController::StartForEventRewards(
                            ctx_.Popups().PopupController(), chestId);
                    },
                    portalPopupShown});
        });

    // Takes the click stream of the service built above, so that service must come first.
    onEntityClickedActionService_ = std::make_unique<field::taps::OnEntityClickedActionService>(
        EntityClickService().EntityClickStream(), ctx_.Parent().Records().IKeyResourceProvider(),
        ctx_.Parent().Records().ICrownResourceProvider(), ctx_.Parent().Records().ICrystalResourceProvider(),
        ctx_.Field().Field(), ctx_.Drag().ChestService(), ctx_.Drag().ResourceEmitterSender(),
        ctx_.Mining().IActivationRequestService(),
        ui::popup::activation::EntityTapPopups(ctx_.Popups().PopupController()),
        ctx_.Balance().ResourceGiver(),
        field::taps::OnEntityClickedActionService::Records{
            ctx_.Parent().Records().UserDataContainer().Persistent(),
            ctx_.Parent().Records().UserDataContainer().MysteryBarrelData()},
        ctx_.Mining().MysteryBarrelSpawner(), ctx_.Drag().ConesRewardLineInfoProvider(),
        ctx_.Drag().PiggyBankService());

    // Filled by position. The streams are taken once, here, while the two closing lambdas are
    // asked anew each time. Without a game HUD the back-to-game source is nullopt, so the emitter
    // can be built in a scene that has none.
    ui::sound::AudioVibroEmitter::Sources sounds{
        ctx_.Popups().PopupController().PopupShowViewTypeStream(),
        ctx_.Popups().PopupController().BeforePopupHideViewTypeStream(),
        ctx_.Windows().WindowController().BeforeClosableWindowOpenStream(),
        ctx_.Windows().WindowController().BeforeWindowsCloseStream(),
        ctx_.Windows().FindGameHudInterface() != nullptr
            ? std::optional<platform::reactive::Observable<platform::reactive::Unit>>(
                  ctx_.Windows().FindGameHudInterface()->BackToGameClicked())
            : std::nullopt,
        ctx_.EntityViews().EntityWorldViewSpawner().ViewAddStream(),
        ctx_.EntityViews().EntityWorldViewSpawner().BeforeViewRemoveStream(),
        ctx_.Field().EntityStateChanged().EntityChangeStream(),
        ctx_.Level().ShaftLevelUpService().ShaftLevelUpStream(),
        PortalActivationLogic().PortalActivatedStream(),
        ctx_.Balance().LevelManager().IsLevelLoaded(),
        [this] { return ctx_.Windows().WindowController().IsOnlyNotClosableWindowsOpened(); },
        [this] { return ctx_.Parent().Content().AddressablesService().CurrentEventType(); }};
    audioVibroEmitter_ = std::make_unique<ui::sound::AudioVibroEmitter>(
        std::move(sounds), ctx_.Parent().Interface().VibrationController());
}

}  // namespace tobrins::startup
