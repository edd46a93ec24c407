// The money's analytics groups of the game scene: the marketing events over the purchases, the
// promotions and the gems spent, and the shop window's analytics, which the shop module owns.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/marketing/MarketingEvents.h"
#include "analytics/marketing/ShopAnalytics.h"
#include "balance/GemsInfoProvider.h"
#include "balance/PromotionGemsInfo.h"
#include "config/ConesPremiumConfig.h"
#include "config/ShopConfig.h"
#include "events/EventsService.h"
#include "meta/jettons/JettonsShopService.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "promotions/GlobalShopData.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDelayedRewardsController.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionRubyController.h"
#include "promotions/PromotionType.h"
#include "promotions/PromotionsController.h"
#include "promotions/ShopPromotionConfig.h"
#include "promotions/ShopPromotionsConfig.h"
#include "promotions/SpecialPromotionsController.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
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
#include "startup/roots/GameContext.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ShopModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/InstallTimeService.h"

namespace tobrins::startup {

namespace {

// Each real-money product with its configured price: the gem packs, the promotion contents sold
// for money, the cones' premium lines.
std::vector<std::pair<std::string, double>> MarketingInAppPrices(
    const state::SpecificConfigContainer& configs, const state::GlobalConfigContainer& global) {
    // A list of pairs, not a map: a product that appears in two configs keeps both entries, in the
    // order gem packs, promotion contents, premium lines.
    std::vector<std::pair<std::string, double>> prices;
    for (const auto& [slotId, gem] : configs.Shop.Gems) {
        prices.emplace_back(gem.OfferId, static_cast<double>(gem.Price));
    }
    for (const auto& [contentId, content] : configs.PromotionContent) {
        // The test excludes gems instead of listing the money types, so a price type added later
        // counts as real money unless it is excluded here too.
        if (content.PriceType != promotions::PriceType::Gems) {
            prices.emplace_back(content.OfferId, static_cast<double>(content.Price));
        }
    }
    for (const auto& [lineId, line] : global.ConesPremiumConfig()) {
        prices.emplace_back(line.StoreID, static_cast<double>(line.Price));
    }
    return prices;
}

}  // namespace

// Fills one sources struct with streams, callbacks and borrowed pointers, then hands it to the new
// group. Several callbacks capture the configs, the user data and the gems provider by reference,
// so those have to outlive `marketingEvents_`. The group stays idle until
// InitializeMarketingEvents.
void AnalyticsEventsModule::BindMarketingEvents() {
    ProjectContext& parent = ctx_.Parent();
    RecordsModule& records = parent.Records();
    state::SpecificConfigContainer& configs = records.SpecificConfigContainer();
    state::UserDataContainer& userData = records.UserDataContainer();
    auto& purchases = ctx_.Purchases();
    balance::GemsInfoProvider& gems = ctx_.Field().GemsInfoProvider();

    analytics::marketing::MarketingEventsSources sources;
    sources.BeforeProcessPurchase = purchases.PruvoIapManager().BeforeProcessPurchase();
    // Each kind of promotion has its own controller, so a new kind reaches the group through this
    // source only once its stream is added to the list.
    sources.PromotionActivated = {
        ctx_.Promotions().PromotionsController().PromotionActivated(),
        ctx_.Promotions().SpecialPromotionsController().SpecialPromotionActivated(),
        ctx_.PromotionChains().PromotionChainsController().ActivatedStream(),
        ctx_.DelayedAndRubyPromotions().PromotionDelayedRewardsController().PromotionActivated(),
        ctx_.PromotionChains().PromotionMultiContentController().PromotionActivated(),
        ctx_.DelayedAndRubyPromotions().PromotionRubyController().PromotionActivated()};
    sources.ShopPurchased = {purchases.ShopPurchaseProcessor().PurchasedStream(),
                             purchases.SubscriptionPurchaseProcessor().PurchasedStream(),
                             purchases.JettonsShopPurchaseProcessor().PurchasedStream()};
    // The multi-content processor publishes general purchase records, so they are converted to
    // promotion purchases to fit beside the other three streams. Chain purchases are absent here
    // because they travel through `ChainBought` with their link number.
    sources.PromotionPurchased = {
        purchases.PromotionsPurchaseProcessor().PurchasedStream(),
        purchases.DelayedRewardsPromotionPurchaseProcessor().PurchasedStream(),
        purchases.MultiContentPromotionPurchaseProcessor().PurchasedStream().Select(
            [](const shop::PurchaseInfo& info) { return shop::AsPurchased<shop::PromotionPurchase>(info); }),
        purchases.RubyPromotionPurchaseProcessor().PurchasedStream()};
    sources.PromotionBought = purchases.PromotionsPurchaseProcessor().PromotionBought();
    // The chain's controller numbers the link while it delivers; its processor publishes the paid
    // purchase right after.
    auto linkNumber = std::make_shared<std::int32_t>(0);
    // Both lambdas share ownership of the number, so it lives as long as either of them. When link
    // 3 is bought, this subscription stores 3 and the purchase that follows is paired with 3. If
    // the purchase came first, it would carry the previous link's number, or 0 for the first one.
    // The subscription begins at binding, not at the group's start.
    chainLinkNumber_ = ctx_.PromotionChains().PromotionChainsController().BoughtStream().Subscribe(
        [linkNumber](const promotions::ChainLinkPurchase& link) { *linkNumber = link.Number; });
    sources.ChainBought = purchases.ChainPromotionPurchaseProcessor().PurchasedStream().Select(
        [linkNumber](const shop::PurchaseInfo& info) {
            // The number is read when a purchase arrives, not when the stream is bound.
            return analytics::marketing::MarketingChainPurchase{info, *linkNumber};
        });
    sources.InGamePurchased = purchases.PurchaseController().PurchasedStream();
    // Without a jettons shop this source keeps its default value and the marketing group is still
    // built.
    if (meta::jettons::JettonsShopService* jettons = ctx_.Jettons().FindJettonsShopService()) {
        sources.JettonsShopPurchased = jettons->Purchased();
    }
    sources.ConesPremiumPurchased = purchases.ConesPremiumPurchaseProcessor().PurchasedStream();
    sources.SubscriptionRenewed = purchases.VIPSubscriptionService().SubscriptionAutoRenewed();
    sources.SubscriptionCanceled = purchases.VIPSubscriptionService().SubscriptionCanceled();
    sources.PiggyBankPurchased = purchases.PiggyBankPurchaseProcessor().PurchasedStream();
    const state::GlobalConfigContainer& global = records.GlobalConfigContainer();
    // Converts the provider's record into the id, segment and duration that the group takes.
    sources.GemPromotionStarted =
        gems.PromotionStarted().Select([&global](const balance::PromotionGemsInfo& info) {
            analytics::marketing::MarketingGemPromotion promotion;
            promotion.SegmentId = info.SegmentId;
            // With no configuration attached, only the segment is known; the id and the duration
            // keep their defaults.
            if (info.PromotionConfig == nullptr) {
                return promotion;
            }
            promotion.Id = info.PromotionConfig->Id;
            // A dated promotion runs from its start to its end; the welcome bonus has no dates.
            const promotions::ShopPromotionsConfig& shopPromotions = global.ShopPromotionsConfig();
            // For the welcome bonus the search is skipped and the duration keeps its default, as
            // it also does when no dated entry has this id.
            if (shopPromotions.WelcomeBonusRuby.Id != promotion.Id) {
                for (const promotions::ShopPromotionConfig& dated : shopPromotions.Promotions) {
                    if (dated.Id == promotion.Id) {
                        // A promotion with start 1000 and end 4600 gets 3600. The first entry with
                        // a matching id decides.
                        promotion.DurationSeconds = dated.EndUtc - dated.StartUtc;
                        break;
                    }
                }
            }
            return promotion;
        });
    sources.MarketingPricesTiers = configs.Parameters.MarketingPricesTiers;
    // Computed once, at binding: a config change afterwards does not reach this list, whereas the
    // lookups below consult the configs on each call.
    sources.InAppPrices = MarketingInAppPrices(configs, global);
    sources.FindPromotion =
        [&configs](const std::string& id) -> std::optional<analytics::marketing::MarketingPromotion> {
        // An unknown id gives an empty optional, so the caller can tell a missing promotion from
        // one whose timer is zero.
        const auto& all = configs.AllPromotionsParameters();
        const auto found = all.find(id);
        if (found == all.end()) {
            return std::nullopt;
        }
        return analytics::marketing::MarketingPromotion{
            found->second.Id, found->second.Type == promotions::PromotionType::Chain,
            found->second.TimerDuration};
    };
    // Returns a copy of the id list. An empty optional means the id is not configured, which
    // differs from a configured id with an empty list.
    sources.MultiContentIds = [&configs](const std::string& id) -> std::optional<std::vector<std::string>> {
        const auto found = configs.PromotionsMultyContent.find(id);
        if (found == configs.PromotionsMultyContent.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    // A slot without a running promotion gives an empty optional, not a bonus of 0 percent.
    sources.GemSlotBonusPercent = [&gems](const std::string& slotId) -> std::optional<std::int32_t> {
        const auto promotion = gems.PromotionItem(slotId);
        return promotion ? std::optional<std::int32_t>(promotion->BonusPercent) : std::nullopt;
    };
    // Builds a fresh list on each call from the gems active at that moment. It uses `OfferId`, the
    // same key under which MarketingInAppPrices lists the gem packs.
    sources.ActiveGemProducts = [&gems] {
        std::vector<std::string> products;
        for (const auto& [slotId, gem] : gems.ActiveGems()) {
            products.push_back(gem.OfferId);
        }
        return products;
    };
    // A callback, because the level changes while the group lives; a value taken here would stay
    // at the level of binding time.
    sources.SavedLevel = [&userData] { return userData.Persistent().ReadOnly().Level(); };
    sources.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    sources.TimeSinceInstall = [&parent] {
        return parent.Platform().InstallTimeService().TimeSinceInstall();
    };
    // These three are plain pointers without ownership: the records and the level module's service
    // have to outlive the group.
    sources.Statistics = &records.GlobalUserDataContainer().Statistics();
    sources.GlobalShop = &records.GlobalUserDataContainer().ShopData();
    sources.NoAds = &ctx_.Level().INoAdsService();
    marketingEvents_ = std::make_unique<analytics::marketing::MarketingEvents>(
        parent.GlobalAnalytics().TobrinsAnalyticsController(), std::move(sources));
}

// The object belongs to the shop module, so only the fact of starting it is remembered here. That
// flag is what lets DisposeMarketingEvents stop it.
void AnalyticsEventsModule::InitializeShopAnalytics() {
    ctx_.Shop().ShopAnalytics().Initialize();
    shopAnalyticsStarted_ = true;
}

// Dereferences the group unchecked, so BindMarketingEvents has to run first.
void AnalyticsEventsModule::InitializeMarketingEvents() {
    marketingEvents_->Initialize();
    marketingEventsStarted_ = true;
}

// Stops the marketing group before the shop analytics, the reverse of their start. The flags make
// a second call skip both. The group itself is not freed here, so FindMarketingEvents still
// returns it until release.
void AnalyticsEventsModule::DisposeMarketingEvents() {
    if (marketingEventsStarted_) {
        marketingEventsStarted_ = false;
        marketingEvents_->Dispose();
    }
    if (shopAnalyticsStarted_) {
        shopAnalyticsStarted_ = false;
        ctx_.Shop().ShopAnalytics().Dispose();
    }
    // Not guarded by a flag, because the subscription is made at binding and exists even if
    // neither group was started. It ends after the marketing group, so the link number is kept up
    // to date for as long as that group runs.
    chainLinkNumber_.Dispose();
}

}  // namespace tobrins::startup
