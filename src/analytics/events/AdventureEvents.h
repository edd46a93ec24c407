#pragma once

#include <cstdint>
#include <functional>

#include "analytics/AnalyticsEventBase.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::adventure {
class AdventureLevelData;
}

namespace tobrins::analytics::events {

// What the adventure's group reads of one visit.
struct AdventureEventsSources {
    // The number of each zone whose gate was just unlocked.
    platform::reactive::Observable<std::int32_t> ZoneUnlocked;
    // The compass count at which a bonus reward stands, after the reward was given.
    platform::reactive::Observable<std::int32_t> BonusRewardClaimed;
    // The visit's map.
    std::function<const adventure::AdventureLevelData&()> LevelData;
    // The zone's premium pass was bought.
    std::function<bool(std::int32_t)> IsPremiumBought;
    std::function<platform::numeric::BigInteger()> Compasses;
};

// The adventure mode: entering and leaving it ("adventure_open", "adventure_close", told by the
// adventure service through OnAdventureEnter and OnAdventureExit), a zone unlocked
// ("adventure_region_unlock") and a compass bonus reward claimed ("adventure_bonus_reward"). One per
// visit.
class AdventureEvents final : public AnalyticsEventBase {
public:
    AdventureEvents(IAnalytics& analytics, AdventureEventsSources sources);

    void OnAdventureEnter() const;
    void OnAdventureExit() const;

    // Zone number (as text) to whether its pass was bought, one entry per zone of the map.
    platform::json::Value PremiumPurchasesInfo() const;
    // Cells dug over the whole map, with or without their pass.
    std::int32_t ExcavatedEntitiesCount() const;

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SendAdventureEvent(const char* eventName) const;
    void OnAdventureZoneUnlock(std::int32_t zone) const;
    void OnBonusRewardClaimed(std::int32_t compass) const;
    platform::numeric::BigInteger Compasses() const;

    AdventureEventsSources sources_;
};

}  // namespace tobrins::analytics::events
