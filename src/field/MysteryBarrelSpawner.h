#pragma once

#include <cstdint>
#include <memory>

#include "balance/MysteryBarrelRewardData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MysteryBarrelData.h"

namespace tobrins::balance {
class CannonInfoProvider;
class MysteryBarrelInfo;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::meta::downtime {
struct DowntimeEvent;
class DowntimeService;
}  // namespace tobrins::meta::downtime
namespace tobrins::field {

class ITutorialState;
class BarrelSpawner;
class Entity;
class Field;
class SpawnPositionProvider;
class ZonesService;

// One mystery barrel at a time, once enough playing time has passed since the last one was opened.
// Time spent away does not count: after a return the barrel is as far from due as it was when the
// game was left.
class MysteryBarrelSpawner {
public:
    // barrelData: the mode's record of the last opened barrel.
    MysteryBarrelSpawner(userdata::IUserDataProxy<userdata::MysteryBarrelData>& barrelData,
                         BarrelSpawner& barrelSpawner, const balance::CannonInfoProvider& cannon,
                         balance::MysteryBarrelInfo& info, meta::downtime::DowntimeService& downtime,
                         Field& field, const ITutorialState& tutorial, const ZonesService& zones,
                         const balance::RareItemsInfoProvider& rareItems,
                         const SpawnPositionProvider& spawnPositions);
    MysteryBarrelSpawner(const MysteryBarrelSpawner&) = delete;
    MysteryBarrelSpawner& operator=(const MysteryBarrelSpawner&) = delete;

    void Initialize();
    void Dispose();
    // Each frame, after the barrel spawner.
    void Tick();

    // A barrel with a reward drawn now; false (a broken draw logged) when nothing is placed.
    bool TrySpawnMysteryBarrel(bool withAnimation);
    // A barrel for a reward made already (the tutorial's scripted barrels).
    bool TrySpawnMysteryBarrel(const balance::MysteryBarrelRewardData& barrelRewardData, bool withAnimation,
                               std::shared_ptr<Entity> reward);
    void SaveLastMysteryBarrelOpenUtc(std::int64_t timeUtc);

    // The reward kinds a barrel can carry onto the field; a draw of any other kind places nothing.
    static bool CanPlace(config::UniversalRewardType type);

    // The reward entity of each barrel placed.
    platform::reactive::Observable<std::shared_ptr<Entity>> OnBarrelSpawned() const {
        return onBarrelSpawned_;
    }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

private:
    void AfterDowntime(const meta::downtime::DowntimeEvent& event);
    // The generation time, never below 0: a negative one is logged (once) and counts as 0.
    std::int64_t SpawnTimeSec();
    std::shared_ptr<Entity> CreateReward(const balance::MysteryBarrelRewardData& data) const;
    std::int64_t LastOpenUtc() const;

    platform::reactive::CompositeDisposable subscriptions_;
    userdata::IUserDataProxy<userdata::MysteryBarrelData>& barrelData_;
    BarrelSpawner& barrelSpawner_;
    const balance::CannonInfoProvider& cannon_;
    balance::MysteryBarrelInfo& info_;
    meta::downtime::DowntimeService& downtime_;
    Field& field_;
    const ITutorialState& tutorial_;
    const ZonesService& zones_;
    const balance::RareItemsInfoProvider& rareItems_;
    const SpawnPositionProvider& spawnPositions_;
    platform::reactive::Subject<std::shared_ptr<Entity>> onBarrelSpawned_;
    bool isEnabled_ = true;
    bool negativeSpawnTimeLogged_ = false;
};

}  // namespace tobrins::field
