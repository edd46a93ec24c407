/*
 * Builds the scene services that turn taps into actions, open portals, ask for a rating and play
 * sounds. BindTapsPortalAndSound makes them in dependency order: the rating, mini-game and
 * notification services, the click service, the portal logic that takes them, then the tap actions
 * and the sound emitter that work on streams of what was built before. Callbacks that capture the
 * context look services up when they run, so the context must outlive them. ReleaseServices drops
 * this group in the reverse order.
 */
#include "startup/roots/GameContext.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/NotificationPermissionManager.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "common/ChestSource.h"
#include "field/EntityStateChanged.h"
#include "field/LevelManager.h"
#include "field/ShaftLevelUpService.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsService.h"
#include "meta/minigames/VudovoravService.h"
#include "meta/rateus/RateUsService.h"
#include "platform/task/Task.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/activation/OnEntityClickedActionService.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/rateus/RateUsPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::startup {
namespace {

// The controller rides in the routine's frame until its popup is open.
platform::task::Task<std::optional<platform::reactive::Observable<meta::rateus::RateUsAction>>>
ShowRateUsPopupWith(std::shared_ptr<ui::popup::rateus::RateUsPopupController> controller) {
    if (controller == nullptr) {
        co_return std::nullopt;
    }
    auto answers = co_await controller->Show();
    // Show can finish with no popup in place. Its answers count only when Popup is set; otherwise
    // they are dropped and the caller gets the same empty optional as for a missing controller.
    if (controller->Popup() == nullptr) {
        co_return std::nullopt;
    }
    co_return answers;
}

}  // namespace

// The input, view, window, level and chest services must exist already, because their streams and
// references are fetched right away. Inside the method a field has to be assigned before its
// accessor is used, so the blocks cannot be swapped freely.
void GameContext::BindTapsPortalAndSound() {
    rateUsService_ = std::make_unique<meta::rateus::RateUsService>(
        [this] {
            // A controller is requested anew on each call. The coroutine is a plain function that
            // takes the pointer by value, so its frame does not depend on this lambda once it has
            // suspended.
            return ShowRateUsPopupWith(
                PopupController().CreateController<ui::popup::rateus::RateUsPopupController>());
        },
        Parent().IStatisticsDataProvider());
    vudovoravService_ = std::make_unique<meta::minigames::VudovoravService>();
    notificationManager_ = std::make_unique<ads::NotificationPermissionManager>();
    // The events come from the input service, so that service has to be released after this one.
    entityClickService_ = std::make_unique<field::view::EntityClickService>(
        InputEventsService().EntityEvents(), InputEntityProvider());

    const ui::popup::portal::PortalActivationLogic::Levels levels{
        [this] { return LevelManager().StartNextLevel(); }, [this] { LevelManager().UnloadLevel(); }};
    const ui::popup::portal::PortalActivationLogic::Records portalRecords{
        Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().Level(),
        Parent().UserDataContainer(), Parent().GlobalUserDataContainer()};
    // The portal's chest goes through the chest service of the interface when the scene has it.
    ui::popup::portal::PortalActivationLogic::Chests portalChests;
    // The cast gives null when the bound chest service is another implementation, and then neither
    // callback is set. The callbacks keep a raw pointer, so the chest service must outlive the
    // portal logic.
    if (auto* chests = dynamic_cast<ui::rewards::ChestService*>(&ChestService())) {
        portalChests.addResources = [chests](const std::string& chestId) {
            return chests->AddResources(chestId, common::ChestSource::Portal, std::nullopt);
        };
        portalChests.showOpenChestPopup = [chests](ui::popup::portal::PortalActivationLogic::ChestView view) {
            return chests->ShowOpenChestPopup(std::move(view));
        };
    }
    // The fields are filled by position. The global user data serves two neighbouring fields, so
    // neither is a duplicate to remove. portalChests is moved from here and must not be read
    // below.
    ui::popup::portal::PortalActivationLogic::Rewards portalRewards{std::move(portalChests),
                                                                    Parent().GlobalUserDataContainer(),
                                                                    Parent().GlobalUserDataContainer(),
                                                                    Parent().ICardsResourceProvider(),
                                                                    Parent().GlobalConfigContainer(),
                                                                    ResourceGiver(),
                                                                    PortalRewardsService(),
                                                                    &RewardViewCreator()};
    // The lambda lets the portal logic switch entity taps on and off. The spawner and the blackout
    // service go in by address, without ownership, and have to live longer than this object.
    portalActivationLogic_ = std::make_unique<ui::popup::portal::PortalActivationLogic>(
        &EntityWorldViewSpawner(), levels, Field(),
        [this](bool enabled) { EntityClickService().SetIsEnabled(enabled); }, portalRecords,
        PopupController(), &UIBlackoutService(), RateUsService(), NotificationManager(),
        std::move(portalRewards), VudovoravService(), worldCamera_);
    // One flag for the portal popups of this scene's popup manager: one up at a time.
    auto portalPopupShown = std::make_shared<bool>(false);
    // The creator runs when a controller is made, so records and configs are looked up then and
    // not at binding. Its copy of the shared pointer refers to the same bool, so a value set by
    // one controller is seen by the next, and the flag lives on after this method returns.
    popupControllerFactory_->Register<ui::popup::portal::PortalOpenPopupController>([this, portalPopupShown] {
        return std::make_shared<ui::popup::portal::PortalOpenPopupController>(
            ui::popup::portal::PortalOpenPopupController::Services{
                PopupController(), Parent().UserDataContainer().Persistent(),
                Parent().UserDataContainer().Level(), Parent().SpecificConfigContainer().Chests,
                ShaftBonusLevelFormulaInfo(), PortalRewardsService(), VudovoravService(),
                [this] { return LevelManager().NextLevelIndex(); },
                [this](const std::shared_ptr<field::Portal>& portal) {
                    PortalActivationLogic().OnPortalActivation(portal);
                },
                [this](bool isSurprise) {
                    const auto views = Parent().AddressablesService().EntityWorldView();
                    // Without view data the result is an empty template, returned before anything
                    // is read through the pointer.
                    if (views == nullptr) {
                        return platform::engine::ViewTemplate();
                    }
                    // The surprise look needs both the request and a template. With isSurprise
                    // true and PortalSurprise empty the plain Portal is taken; with isSurprise
                    // false PortalSurprise is not examined at all.
                    const field::view::EntityViewTemplate& portal =
                        isSurprise && !views->PortalSurprise.IsEmpty() ? views->PortalSurprise
                                                                       : views->Portal;
                    return ui::popup::portal::PortalOpenPopupProvider::PortalModelOf(
                        portal.Key, portal.SpriteFor(common::VisualState::ReadyForActivation, {}));
                },
                [this](const std::string& chestId) {
                    ui::popup::chestinfo::MainChestInfoPopupController::StartForEventRewards(
                        PopupController(), chestId);
                },
                portalPopupShown});
    });

    // Works on the click stream, so entityClickService_ has to be set above.
    onEntityClickedActionService_ = std::make_unique<ui::popup::activation::OnEntityClickedActionService>(
        EntityClickService().EntityClickStream(), Parent().IKeyResourceProvider(),
        Parent().ICrownResourceProvider(), Parent().ICrystalResourceProvider(), Field(), ChestService(),
        ResourceEmitterSender(), IActivationRequestService(), PopupController(), ResourceGiver(),
        ui::popup::activation::OnEntityClickedActionService::Records{
            Parent().UserDataContainer().Persistent(), Parent().UserDataContainer().MysteryBarrelData()},
        MysteryBarrelSpawner(), ConesRewardLineInfoProvider(), PiggyBankService());

    // The sources are matched by position, and several neighbours look alike, so keep their order.
    // With no HUD interface the back-to-game entry is nullopt and the other sources still work.
    // The last two are functions, not streams: they read the window state and the event type at
    // the moment of the call.
    ui::sound::AudioVibroEmitter::Sources sounds{
        PopupController().PopupShowViewTypeStream(),
        PopupController().BeforePopupHideViewTypeStream(),
        WindowController().BeforeClosableWindowOpenStream(),
        WindowController().BeforeWindowsCloseStream(),
        gameHudInterface_ != nullptr
            ? std::optional<platform::reactive::Observable<platform::reactive::Unit>>(
                  gameHudInterface_->BackToGameClicked())
            : std::nullopt,
        EntityWorldViewSpawner().ViewAddStream(),
        EntityWorldViewSpawner().BeforeViewRemoveStream(),
        EntityStateChanged().EntityChangeStream(),
        ShaftLevelUpService().ShaftLevelUpStream(),
        PortalActivationLogic().PortalActivatedStream(),
        LevelManager().IsLevelLoaded(),
        [this] { return WindowController().IsOnlyNotClosableWindowsOpened(); },
        [this] { return Parent().AddressablesService().CurrentEventType(); }};
    // Comes last because its sources include a stream of the portal logic built above.
    audioVibroEmitter_ =
        std::make_unique<ui::sound::AudioVibroEmitter>(std::move(sounds), Parent().VibrationController());
}

}  // namespace tobrins::startup
