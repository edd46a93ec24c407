/*
 * Reports a chain promotion's popup and each link handed out, with the chain's ids and the seconds
 * it has left. Popup openings come by a direct call to OnPopupOpened, links through the subscribed
 * stream. Ad impressions send nothing themselves: the newest one is held in lastAdRevenueInfo_
 * until an ad link uses it, so an impression has to arrive before its link for the revenue to be
 * included.
 */
#include "analytics/events/PromotionChainEvents.h"

#include <limits>
#include <vector>

#include "analytics/AnalyticsEventInfo.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "promotions/PromotionContentData.h"

namespace tobrins::analytics::events {

PromotionChainEvents::PromotionChainEvents(IAnalytics& analytics, PromotionChainEventsSources sources)
    : AnalyticsEventBase(analytics, "PromotionChainEvents"), sources_(std::move(sources)) {}

// The codes are written out instead of cast from the enum, so renumbering the enum does not change
// what is reported.
std::int32_t PromotionChainEvents::PriceCode(promotions::ChainContentItemPriceType priceType) {
    switch (priceType) {
        case promotions::ChainContentItemPriceType::Free:
            return 1;
        case promotions::ChainContentItemPriceType::Real:
            return 3;
        case promotions::ChainContentItemPriceType::Ads:
            return 2;
        default:
            return 0;
    }
}

void PromotionChainEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.ChainLinkGiven.Subscribe(
        [this](const std::pair<promotions::PromotionChainContentItemsData, std::string>& given) {
            Guard("OnLinkGiven", [&] { OnLinkGiven(given.first, given.second); });
        }));
    // Each impression replaces the one before it, whatever the ad was shown for.
    disposable.Add(sources_.AdRevenuePaid.Subscribe(
        [this](const ads::AdRevenueInfo& info) { lastAdRevenueInfo_ = info; }));
}

void PromotionChainEvents::OnPopupOpened() const {
    Guard("OnPopupOpened", [this] {
        const PromotionChainEventsSources::Chain chain = CurrentChain();
        AnalyticsEventInfo info("chain_open", AnalyticsEventInfo::AllAnalytics());
        info.Parameters.insert_or_assign("offer_id", chain.PromotionId);
        info.Parameters.insert_or_assign("content_id", chain.ContentId);
        info.Parameters.insert_or_assign(
            "index", platform::json::Value(sources_.CurrentLinkNumber ? sources_.CurrentLinkNumber() : -1));
        info.Parameters.insert_or_assign("duration", platform::json::Value(RemainingSeconds(chain)));
        Send(info);
    });
}

void PromotionChainEvents::OnLinkGiven(const promotions::PromotionChainContentItemsData& link,
                                       const std::string& priceText) {
    const PromotionChainEventsSources::Chain chain = CurrentChain();
    AnalyticsEventInfo info("chain_award", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("type", platform::json::Value(PriceCode(link.PriceType)));
    info.Parameters.insert_or_assign("offer_id", chain.PromotionId);
    info.Parameters.insert_or_assign("content_id", chain.ContentId);
    info.Parameters.insert_or_assign("index", platform::json::Value(link.Number));
    info.Parameters.insert_or_assign("duration", platform::json::Value(RemainingSeconds(chain)));
    info.Parameters.insert_or_assign("json_str", platform::json::ToJson(link.Items));
    // Only an ad link takes the stored revenue, and the reset keeps the next ad link from
    // reporting the same impression again. With nothing stored, this step adds no "value".
    if (link.PriceType == promotions::ChainContentItemPriceType::Ads && lastAdRevenueInfo_) {
        info.Parameters.insert_or_assign("value", platform::json::Value(lastAdRevenueInfo_->Info.Revenue));
        lastAdRevenueInfo_.reset();
    }
    // Shares the "value" key with the ad revenue and would overwrite it. A money link thus carries
    // its price as text, an ad link a number, and a free link has no "value".
    if (!priceText.empty()) {
        info.Parameters.insert_or_assign("value", priceText);
    }
    Send(info);
}

std::int32_t PromotionChainEvents::RemainingSeconds(const PromotionChainEventsSources::Chain& chain) const {
    std::int64_t end = 0;
    if (chain.IsInfinite) {
        // An endless chain has no end of its own to count to. A missing source or live event gives
        // end 0, and the result is then the negated current time.
        end = sources_.CurrentEventEndTime ? sources_.CurrentEventEndTime().value_or(0) : 0;
    } else {
        end = sources_.EndPromotionTime ? sources_.EndPromotionTime() : 0;
    }
    // The subtraction is done in 64 bits and clamped before the cast: 3,000,000,000 seconds left
    // become 2,147,483,647 instead of wrapping. An end that passed 100 seconds ago gives -100, not
    // 0.
    const std::int64_t left = end - common::ServerTime::CurrentUtc();
    if (left > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (left < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(left);
}

PromotionChainEventsSources::Chain PromotionChainEvents::CurrentChain() const {
    std::optional<PromotionChainEventsSources::Chain> chain =
        sources_.ChainData ? sources_.ChainData() : std::nullopt;
    // Without a record the events still go out, with empty ids and IsInfinite false, so the
    // duration is taken from EndPromotionTime.
    return chain ? *chain : PromotionChainEventsSources::Chain{};
}

}  // namespace tobrins::analytics::events
