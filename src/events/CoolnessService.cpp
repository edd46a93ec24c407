/*
 * Scores the last event in the history by adding an ad part and a purchase part. The instance
 * methods gather the inputs from the history, the purchase records and the configs, then hand them
 * to two static table lookups that depend on their arguments alone. The checks for a skipped event
 * and an empty history sit only in GetCoolness; the getters of the two parts go straight to the
 * last event. Nothing is cached, so each call reflects the current records.
 */
#include "events/CoolnessService.h"

#include <algorithm>
#include <vector>

#include "config/CoolnessConfig.h"
#include "config/ICoolnessConfigsProvider.h"
#include "config/Range.h"
#include "events/EventsHistory.h"
#include "platform/log/Logger.h"
#include "userdata/IAPData.h"
#include "userdata/IIAPDataProvider.h"

namespace tobrins::events {

namespace {

// The log is built on the first call, so it is ready whenever it is first used.
const platform::log::FeatureLog& CoolnessServiceLog() {
    static const platform::log::FeatureLog log{"CoolnessService"};
    return log;
}

}  // namespace

CoolnessService::CoolnessService(const EventsHistory& history, userdata::IIAPDataProvider& iapData,
                                 const config::ICoolnessConfigsProvider& configs)
    : history_(history), iapData_(iapData), configs_(configs) {}

std::int32_t CoolnessService::GetCoolness() const {
    if (history_.WasSkippedLastEvent()) {
        CoolnessServiceLog().Log("Last event was skipped and coolness is zero;");
        return 0;
    }
    if (history_.IsEventsHistoryEmpty()) {
        CoolnessServiceLog().Log("First event and coolness is zero;");
        return 0;
    }
    const std::int32_t byAd = GetCoolnessByAd();
    const std::int32_t byPurchases = GetCoolnessByPurchases();
    CoolnessServiceLog().Log("Coolness: {}; by ads: {}; by purchases: {};", byAd + byPurchases, byAd,
                             byPurchases);
    return byAd + byPurchases;
}

std::int32_t CoolnessService::GetCoolnessByAd() const {
    const auto info = history_.LastEventInfo();
    return GetAdCoolnessBy(info.KeysCount, info.AdCount);
}

std::int32_t CoolnessService::GetAdCoolnessBy(std::int32_t keyCount, std::int32_t adCount) const {
    return AdCoolnessFrom(configs_.CoolnessConfig().AdCoolness, keyCount, adCount);
}

std::int32_t CoolnessService::GetCoolnessByPurchases() const {
    // Purchases are matched to the event by this id, so a transaction recorded under another event
    // adds nothing.
    const std::string eventId = history_.LastEventId();
    double dollars = 0;
    for (const auto& [transactionId, details] : iapData_.IAPData().ReadOnly().SuccessTransactionsDetails()) {
        if (details.EventId == eventId) {
            dollars += details.Price;
        }
    }
    const auto info = history_.LastEventInfo();
    // An event without coolness data counts as one with no gems spent.
    const std::int64_t gems =
        info.CoolnessEventData.has_value() ? info.CoolnessEventData->GemsSpentForEvent : 0;
    const config::CoolnessConfig& config = configs_.CoolnessConfig();
    float gemsAsDollars = 0;
    // The rate is the number of gems worth one dollar: 250 gems at a rate of 100 add 2.5 dollars.
    // With no positive rate the dollars still count, and the error is logged only if gems were
    // spent.
    if (config.GemDollarExchangeRate > 0) {
        gemsAsDollars = static_cast<float>(gems) / config.GemDollarExchangeRate;
    } else if (gems != 0) {
        // A rate of 0 would make any spent gem an endless amount of money.
        CoolnessServiceLog().Error(
            "The coolness config has no gem exchange rate ({}); spent gems are not counted",
            config.GemDollarExchangeRate);
    }
    CoolnessServiceLog().Log("Coolness by purchases: dollars: {}; gems: {}; gemsAsDollars: {};", dollars,
                             gems, gemsAsDollars);
    return PurchaseCoolnessFrom(config.PurchaseCoolness, dollars + static_cast<double>(gemsAsDollars));
}

std::int32_t CoolnessService::AdCoolnessFrom(const AdCoolnessTable& table, std::int32_t keyCount,
                                             std::int32_t adCount) {
    const auto found = table.find(keyCount);
    if (found == table.end()) {
        return 0;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> thresholds(found->second.begin(), found->second.end());
    // The loop below stops at the first threshold above the count, which is right only in
    // ascending order. With 0 giving 1, 3 giving 2 and 5 giving 4, a count of 4 passes 0 and 3,
    // stops at 5 and returns 2.
    std::stable_sort(thresholds.begin(), thresholds.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::int32_t coolness = 0;
    for (const auto& [threshold, value] : thresholds) {
        if (threshold > adCount) {
            break;
        }
        coolness = value;
    }
    return coolness;
}

std::int32_t CoolnessService::PurchaseCoolnessFrom(const PurchaseCoolnessTable& table,
                                                   double spentInDollars) {
    std::int32_t coolness = 0;
    // There is no early exit, so where ranges overlap the later one wins: an amount held by ranges
    // worth 1 and then 3 gives 3.
    for (const auto& [rangeText, value] : table) {
        if (config::Range(rangeText).InRange(spentInDollars)) {
            coolness = value;
        }
    }
    return coolness;
}

}  // namespace tobrins::events
