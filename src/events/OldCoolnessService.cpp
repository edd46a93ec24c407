/*
 * Adds up the older model's coolness from the player's magic points and engagement. Coolness sums
 * the list that GetCoolnessAspects builds anew from the sources on each call, so nothing computed
 * is kept. The magic aspect comes first, then at most one engagement aspect: disabled ads take
 * precedence over time in the event, which counts only while the events history is empty, and
 * otherwise the last event's ads and keys decide. SetDependency has to run before the magic points
 * count.
 */
#include "events/OldCoolnessService.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "config/CoolnessConfig.h"
#include "config/ICoolnessConfigsProvider.h"
#include "config/OldCoolnessConfig.h"
#include "events/CoolnessService.h"
#include "events/EventsHistory.h"
#include "events/IEventMagicPointsProvider.h"
#include "platform/log/Logger.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/NoAdsData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::events {

namespace {

constexpr std::int64_t OldCoolnessLongSessionSeconds = 20820;
constexpr std::int64_t OldCoolnessShortSessionSeconds = 3960;

}  // namespace

OldCoolnessService::OldCoolnessService(const EventsHistory& history, userdata::INoAdsDataProvider& noAdsData,
                                       userdata::IStatisticsDataProvider& statistics,
                                       const config::ICoolnessConfigsProvider& configs) {
    // The sources are held by reference and must outlive this service. They are built in place
    // because a struct with reference members cannot be assigned.
    sources_.emplace(Sources{history, noAdsData, statistics, configs});
}

std::int32_t OldCoolnessService::Coolness() const {
    if (!sources_.has_value()) {
        return coolness_;
    }
    const std::vector<std::int32_t> aspects = GetCoolnessAspects();
    return std::accumulate(aspects.begin(), aspects.end(), 0);
}

bool OldCoolnessService::AreAdsDisabled() const {
    // Without sources the check stops before the dereference and answers false.
    return sources_.has_value() && sources_->NoAdsData.NoAdsData().ReadOnly().AreAdsDisabled();
}

std::vector<std::int32_t> OldCoolnessService::GetCoolnessAspects() const {
    std::vector<std::int32_t> aspects;
    if (!sources_.has_value()) {
        return aspects;
    }
    // With no provider set, 0 points still go through the table, so a threshold at or below 0
    // would give its value.
    const platform::numeric::BigInteger magicPoints =
        magicPointsProvider_ != nullptr ? magicPointsProvider_->GetMagicPointsForEventCalculations()
                                        : platform::numeric::BigInteger(0);
    const std::int32_t magic =
        MagicCoolnessFrom(sources_->Configs.OldCoolnessConfig().MagicCoolness, magicPoints);
    platform::log::Logger::Log("PRUVO2-3000 Coolness Aspect magic: {}; magic points: {};", magic,
                               magicPoints.ToString());
    aspects.push_back(magic);

    if (AreAdsDisabled()) {
        const std::int32_t noAds = sources_->Configs.OldCoolnessConfig().NoAdCoolness;
        platform::log::Logger::Log("PRUVO2-3000 Coolness Aspect no ads: {};", noAds);
        aspects.push_back(noAds);
    } else if (sources_->History.IsEventsHistoryEmpty()) {
        const std::int64_t seconds = sources_->Statistics.Statistics().ReadOnly().TotalTimeInCurrentEvent;
        const std::int32_t time = TimeCoolnessFrom(seconds);
        platform::log::Logger::Log("PRUVO2-3000 Coolness Aspect time: {}; seconds in event: {};", time,
                                   seconds);
        aspects.push_back(time);
    } else {
        const auto [adCount, keysCount] = sources_->History.OldLastEventInfo();
        // The ad table is taken from CoolnessConfig, while the magic and no-ads values come from
        // OldCoolnessConfig.
        const auto& table = sources_->Configs.CoolnessConfig().AdCoolness;
        // A key count missing from the table adds no entry at all, so the list then holds the
        // magic aspect alone.
        if (table.find(keysCount) != table.end()) {
            const std::int32_t ads = CoolnessService::AdCoolnessFrom(table, keysCount, adCount);
            platform::log::Logger::Log("PRUVO2-3000 Coolness Aspect ads: {}; ads watched: {}; keys: {};", ads,
                                       adCount, keysCount);
            aspects.push_back(ads);
        }
    }
    return aspects;
}

std::int32_t OldCoolnessService::MagicCoolnessFrom(
    const platform::json::OrderedMap<platform::numeric::BigInteger, std::int32_t>& table,
    const platform::numeric::BigInteger& magicPoints) {
    // The walk below stops at the first threshold above the points, so it needs ascending order;
    // the config's own order is left untouched by sorting a copy. With thresholds 10 to 1, 100 to
    // 2 and 1000 to 3, 500 points pass the first two and give 2, and exactly 1000 give 3.
    std::vector<std::pair<platform::numeric::BigInteger, std::int32_t>> thresholds(table.begin(),
                                                                                   table.end());
    std::stable_sort(thresholds.begin(), thresholds.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::int32_t coolness = 0;
    for (const auto& [threshold, value] : thresholds) {
        if (magicPoints < threshold) {
            break;
        }
        coolness = value;
    }
    return coolness;
}

std::int32_t OldCoolnessService::TimeCoolnessFrom(std::int64_t secondsInEvent) {
    // Both limits are exclusive: 20820 seconds still give 1 and 3960 still give 0.
    if (secondsInEvent > OldCoolnessLongSessionSeconds) {
        return 2;
    }
    return secondsInEvent > OldCoolnessShortSessionSeconds ? 1 : 0;
}

}  // namespace tobrins::events
