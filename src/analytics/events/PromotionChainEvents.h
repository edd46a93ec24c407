#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdRevenueInfo.h"
#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "promotions/ChainPromotionData.h"

namespace tobrins::analytics::events {

// What the chain promotion events watch and read.
struct PromotionChainEventsSources {
    // The chain's saved record as these events read it.
    struct Chain {
        std::string PromotionId;
        std::string ContentId;
        bool IsInfinite = false;
    };

    // Each link given, with the price text it was bought for (empty for a free or ad link).
    platform::reactive::Observable<std::pair<promotions::PromotionChainContentItemsData, std::string>>
        ChainLinkGiven;
    // Every paid ad impression.
    platform::reactive::Observable<ads::AdRevenueInfo> AdRevenuePaid;
    // None without a chain record.
    std::function<std::optional<Chain>()> ChainData;
    // The chain's end, Unix seconds.
    std::function<std::int64_t()> EndPromotionTime;
    // The current link's number; -1 when the chain is not active.
    std::function<std::int32_t()> CurrentLinkNumber;
    // The end of the current live event, Unix seconds; none when it has none.
    std::function<std::optional<std::int64_t>()> CurrentEventEndTime;
};

// What the player sees and gets of a chain promotion: its popup and each link given, with the
// revenue of the ad that paid for an ad link or the price of a money link.
class PromotionChainEvents final : public AnalyticsEventBase {
public:
    PromotionChainEvents(IAnalytics& analytics, PromotionChainEventsSources sources);

    // The chain's popup was shown.
    void OnPopupOpened() const;

    // "type" of a link's price: free 1, money 3, ad 2; 0 for any other.
    static std::int32_t PriceCode(promotions::ChainContentItemPriceType priceType);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnLinkGiven(const promotions::PromotionChainContentItemsData& link, const std::string& priceText);
    // Seconds left of the chain, or of the live event for an endless chain.
    std::int32_t RemainingSeconds(const PromotionChainEventsSources::Chain& chain) const;
    PromotionChainEventsSources::Chain CurrentChain() const;

    PromotionChainEventsSources sources_;
    std::optional<ads::AdRevenueInfo> lastAdRevenueInfo_;
};

}  // namespace tobrins::analytics::events
