/*
 * Builds the scene's promotion engine in one pass and joins its parts through streams and
 * callbacks. Events from the levels, zones, mining, popups, ads and ticker go into the start event
 * handler, which turns them into two trigger streams: one feeds the standard and the special
 * controller, the other the mega controller. The mega controller also hears when a standard or
 * special promotion closes, and the view service opens its popup. The order of construction
 * matters, because later parts take references to earlier ones or subscribe to their streams. What
 * may change during play is mostly reached through lambdas, which read it when called.
 */
#include "startup/roots/game/PromotionsModule.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/CampaignsService.h"
#include "ads/INoAdsService.h"
#include "balance/BalanceVersionDataExtensions.h"
#include "balance/PromotionsContentConvertService.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/SecondTickerService.h"
#include "events/EventsService.h"
#include "field/FieldModeConfigs.h"
#include "field/LevelManager.h"
#include "field/MiningService.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateInabilitySource.h"
#include "field/ZoneData.h"
#include "field/ZonesService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/SpecialPromotionsController.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/MegaPromotionPopupController.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/window/WindowController.h"

namespace tobrins::startup::game {

namespace {

using platform::reactive::Observable;
using platform::reactive::Unit;

}  // namespace

PromotionsModule::PromotionsModule(GameContext& ctx) : ctx_(ctx) {}

PromotionsModule::~PromotionsModule() = default;

void PromotionsModule::BindPromotions() {
    // These locals are references to objects owned elsewhere. A lambda below that captures one by
    // reference is bound to the object itself, so it can still be called after this method has
    // returned, for as long as that object lives.
    RecordsModule& records = ctx_.Parent().Records();
    state::GlobalUserDataContainer& global = records.GlobalUserDataContainer();
    state::UserDataContainer& mode = records.UserDataContainer();
    const state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    common::SecondTickerService& ticker = ctx_.Parent().Platform().SecondTickerService();
    field::LevelManager& levelManager = ctx_.Balance().LevelManager();
    const Observable<Unit> balanceVersionChanged =
        ctx_.Parent().Reload().ReloadService().AfterBalanceVersionChangedStream();

    // Read at each use: a balance change or a mode switch replaces what these answer.
    const auto campaignActive = [&records](const std::vector<std::string>& campaignsOrGroups) {
        std::string match;
        // The string argument is not read afterwards; the callers get just the yes or no.
        return records.CampaignsService().IsActive(campaignsOrGroups, match);
    };
    // The result is a string of its own, not a view into the record, so a caller can keep it and
    // compare it with the version after a later balance change.
    const auto balanceVersion = [&global] {
        return std::string(
            balance::BalanceVersionDataExtensions::GetCurrentBalance(global.BalanceVersionData().ReadOnly())
                .CurrentVersion);
    };

    // Comes first because the migration, the content conversion and the standard, special and mega
    // controllers below all take a reference to it.
    promotionSegmentationController_ = std::make_unique<promotions::PromotionSegmentationController>(
        mode.PromotionSegmentationData(), configs, [&records](const promotions::CriteriaArray& criteria) {
            return records.CriteriaInfo().AllCriteriaOk(criteria);
        });
    promotionsRuntimeMigrateService_ = std::make_unique<promotions::PromotionsRuntimeMigrateService>(
        mode.PromotionsData(), configs, *promotionSegmentationController_, campaignActive,
        promotions::PromotionsRuntimeMigrateService::Sources{
            balanceVersion,
            // Read at each use: a reload replaces the mode's configs.
            [&configs](const std::string& megaPromotionId) {
                // An id that the current mega promotions config does not hold answers false.
                return configs.MegaPromotions.contains(megaPromotionId);
            }});
    promotionsContentConvertService_ = std::make_unique<balance::PromotionsContentConvertService>(
        mode.PromotionsData(), configs.DailyRewardsCollection, ctx_.Balance().UniversalRewardFormulaInfo(),
        *promotionSegmentationController_);

    // This object has no public accessor. It is kept as a member because the start event handler
    // below is given a reference to it and needs it to stay alive.
    shaftAutomateInabilitySource_ = std::make_unique<field::ShaftAutomateInabilitySource>(
        ctx_.Field().Field(), configs.ShaftAutomateRequirements, ctx_.Field().ShaftAutomationInfoCalculator(),
        ctx_.Field().CardInfoProvider());
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    promotions::PromotionsStartEventHandler::Streams streams;
    streams.FirstEnter = levelManager.FirstEnterStream();
    // The portal is bound after the promotions; its stream is taken when the sources subscribe.
    streams.NewLevelShowed =
        Observable<std::int32_t>::Create([this](platform::reactive::Observer<std::int32_t> o) {
            return ctx_.Portal().PortalActivationLogic().NewLevelShowedStream().Subscribe(std::move(o));
        });
    // The handler works with plain zone numbers, so the zone data is reduced to its number here.
    streams.ZoneUnlocked = ctx_.Field().ZonesService().ZoneUnlocked().Select(
        [](const field::ZoneData& zone) { return zone.ZoneNumber; });
    streams.WorkerAssigned = ctx_.Mining().MiningService().WorkerAssignedStream().AsUnitObservable();
    // The filter has to stay in front of the mapping. The dynamic_cast lets through shaft
    // automation popups and drops other providers, a null one included, and this is what makes the
    // unchecked static_cast in the mapping valid. The handler receives the shaft type of the popup
    // that is about to hide.
    streams.ShaftAutomatePopupHiding =
        popups.BeforePopupHideStreamObject()
            .Where([](ui::popup::BasePopupProvider* provider) {
                return dynamic_cast<ui::popup::shaftautomation::ShaftAutomatePopupProvider*>(provider) !=
                       nullptr;
            })
            .Select([](ui::popup::BasePopupProvider* provider) {
                return static_cast<ui::popup::shaftautomation::ShaftAutomatePopupProvider*>(provider)
                    ->ShaftType();
            });
    streams.AdsDisabledPermanent = ctx_.Level().INoAdsService().AreAdsDisabledStream();
    // The gifts, which end their timers, are not part of the game yet.
    streams.SecondPassed = ticker.SecondPassedStream();
    promotions::PromotionsStartEventHandler::Sources sources;
    // A level is played once it is loaded and the portal's way to the next one has ended: the
    // offers that start by the clock do not break into the portal's rewards.
    sources.IsLevelLoaded = [this, &levelManager] {
        // Both halves are needed. With a level loaded but the portal's activation still running,
        // the answer is false until the activation ends; the portal is asked at call time because
        // it is bound after this module.
        return levelManager.IsLevelLoaded().Value() &&
               !ctx_.Portal().PortalActivationLogic().IsActivationLogicActive().Value();
    };
    sources.IsOnlyNotClosableWindowsOpened = [this] {
        return ctx_.Windows().WindowController().IsOnlyNotClosableWindowsOpened();
    };
    sources.IsTutorialActive = [this] { return ctx_.Field().TutorialService().IsActive(); };
    sources.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    sources.ShaftTypeOf = [](const field::Shaft& shaft) { return shaft.Type(); };
    // Takes the saved records it works on as one group and the inability source by reference. It
    // must exist before the controllers, whose trigger streams are taken from it below.
    promotionsStartEventHandler_ = std::make_unique<promotions::PromotionsStartEventHandler>(
        promotions::PromotionsStartEventHandler::Records{mode.PromotionsData(), mode.Persistent(),
                                                         global.FirstEnterData(), global.NoAdsData(),
                                                         global.VIPSubscribtionData()},
        *shaftAutomateInabilitySource_, std::move(streams), std::move(sources));

    promotions::PromotionsController::Sources standard;
    // The special controller below is given this same stream, so a trigger is offered to both
    // controllers; the mega controller listens to a separate one.
    standard.Triggers = promotionsStartEventHandler_->PromotionTriggersStream();
    standard.SecondPassed = ticker.SecondPassedStream();
    standard.AfterBalanceVersionChanged = balanceVersionChanged;
    // The standard controller decides when the saved promotions are brought in line with the
    // configs. The migration service is reached through the module at that moment, not stored in
    // the controller.
    standard.UpdateFromConfig = [this] { promotionsRuntimeMigrateService_->UpdateFromConfig(); };
    standard.CurrentLevel = [&mode] { return mode.Persistent().ReadOnly().Level(); };
    standard.CurrentZone = [this] { return ctx_.Field().ZonesService().Index(); };
    standard.CurrentBalanceVersion = balanceVersion;
    // Read from the parameters at each call, so the limit follows a config change without a
    // rebuild of the controller.
    standard.MaxActivatedPromotionsParents = [&configs] {
        return configs.Parameters.MaxActivatedPromotionsParents;
    };
    // The upper bound is excluded, so the result can index a list of that length: a count of 3
    // gives 0, 1 or 2.
    standard.RandomIndex = [](std::int32_t count) {
        return platform::device::RandomSource::Current().NextInt(0, count);
    };
    promotionsController_ = std::make_unique<promotions::PromotionsController>(
        campaignActive, configs, mode.PromotionsData(), *promotionSegmentationController_,
        std::move(standard));
    // Built after the standard controller because it listens to that controller's activations, and
    // once a second through the ticker.
    promotionDaysEventHandler_ = std::make_unique<promotions::PromotionDaysEventHandler>(
        promotionsController_->PromotionActivated(), ticker.SecondPassedStream(), mode.PromotionsData());

    promotions::SpecialPromotionsController::Sources special;
    special.Triggers = promotionsStartEventHandler_->PromotionTriggersStream();
    special.SecondPassed = ticker.SecondPassedStream();
    // The portal is looked up on subscription here too, since it does not exist yet while this
    // method runs. The level number is dropped; this controller is just told that a new level was
    // shown.
    special.NewLevelShowed = Observable<Unit>::Create([this](platform::reactive::Observer<Unit> o) {
        return ctx_.Portal().PortalActivationLogic().NewLevelShowedStream().AsUnitObservable().Subscribe(
            std::move(o));
    });
    special.LevelManagerInitialized = levelManager.ManagerInitializedStream();
    special.AfterBalanceVersionChanged = balanceVersionChanged;
    // Returns the wait itself, so the controller can hold back until the popups are closed. The
    // mega controller and its view service are given the same wait.
    special.AwaitAllPopupsClose = [&popups] { return popups.AwaitAllPopupsClose(); };
    special.CurrentBalanceVersion = balanceVersion;
    specialPromotionsController_ = std::make_unique<promotions::SpecialPromotionsController>(
        configs, mode.PromotionsData(), *promotionSegmentationController_, global, std::move(special));

    // Made ahead of the mega controller but used by the view service at the end, which takes it by
    // reference.
    megaPromotionsInfoProvider_ =
        std::make_unique<promotions::MegaPromotionsInfoProvider>(configs, mode.PromotionsData());
    promotions::MegaPromotionsController::Sources mega;
    mega.SecondPassed = ticker.SecondPassedStream();
    mega.Triggers = promotionsStartEventHandler_->MegaPromotionTriggersStream();
    // The two closing streams are why the mega controller comes after the standard and the special
    // one: both pointers are followed right here.
    mega.StandardPromotionClosed = promotionsController_->PromotionClosed();
    mega.SpecialPromotionClosed = specialPromotionsController_->SpecialPromotionClosed();
    mega.AfterBalanceVersionChanged = balanceVersionChanged;
    mega.AwaitAllPopupsClose = [&popups] { return popups.AwaitAllPopupsClose(); };
    mega.CurrentBalanceVersion = balanceVersion;
    // Asked at each call, as a reload can begin at any time after binding.
    mega.IsReloading = [this] { return ctx_.Parent().Reload().ReloadService().IsReloading(); };
    megaPromotionsController_ = std::make_unique<promotions::MegaPromotionsController>(
        configs, mode.PromotionsData(), *promotionSegmentationController_, std::move(mega));
    promotions::MegaPromotionsViewService::Sources megaView;
    // The value carried by the load stream is dropped; the view service needs the moment alone.
    megaView.LevelLoaded = levelManager.LevelLoadStream().AsUnitObservable();
    megaView.AwaitAllPopupsClose = [&popups] { return popups.AwaitAllPopupsClose(); };
    megaView.MegaPopupHiding = ui::popup::promotions::MegaPromotionPopupController::PopupHiding(popups);
    // The view service knows nothing of popups: it passes a mega promotion id, and this lambda
    // opens the popup for it. The line above gives it the matching signal for the popup's hiding.
    megaView.OpenPopup = [&popups](const std::string& megaPromotionId) {
        ui::popup::promotions::MegaPromotionPopupController::Open(popups, megaPromotionId);
    };
    // Last in the chain, as it holds references to both the mega controller and the info provider.
    megaPromotionsViewService_ = std::make_unique<promotions::MegaPromotionsViewService>(
        *megaPromotionsController_, configs, mode.PromotionsData(), *megaPromotionsInfoProvider_,
        std::move(megaView));
}

}  // namespace tobrins::startup::game
