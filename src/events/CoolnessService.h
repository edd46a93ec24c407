#pragma once

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"

namespace tobrins::config {
class ICoolnessConfigsProvider;
}
namespace tobrins::userdata {
class IIAPDataProvider;
}

namespace tobrins::events {

class EventsHistory;
class IEventMagicPointsProvider;

// The player's coolness under the newer segmentation: how many rewarded ads they watched in the
// last live event against the key rewards it offered, and how much they spent in it. The rotation
// of the next event is drawn by it.
class CoolnessService {
public:
    // Per key-reward count, per watched-ads threshold, the coolness.
    using AdCoolnessTable =
        platform::json::OrderedMap<std::int32_t, platform::json::OrderedMap<std::int32_t, std::int32_t>>;
    // Per spending range (a range text in dollars), the coolness.
    using PurchaseCoolnessTable = platform::json::OrderedMap<std::string, std::int32_t>;

    CoolnessService(const EventsHistory& history, userdata::IIAPDataProvider& iapData,
                    const config::ICoolnessConfigsProvider& configs);
    CoolnessService(const CoolnessService&) = delete;
    CoolnessService& operator=(const CoolnessService&) = delete;

    // The events service, which is built after this service.
    void SetDependency(const IEventMagicPointsProvider& magicPointsProvider) {
        magicPointsProvider_ = &magicPointsProvider;
    }

    // 0 when the player skipped the last event or has no history yet; otherwise the ad and the
    // purchase coolness of the last event added.
    std::int32_t GetCoolness() const;
    std::int32_t GetCoolnessByAd() const;
    std::int32_t GetCoolnessByPurchases() const;
    std::int32_t GetAdCoolnessBy(std::int32_t keyCount, std::int32_t adCount) const;

    // The coolness of the highest threshold the count reaches, of the table for the key count; 0
    // without a table or below its lowest threshold. The thresholds are read in ascending order,
    // whatever order the config lists them in.
    static std::int32_t AdCoolnessFrom(const AdCoolnessTable& table, std::int32_t keyCount,
                                       std::int32_t adCount);
    // The coolness of the last range, in the config's order, that holds the amount; 0 when none.
    static std::int32_t PurchaseCoolnessFrom(const PurchaseCoolnessTable& table, double spentInDollars);

private:
    const EventsHistory& history_;
    userdata::IIAPDataProvider& iapData_;
    const config::ICoolnessConfigsProvider& configs_;
    const IEventMagicPointsProvider* magicPointsProvider_ = nullptr;
};

}  // namespace tobrins::events
