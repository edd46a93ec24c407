/*
 * Builds the scene's purchases: one manager over the store, a processor for each kind of product,
 * and the services and presenters that sit on top of them. BindPurchases is the entry. It makes
 * the screen blackout and the manager first, because each processor takes both together with the
 * application pause event, and calls BindPromotionsPurchases in the middle for the promotion
 * offers and the restore. Configs that a reload replaces are mostly read through lambdas at the
 * time of use. The reward presenter comes last, since it needs the shop processor and the VIP
 * service.
 */
#include "startup/roots/game/PurchasesModule.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "ads/INoAdsService.h"
#include "adventure/AdventurePremiumPassesConfig.h"

#include "analytics/AnalyticsController.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/PromotionsContentConvertService.h"
#include "balance/ScrollsInfoProvider.h"
#include "common/SecondTickerService.h"
#include "config/ConesConfig.h"
#include "events/EventServiceHelper.h"
#include "field/BarrelSpawner.h"
#include "field/LevelManager.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BonusRewardEvent.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "promotions/SpecialPromotionsController.h"
#include "promotions/UserPaymentCriteriaCalculateService.h"
#include "server/ConnectionChecker.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/IAPConfig.h"
#include "shop/IAPRestoreService.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/PurchaseController.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/PurchasesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/buyabsent/BuyAbsentRubiesPopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/shop/PromotionsPurchasePresenter.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/shop/UIScreenBlackout.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup::game {

PurchasesModule::PurchasesModule(GameContext& ctx) : ctx_(ctx) {}

PurchasesModule::~PurchasesModule() = default;

shop::IScreenBlackout& PurchasesModule::ScreenBlackout() const {
    return SceneService(blackout_, "UIScreenBlackout");
}

// Follows the manager and the blackout through their pointers, so BindPurchases calls it after
// making both. The showInfo argument may be a temporary built for the call; the restore service
// therefore gets it by assignment and not as a reference.
void PurchasesModule::BindPromotionsPurchases(
    const std::function<void(const std::string&, const std::string&)>& showInfo) {
    RecordsModule& records = ctx_.Parent().Records();
    state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    PromotionsModule& promotions = ctx_.Promotions();
    shop::PromotionsPurchaseProcessor::Services services;
    services.Configs = &configs;
    services.Segmentation = &promotions.PromotionSegmentationController();
    services.ContentConvert = &promotions.PromotionsContentConvertService();
    services.MegaPromotions = &promotions.MegaPromotionsController();
    // The purchase is marked in the controller that owns the promotion: this callback serves the
    // standard ones, the next one the special ones. Both look the controller up when a purchase is
    // paid.
    services.SetPromotionBought = [&promotions](const std::string& id) {
        promotions.PromotionsController().SetPromotionBought(id);
    };
    services.SetSpecialPromotionBought = [&promotions](const std::string& id) {
        promotions.SpecialPromotionsController().SetPromotionBought(id);
    };
    // The chest is granted with the promotion as its source, which keeps it apart from chests that
    // come from elsewhere.
    services.OpenChest = [this](const std::string& chestId) {
        return ctx_.Drag().ChestService().Grant(chestId, common::ChestSource::Promotion, std::nullopt);
    };
    services.Giver = &ctx_.Balance().ResourceGiver();
    services.Gems = &records.IHardResourceProvider();
    services.Crystals = &records.GlobalUserDataContainer();
    // The spelled-out reference type matters. With a deduced return type the lambda would return a
    // copy of the container, and cards added to that copy would never reach the record.
    services.Cards = [&records]() -> userdata::CardContainer& {
        return records.UserDataContainer().CardContainer();
    };
    services.RandomCardId = [this](common::RarityType rarity) {
        return ctx_.Field().CardInfoProvider().GetRandomCardId(rarity);
    };
    services.TypedScrolls = [this](const platform::numeric::BigInteger& scrolls) {
        // Flattens the provider's split of the scrolls into a plain list of type and amount, in
        // the order in which the provider yields them.
        std::vector<std::pair<common::RareItemType, platform::numeric::BigInteger>> typed;
        for (const auto& [type, amount] : ctx_.Balance().ScrollsInfoProvider().GetTypedScrolls(scrolls)) {
            typed.emplace_back(type, amount);
        }
        return typed;
    };
    services.FreeTimeAcceleration = &ctx_.Balance().FreeTimeAccelerationInfo();
    services.NoAds = &ctx_.Level().INoAdsService();
    services.DailyRewards = &ctx_.Rewards().DailyRewardsService();
    services.SpawnBarrel = [this](bool dynamite, std::int64_t level) {
        // The level arrives as 64 bits and the spawner takes 32, so it is limited before the cast,
        // which could otherwise change the number. A level of 3,000,000,000 becomes 2,147,483,647,
        // and -5 becomes 0.
        const auto clamped = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(level, 0, std::numeric_limits<std::int32_t>::max()));
        field::BarrelSpawner& barrels = ctx_.Balance().BarrelSpawner();
        // The spawner's own answer is handed back, so the processor learns whether a barrel was
        // really spawned.
        return dynamite ? barrels.TrySpawnDynamiteBarrel(clamped) : barrels.TrySpawnWorkerBarrel(clamped);
    };
    services.OfferToBuyGems = OfferToBuyGemsHook();
    services.OpenShopAtGems = OpenShopAtGemsHook();
    // The processor and its presenter need each other. The presenter takes the processor in its
    // constructor, so the processor is built first and reaches the presenter through this lambda,
    // which must not be called until the presenter below exists.
    services.ConfirmGemPurchase = [this](const promotions::PromotionViewData& data) {
        return PromotionsPurchasePresenter().ConfirmGemPurchase(data);
    };
    promotionsPurchaseProcessor_ = std::make_unique<shop::PromotionsPurchaseProcessor>(
        *pruvoIapManager_, ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause(), *blackout_,
        std::move(services));
    promotionsPurchasePresenter_ = std::make_unique<ui::shop::PromotionsPurchasePresenter>(
        *promotionsPurchaseProcessor_, ctx_.Popups().PopupController(), ctx_.Windows().WindowController(),
        ctx_.Drag().RewardViewCreator(), ctx_.Drag().ChestService());

    // A restore gives back the non-consumable offer the store says the player owns.
    shop::IAPRestoreService::Services restore;
    // Looked up at each call, so a config loaded later is found. The raw pointer does not keep the
    // config alive, and it is null when no config has been loaded.
    restore.Catalogue = [this] {
        return static_cast<const shop::IAPConfig*>(
            ctx_.Parent().Content().GlobalAppConfigsContainer().IAP().get());
    };
    restore.Promotions = &configs;
    restore.Record = &records.GlobalUserDataContainer().IAPData();
    // The restore service does not know the manager; it passes its mapping and a callback, and the
    // manager does the talking to the store.
    restore.RestoreFromStore = [this](const shop::IAPRestoreService::Mapping& mapping,
                                      shop::IAPRestoreService::RestoreCallback callback) {
        pruvoIapManager_->Restore(mapping, std::move(callback));
    };
    // A restored offer is paid by the same processor as a bought one, so the goods are handed out
    // by one piece of code in both cases.
    restore.Pay = [this](shop::PurchaseInfo info) {
        return promotionsPurchaseProcessor_->ProcessPurchase(std::move(info));
    };
    // Writes the global record, which also holds the purchase data the service was given above.
    restore.ForceSaveGlobal = [this] { ctx_.Parent().Records().GlobalUserDataContainer().ForceSave(); };
    restore.Analytics = &analytics::AnalyticsController::Instance();
    restore.ShowInfo = showInfo;
    iapRestoreService_ = std::make_unique<shop::IAPRestoreService>(std::move(restore));
}

std::function<platform::task::Task<bool>(platform::numeric::BigInteger)>
PurchasesModule::OfferToBuyGemsHook() {
    // The missing amount is taken by value so that it lives in the coroutine itself; a reference
    // could outlive the caller's variable while the popup is open. The captured pointer belongs to
    // the lambda object and not to the coroutine, and it is read before the inner wait starts.
    return [this](platform::numeric::BigInteger missing) -> platform::task::Task<bool> {
        // The offer is kept by its own wait: it lives until the player answers.
        const auto offer = std::make_shared<ui::popup::buyabsent::BuyAbsentRubiesPopupController>(
            ctx_.Popups().PopupController());
        co_return co_await offer->OfferToBuyRubies(std::move(missing));
    };
}

std::function<platform::task::Task<>()> PurchasesModule::OpenShopAtGemsHook() {
    return [this]() -> platform::task::Task<> {
        // The popups that ask for missing resources are closed first, so that the shop is not
        // opened while one of them is still up.
        ctx_.Popups().PopupController().CloseAllOfType<ui::popup::buyabsent::BuyAbsentResourcesProvider>();
        co_await ui::popup::buyabsent::BuyAbsentRubiesPopupController::OpenShopAtGems(
            ctx_.Windows().WindowController(), ui::window::WindowSource::AbsentBuy);
    };
}

// Accessors called directly here, such as those of the promotions, rewards, drag and mining
// modules, need their modules bound already. Accessors inside lambdas are reached when the lambda
// runs. When moving a line from one group to the other, check what has been bound by then.
void PurchasesModule::BindPurchases() {
    RecordsModule& records = ctx_.Parent().Records();
    state::GlobalUserDataContainer& global = records.GlobalUserDataContainer();
    state::UserDataContainer& mode = records.UserDataContainer();
    const state::GlobalConfigContainer& globalConfigs = records.GlobalConfigContainer();
    analytics::AnalyticsController::Front& analytics = analytics::AnalyticsController::Instance();

    // Made before anything else because the manager and each processor are handed this one object.
    blackout_ = std::make_unique<ui::shop::UIScreenBlackout>(ctx_.EntityViews().UIBlackoutService());

    shop::PruvoIapManager::Services services;
    services.Store = &ctx_.Parent().Purchases().IAPManager();
    services.IAPData = &global.IAPData();
    services.Statistics = &global.Statistics();
    services.Connection = &ctx_.Parent().GameServer().ConnectionChecker();
    // A plain pointer: this module keeps the ownership, so the blackout has to outlive the
    // manager.
    services.Blackout = blackout_.get();
    // One analytics object fills two roles, the purchase events here and the error reports on the
    // next line.
    services.Analytics = &analytics;
    services.Errors = &analytics;
    services.IsReloading = [this] { return ctx_.Parent().Reload().ReloadService().IsReloading(); };
    services.IsEventEndedOrNotExists = [this](const std::string& eventId) {
        return ctx_.Level().EventServiceHelper().IsEventEndedOrNotExists(eventId);
    };
    services.AllGems = [this] { return ctx_.Field().GemsInfoProvider().AllGems(); };
    // The mode's promotion contents, read at each call: a reload replaces them.
    services.PromotionPrice = [this](const std::string& offerId) -> std::optional<float> {
        // A plain search by offer id, not by the key of the map. The first match in the map's
        // order decides, so if two contents share an offer id, the later one is not looked at. No
        // match gives an empty optional, which stays distinct from a price of 0.
        for (const auto& [id, content] : ctx_.Parent().Records().SpecificConfigContainer().PromotionContent) {
            if (content.OfferId == offerId) {
                return content.Price;
            }
        }
        return std::nullopt;
    };
    services.PromotionOfferIds = [this] {
        // One entry for each content, without removing repeats: two contents that share an offer
        // id put it in the list twice.
        std::vector<std::string> offerIds;
        for (const auto& [id, content] : ctx_.Parent().Records().SpecificConfigContainer().PromotionContent) {
            offerIds.push_back(content.OfferId);
        }
        return offerIds;
    };
    services.ConesPremiums = &globalConfigs.ConesPremiumConfig();
    // The player's line is taken from the cones record at each call, so a change of line is seen
    // without building the manager again.
    services.IsConesLogicWithPremium = [&globalConfigs, &mode] {
        return globalConfigs.ConesConfig().IsLogicWithPremium(mode.ConesData().ReadOnly().Line().Line);
    };
    services.ShowNoInternet = [this] {
        // The popup layer may give no controller; the lambda then shows nothing and simply
        // returns.
        if (auto popup = ctx_.Popups()
                             .PopupController()
                             .CreateController<ui::popup::commonpopups::NoInternetPopupController>()) {
            popup->Show();
        }
    };
    // The payout and its success record are on disk (or in the save journal, which the next start
    // writes) before the purchase is confirmed to the store.
    services.ForceSaveAll = [this] {
        // Both saves have to come before the list of unwritten records is read, because that list
        // is what tells whether they succeeded.
        RecordsModule& saved = ctx_.Parent().Records();
        saved.GlobalUserDataContainer().ForceSave();
        saved.UserDataContainer().ForceSave();
        for (const userdata::UserDataSaver::WriteFailure& failure :
             ctx_.Parent().Platform().UserDataSaver().UnwrittenRecords()) {
            // A failed write still counts as kept if it is in the journal. Two failures that are
            // both in the journal give true; if one of them is not, the result is false and the
            // loop ends there. The loop does not ask which record failed, so any entry outside the
            // journal is enough.
            if (!failure.inJournal) {
                return false;
            }
        }
        return true;
    };
    // The services are moved into the manager here, so the local must not be read after this line.
    pruvoIapManager_ = std::make_unique<shop::PruvoIapManager>(std::move(services));
    // Needs the manager, as the stream of successful transactions comes from it; the transaction's
    // string is dropped, since the event alone matters. Level starts and the seconds are further
    // occasions to recalculate, and the number of days after a payment is read from the configs at
    // each call.
    userPaymentCriteriaCalculateService_ = std::make_unique<promotions::UserPaymentCriteriaCalculateService>(
        ctx_.Parent().Records().GlobalUserDataContainer(),
        [this] { return ctx_.Parent().Records().SpecificConfigContainer().Parameters.DaysAfterPayment; },
        promotions::UserPaymentCriteriaCalculateService::Streams{
            pruvoIapManager_->AddSuccessTransactionStream().Select(
                [](const std::string&) { return platform::reactive::Unit{}; }),
            ctx_.Balance().LevelManager().LevelStartStream(),
            ctx_.Parent().Platform().SecondTickerService().SecondPassedStream()});

    // An info popup with one button, not awaited.
    const auto showInfo = [this](const std::string& textKey, const std::string& titleKey) {
        // With no controller to show, the message is dropped without an error.
        if (auto info = ctx_.Popups()
                            .PopupController()
                            .CreateController<ui::popup::commonpopups::InfoPopupController>()) {
            // The coroutine takes its data as parameters and captures nothing. The lambda is a
            // temporary that is destroyed at the end of this statement, while the popup may still
            // be open; captures would go with it, but parameters live in the coroutine. This also
            // keeps the popup's controller alive until the wait ends.
            [](std::shared_ptr<ui::popup::commonpopups::InfoPopupController> shown, std::string text,
               std::string title) -> platform::task::Task<> {
                co_await shown->Show(std::move(text), std::move(title));
            }(std::move(info), textKey, titleKey)
                                         .Forget();
        }
    };
    shop::PruvoIapManager& manager = *pruvoIapManager_;
    platform::reactive::Event<bool>& pause =
        ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause();
    meta::rewards::ResourceGiver& giver = ctx_.Balance().ResourceGiver();
    // Unlike the shop processor after it, this one is given no resource giver, just the manager,
    // the pause event and the blackout.
    jettonsShopPurchaseProcessor_ =
        std::make_unique<shop::JettonsShopPurchaseProcessor>(manager, pause, *blackout_);
    shopPurchaseProcessor_ = std::make_unique<shop::ShopPurchaseProcessor>(
        manager, pause, *blackout_, ctx_.Field().GemsInfoProvider(), giver);
    // Placed after the manager and the blackout, which it dereferences.
    BindPromotionsPurchases(showInfo);
    // Held as a shared pointer in the module because the subscription processor is given the
    // config by dereference. The plans in use therefore stay alive even if the container moves on
    // to another config.
    subscriptionPlans_ = ctx_.Parent().Content().GlobalAppConfigsContainer().IAP();
    if (subscriptionPlans_ == nullptr) {
        platform::log::Logger::Error("Purchases> No IAP config is loaded; no subscription plan is offered");
        // An empty config takes the place of the missing one, so the dereference below is valid.
        // Binding then goes on and the other kinds of purchase still work.
        subscriptionPlans_ = std::make_shared<const shop::IAPConfig>();
    }
    // Takes the store layer directly in addition to the manager, and hears of automatic renewals
    // through the manager's stream.
    subscriptionPurchaseProcessor_ = std::make_unique<shop::SubscriptionPurchaseProcessor>(
        manager, pause, *blackout_, ctx_.Parent().Purchases().IAPManager(), *subscriptionPlans_,
        global.IAPData(), manager.AutoRenewSuccessStream());
    // The VIP subscription: its plans, bought through the store layer, take the ads away for their
    // period and renew their daily rewards.
    shop::VIPSubscriptionService::Services vip;
    // The processor has to exist by now, because its raw pointer is stored; the module keeps the
    // ownership.
    vip.Processor = subscriptionPurchaseProcessor_.get();
    vip.Record = &ctx_.Parent().Records().GlobalUserDataContainer().VIPSubscribtionData();
    vip.PromotionParameters = &ctx_.Parent().Records().SpecificConfigContainer();
    // The segmentation comes from the promotion engine, which must therefore be bound before the
    // purchases.
    vip.Segmentation = &ctx_.Promotions().PromotionSegmentationController();
    vip.NoAds = &ctx_.Level().INoAdsService();
    vip.DailyRewards = &ctx_.Rewards().DailyRewardsService();
    vip.Analytics = &analytics::AnalyticsController::Instance();
    vip.Connection = &ctx_.Parent().GameServer().ConnectionChecker();
    vip.SecondPassed = ctx_.Parent().Platform().SecondTickerService().SecondPassedStream();
    vip.ApplicationPause = &ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause();
    // The lower bound is included and the upper one is not: 1 and 4 give 1, 2 or 3.
    vip.RandomRange = [](std::int32_t minInclusive, std::int32_t maxExclusive) {
        return platform::device::RandomSource::Current().NextInt(minInclusive, maxExclusive);
    };
    vip.ShowInfoPopup = showInfo;
    vip.ForceSaveGlobal = [this] { ctx_.Parent().Records().GlobalUserDataContainer().ForceSave(); };
    vipSubscriptionService_ = std::make_unique<shop::VIPSubscriptionService>(std::move(vip));
    // Gets the resource giver at construction, together with the premium config and the mode's
    // cones record, so it has what it needs to pay out by itself.
    conesPremiumPurchaseProcessor_ = std::make_unique<shop::ConesPremiumPurchaseProcessor>(
        manager, pause, *blackout_, globalConfigs.ConesPremiumConfig(), mode.ConesData(), giver);
    piggyBankPurchaseProcessor_ =
        std::make_unique<shop::PiggyBankPurchaseProcessor>(manager, pause, *blackout_);
    // Built without anyone to pay the goods: the chain controller is made after the purchases and
    // becomes this processor's payer then. The multi-content processor further down is completed
    // in the same way.
    chainPromotionPurchaseProcessor_ =
        std::make_unique<shop::ChainPromotionPurchaseProcessor>(manager, pause, *blackout_);
    delayedRewardsPromotionPurchaseProcessor_ =
        std::make_unique<shop::DelayedRewardsPromotionPurchaseProcessor>(manager, pause, *blackout_);
    rubyPromotionPurchaseProcessor_ =
        std::make_unique<shop::RubyPromotionPurchaseProcessor>(manager, pause, *blackout_);
    multiContentPromotionPurchaseProcessor_ =
        std::make_unique<shop::MultiContentPromotionPurchaseProcessor>(manager, pause, *blackout_);
    adventurePurchaseProcessor_ =
        std::make_unique<shop::AdventurePurchaseProcessor>(manager, pause, *blackout_);
    // A pass no premium passes config knows stays unconfirmed at the store, which delivers it again
    // after a config update; a known one is noted in the adventure's record, so that a pass paid
    // outside the mode, or just before a quit, is applied at the next visit. The config is read at
    // each purchase: a reload replaces it.
    adventurePurchaseProcessor_->SetPassCheck([&globalConfigs](const std::string& productId) {
        // The query gives null for a product id that the config does not hold, and that null is
        // what turns into a refusal here.
        return globalConfigs.AdventurePremiumPassesConfig().Query(std::string_view(productId)) != nullptr;
    });
    // Set together with the check above, before the binding ends, so that a known pass has a
    // record to be noted in from the start.
    adventurePurchaseProcessor_->SetPendingPasses(&records.IAdventureProgressProvider());

    shop::PurchaseController::Services purchases;
    purchases.Giver = &giver;
    purchases.Taker = &ctx_.Balance().ResourceTaker();
    // The crystals are kept in the global record, so they are shared between the modes, while the
    // shop config below is the mode's own.
    purchases.Crystals = &global;
    purchases.Chests = &ctx_.Drag().ChestService();
    purchases.ChestContent = &ctx_.Mining().ChestContentInfoService();
    purchases.TimeAcceleration = &ctx_.Field().TimeAccelerationService();
    purchases.FreeTimeAcceleration = &ctx_.Balance().FreeTimeAccelerationInfo();
    // Calling this takes a free chest out of the queue, so it is a callback to be run at the
    // moment of use and not a value read here.
    purchases.DequeueFreeChest = [this] { return ctx_.Mining().FreeChestInfo().DequeueFreeChest(); };
    // Points at the shop config inside the mode's container rather than at a copy, so values that
    // a reload writes into the same container are seen without binding again.
    purchases.Shop = &records.SpecificConfigContainer().Shop;
    purchases.ShopPromotions = &globalConfigs.ShopPromotionsConfig();
    purchaseController_ = std::make_unique<shop::PurchaseController>(std::move(purchases));

    // The reward views are set by the reward system's start; the presenter reads them when it shows.
    purchaseRewardPresenter_ = std::make_unique<ui::shop::PurchaseRewardPresenter>(
        *shopPurchaseProcessor_, ctx_.Rewards().RewardSystem(), ctx_.Drag().RewardViewCreator(),
        vipSubscriptionService_.get());
}

}  // namespace tobrins::startup::game
