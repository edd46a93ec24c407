#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "common/Version.h"
#include "config/JettonsShopSlot.h"
#include "config/Range.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "promotions/GlobalShopData.h"
#include "shop/PromotionBoughtData.h"
#include "shop/PromotionPurchase.h"
#include "shop/PurchaseEvent.h"
#include "shop/PurchaseInfo.h"
#include "shop/SubscriptionCanceledInfo.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::userdata {
class ResourceBase;
}

namespace tobrins::analytics::marketing {

// A link of a promotion chain paid with money, with its number in the chain.
struct MarketingChainPurchase {
    shop::PurchaseInfo Purchase;
    std::int32_t Number = 0;
};

// A gem promotion of the shop that has just started.
struct MarketingGemPromotion {
    std::string Id;
    std::string SegmentId;
    // End minus start of a dated promotion; 0 for one without dates.
    std::int64_t DurationSeconds = 0;
};

// What "offer_get" tells of a promotion.
struct MarketingPromotion {
    std::string Id;
    bool IsChain = false;
    std::int64_t TimerDurationSeconds = 0;
};

// What the money group watches and reads of the scene, filled by the scene root.
struct MarketingEventsSources {
    // A real-money purchase counted in the statistics and about to be paid out.
    platform::reactive::Observable<shop::PurchaseInfo> BeforeProcessPurchase;
    // (promotion id, content id) of every kind of promotion put on offer.
    std::vector<platform::reactive::Observable<std::pair<std::string, std::string>>> PromotionActivated;
    // The gem shop's, the subscription's and the jettons shop's paid purchases.
    std::vector<platform::reactive::Observable<shop::PurchaseInfo>> ShopPurchased;
    // The promotions paid with money, naming the promotion and content.
    std::vector<platform::reactive::Observable<shop::PromotionPurchase>> PromotionPurchased;
    platform::reactive::Observable<shop::PromotionBoughtData> PromotionBought;
    platform::reactive::Observable<MarketingChainPurchase> ChainBought;
    // Spending gems in the shop.
    platform::reactive::Observable<shop::PurchaseEvent> InGamePurchased;
    platform::reactive::Observable<config::JettonsShopSlot> JettonsShopPurchased;
    platform::reactive::Observable<shop::PurchaseInfo> ConesPremiumPurchased;
    platform::reactive::Observable<shop::PurchaseInfo> SubscriptionRenewed;
    platform::reactive::Observable<shop::SubscriptionCanceledInfo> SubscriptionCanceled;
    platform::reactive::Observable<shop::PurchaseInfo> PiggyBankPurchased;
    platform::reactive::Observable<MarketingGemPromotion> GemPromotionStarted;

    // The price tiers of the mode's parameters: "[0-4.99],[5-9.99],[10+".
    std::string MarketingPricesTiers;
    // Each real-money product with its configured price: the gem packs, then the promotion contents
    // sold for money, then the cones' premium lines. Of two entries for one product the first counts.
    std::vector<std::pair<std::string, double>> InAppPrices;

    // The promotion of that id in all of the mode's promotion parameters, or none.
    std::function<std::optional<MarketingPromotion>(const std::string& promotionId)> FindPromotion;
    // The content ids a multi-content promotion offers at once, or none for any other promotion.
    std::function<std::optional<std::vector<std::string>>(const std::string& promotionId)> MultiContentIds;
    // The bonus percent of the gem slot of that id when the slot is a promotion slot.
    std::function<std::optional<std::int32_t>(const std::string& slotId)> GemSlotBonusPercent;
    // The store products of the gem slots on sale now, in their order.
    std::function<std::vector<std::string>()> ActiveGemProducts;
    // The saved level of the mode, counted from 0.
    std::function<std::int32_t()> SavedLevel;
    std::function<bool()> IsMainMode;
    std::function<std::chrono::seconds()> TimeSinceInstall;

    userdata::IUserDataProxy<userdata::StatisticsData>* Statistics = nullptr;
    userdata::IUserDataProxy<promotions::GlobalShopData>* GlobalShop = nullptr;
    // None when the scene has no no-ads service.
    const ads::INoAdsService* NoAds = nullptr;
};

// The group of money: every real-money purchase (the typed "purchase", "ch_purchase" with the
// store's price, and the purchase channel's revenue event), every gem spending ("ingame_purchase"),
// the promotions put on offer ("offer_get"), the VIP subscription's renewals and cancels, and the
// once-only milestones: the first purchase, the first in each price tier, the first of each gem-pack
// slot, "payer100", and two play-time marks.
class MarketingEvents final : public AnalyticsEventBase {
public:
    // Who spends gems without 100 of them counted yet, or pays, is reported from this install on.
    static constexpr common::Version Payer100VersionMin{2, 23, 0, -1};
    static constexpr const char* Payer100 = "payer100";
    static constexpr const char* FirstPurchase = "first_purchase";
    static constexpr std::int64_t Playtime70Seconds = 70 * 60;
    static constexpr std::int64_t Playtime130Seconds = 130 * 60;

    MarketingEvents(IAnalytics& analytics, MarketingEventsSources sources);

    // The missing resources just bought with gems, each with its price.
    void OnAbsentResourcePurchased(
        const std::vector<std::pair<const userdata::ResourceBase*, platform::numeric::BigInteger>>& prices);
    // The saved play time grew from previous to current seconds.
    void OnTotalTimeInGameUpdate(std::int64_t previous, std::int64_t current);

    // The price tiers, numbered from 1 in the order written.
    const std::map<std::int32_t, config::Range>& MarketingRanges() const { return marketingRanges_; }

    // The "ingame_purchase" kinds of a missing resource.
    static constexpr std::int32_t AbsentCards = 5;
    static constexpr std::int32_t AbsentCrystals = 6;
    static constexpr std::int32_t AbsentElixir = 7;
    static constexpr std::int32_t AbsentOther = -1;

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SetRanges();
    void SetInAppPriceMapping();

    void OnBeforeProcessPurchase(const shop::PurchaseInfo& purchase);
    void SendPurchaseChannel(const shop::PurchaseInfo& purchase);
    void OnShopPurchased(const shop::PurchaseInfo& purchase);
    void OnPromotionPurchased(const shop::PromotionPurchase& purchase);
    void OnPiggyBankPurchased(const shop::PurchaseInfo& purchase);
    void OnChainBought(const MarketingChainPurchase& bought);
    void OnConesPremiumPurchased(const shop::PurchaseInfo& purchase);
    void SendChPurchase(const AnalyticsEventInfo& purchaseEvent, const shop::PurchaseInfo& purchase,
                        std::int32_t index);
    void OnRealPurchase(const std::string& productId);
    void OnPurchaseSendTier(double price);
    void TrySendGameSlotPurchasedEvent(const shop::PurchaseInfo& purchase);
    void TrySendPayer100Event();

    void OnInGamePurchased(const shop::PurchaseEvent& purchase);
    void OnJettonShopPurchased(const config::JettonsShopSlot& slot);
    void OnPromotionBought(const shop::PromotionBoughtData& data);
    // Adds to the gems spent, which stop at the 64-bit maximum.
    void CountSpentGems(const platform::numeric::BigInteger& amount);

    void OnPromotionActivated(const std::string& promotionId, const std::string& contentId);
    void SendOfferGetEvent(const AnalyticsEventInfo::ParameterMap& parameters,
                           const std::string& promotionId);
    void OnPromotionGemsStarted(const MarketingGemPromotion& promotion);

    void OnSubscriptionRenewed(const shop::PurchaseInfo& purchase);
    void OnSubscriptionCanceled(const shop::SubscriptionCanceledInfo& info);

    std::int32_t Level() const;
    std::int32_t NoAdsCode() const;

    MarketingEventsSources sources_;
    std::map<std::int32_t, config::Range> marketingRanges_;
    std::map<std::string, double> inAppPriceMapping_;
};

}  // namespace tobrins::analytics::marketing
