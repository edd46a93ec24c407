/*
 * Reports visits to the adventure, zone unlocks and bonus rewards. Unlocks and rewards arrive
 * through the streams that Subscribe listens to, while entering and leaving are direct calls. No
 * totals are kept between events: the counts, purchases and compasses are read from the sources
 * each time, so an event shows the map as it is when sent.
 */
#include "analytics/events/AdventureEvents.h"

#include <string>
#include <utility>

#include "adventure/AdventureEntity.h"
#include "adventure/AdventureEntityState.h"
#include "adventure/AdventureLevelData.h"
#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {
namespace {

// A cell whose stone is gone, whether or not its reward waits for the pass.
bool AdventureEventsIsExcavated(const adventure::AdventureEntity& cell) {
    // A state not listed here counts as not excavated, so a new state with the stone gone must be
    // added to the list.
    switch (cell.State) {
        case adventure::AdventureEntityState::PremiumLocked:
        case adventure::AdventureEntityState::PremiumUnlocked:
        case adventure::AdventureEntityState::Claimed:
        case adventure::AdventureEntityState::Excavated:
            return true;
        default:
            return false;
    }
}

}  // namespace

AdventureEvents::AdventureEvents(IAnalytics& analytics, AdventureEventsSources sources)
    : AnalyticsEventBase(analytics, "AdventureEvents"), sources_(std::move(sources)) {}

// The subscriptions capture this object, so the disposable must be cleared before the object is
// destroyed.
void AdventureEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.ZoneUnlocked.Subscribe(
        [this](std::int32_t zone) { Guard("OnAdventureZoneUnlock", [&] { OnAdventureZoneUnlock(zone); }); }));
    disposable.Add(sources_.BonusRewardClaimed.Subscribe([this](std::int32_t compass) {
        Guard("OnBonusRewardClaimed", [&] { OnBonusRewardClaimed(compass); });
    }));
}

void AdventureEvents::OnAdventureEnter() const {
    Guard("OnAdventureEnter", [this] { SendAdventureEvent("adventure_open"); });
}

void AdventureEvents::OnAdventureExit() const {
    Guard("OnAdventureExit", [this] { SendAdventureEvent("adventure_close"); });
}

// Builds an object with one entry for each zone of the map, keyed by the zone number as text. With
// zones 1 and 2 and only the first bought, it is {"1": true, "2": false}. Without a purchase
// source every zone reads false.
platform::json::Value AdventureEvents::PremiumPurchasesInfo() const {
    platform::json::Value::Object zones;
    for (const auto& [zone, cells] : sources_.LevelData().ZoneEntities) {
        const bool bought = sources_.IsPremiumBought && sources_.IsPremiumBought(zone);
        zones.emplace_back(std::to_string(zone), platform::json::Value(bought));
    }
    return platform::json::Value(std::move(zones));
}

// Counts over all zones, not just the last unlocked one.
std::int32_t AdventureEvents::ExcavatedEntitiesCount() const {
    std::int32_t count = 0;
    for (const adventure::AdventureEntity* cell : sources_.LevelData().GetAllZoneEntities()) {
        count += AdventureEventsIsExcavated(*cell) ? 1 : 0;
    }
    return count;
}

// Mixes two scopes: "amount" is what remains in the last unlocked zone, while "amount_current" and
// "value" cover the whole map. With 20 cells in that zone, 5 of them excavated, and 50 cells in
// all, "amount" is 15 and "value" is 50.
void AdventureEvents::SendAdventureEvent(const char* eventName) const {
    const adventure::AdventureLevelData& map = sources_.LevelData();
    const std::int32_t lastZone = map.LastUnlockedZoneNumber();
    std::int32_t leftInLastZone = 0;
    // If the map has no cells for that zone the pointer is null, and the remainder stays 0.
    if (const adventure::AdventureLevelData::ZoneCells* cells = map.TryGetZoneEntities(lastZone)) {
        for (const auto& [id, cell] : *cells) {
            leftInLastZone += AdventureEventsIsExcavated(cell) ? 0 : 1;
        }
    }
    AnalyticsEventInfo info(eventName, AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(lastZone));
    info.Parameters.insert_or_assign("json_str", PremiumPurchasesInfo());
    info.Parameters.insert_or_assign("compass", platform::json::Value(Compasses()));
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(ExcavatedEntitiesCount()));
    info.Parameters.insert_or_assign("amount", platform::json::Value(leftInLastZone));
    info.Parameters.insert_or_assign(
        "value", platform::json::Value(static_cast<std::int32_t>(map.GetAllZoneEntities().size())));
    Send(info);
}

// The id is the zone the stream delivered, not the last unlocked zone that the open and close
// events look up.
void AdventureEvents::OnAdventureZoneUnlock(std::int32_t zone) const {
    AnalyticsEventInfo info("adventure_region_unlock", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", platform::json::Value(zone));
    info.Parameters.insert_or_assign("json_str", PremiumPurchasesInfo());
    info.Parameters.insert_or_assign("compass", platform::json::Value(Compasses()));
    Send(info);
}

// "value" carries the number delivered with the claim, while "compass" is read from the source
// when the event is built.
void AdventureEvents::OnBonusRewardClaimed(std::int32_t compass) const {
    AnalyticsEventInfo info("adventure_bonus_reward", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("value", platform::json::Value(compass));
    info.Parameters.insert_or_assign("amount_current", platform::json::Value(ExcavatedEntitiesCount()));
    info.Parameters.insert_or_assign("compass", platform::json::Value(Compasses()));
    Send(info);
}

// The compass source is optional and counts as zero when it is not set; the level data is called
// without such a check and must be provided.
platform::numeric::BigInteger AdventureEvents::Compasses() const {
    return sources_.Compasses ? sources_.Compasses() : platform::numeric::BigInteger(0);
}

}  // namespace tobrins::analytics::events
