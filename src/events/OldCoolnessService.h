#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
class ICoolnessConfigsProvider;
}
namespace tobrins::userdata {
class INoAdsDataProvider;
class IStatisticsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::events {

class EventsHistory;
class IEventMagicPointsProvider;

// The player's coolness under the older coolness model, which the older rotation draw reads: the
// sum of a magic-points aspect and one engagement aspect (no ads, time in the first event, or ads
// watched in the last one).
class OldCoolnessService {
public:
    // A service without its sources answers the coolness set on it, 0 unless a subclass sets one.
    OldCoolnessService() = default;
    OldCoolnessService(const EventsHistory& history, userdata::INoAdsDataProvider& noAdsData,
                       userdata::IStatisticsDataProvider& statistics,
                       const config::ICoolnessConfigsProvider& configs);
    virtual ~OldCoolnessService() = default;
    OldCoolnessService(const OldCoolnessService&) = delete;
    OldCoolnessService& operator=(const OldCoolnessService&) = delete;

    // The events service, which is built after this service. Until it is set the magic aspect is 0.
    void SetDependency(const IEventMagicPointsProvider& magicPointsProvider) {
        magicPointsProvider_ = &magicPointsProvider;
    }

    virtual std::int32_t Coolness() const;

    bool AreAdsDisabled() const;
    // The aspects in the order they are added: the magic aspect, then the engagement aspect unless
    // the last event's key count has no ad table.
    std::vector<std::int32_t> GetCoolnessAspects() const;

    // The coolness of the highest magic-points threshold the points reach; 0 below all of them.
    static std::int32_t MagicCoolnessFrom(
        const platform::json::OrderedMap<platform::numeric::BigInteger, std::int32_t>& table,
        const platform::numeric::BigInteger& magicPoints);
    // 2 above 20820 seconds in the event, 1 above 3960, else 0.
    static std::int32_t TimeCoolnessFrom(std::int64_t secondsInEvent);

protected:
    void SetCoolness(std::int32_t coolness) { coolness_ = coolness; }

private:
    struct Sources {
        const EventsHistory& History;
        userdata::INoAdsDataProvider& NoAdsData;
        userdata::IStatisticsDataProvider& Statistics;
        const config::ICoolnessConfigsProvider& Configs;
    };

    std::optional<Sources> sources_;
    const IEventMagicPointsProvider* magicPointsProvider_ = nullptr;
    std::int32_t coolness_ = 0;
};

}  // namespace tobrins::events
