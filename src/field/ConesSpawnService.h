#pragma once

#include <cstdint>
#include <memory>

#include "events/EventState.h"
#include "field/ConePositionFinder.h"
#include "field/ConesSpawnData.h"
#include "field/LevelData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::balance {
class ConesFormulaInfo;
}
namespace tobrins::meta::cones {
class ConesRewardsManager;
}

namespace tobrins::field {

class Field;
class IConeSpawnViews;
class MiningService;
class PathfindingInfoService;
class Worker;

// Drops the cones of a mining tobrin whose drop timer completed: decides whether cones may drop,
// how many, and lays them on the field, onto the pair's cone or as a new one.
class ConesSpawnService {
public:
    struct Services {
        const PathfindingInfoService& pathfinding;
        Field& field;
        const MiningService& mining;
        const meta::cones::ConesRewardsManager& manager;
        const balance::ConesFormulaInfo& formula;
        userdata::IUserDataProxy<userdata::ConesUserData>& conesData;
        userdata::IUserDataProxy<LevelData>& level;
        userdata::IUserDataProxy<userdata::ConeResource>& cones;
        platform::reactive::ReadOnlyReactiveProperty<events::EventState> eventState;
        IConeSpawnViews& views;
    };

    explicit ConesSpawnService(Services services);
    ConesSpawnService(const ConesSpawnService&) = delete;
    ConesSpawnService& operator=(const ConesSpawnService&) = delete;
    ~ConesSpawnService();

    // Drops the cones of one completed timer of the given interval, or refuses with a log line and
    // changes nothing.
    void TrySpawnCone(const std::shared_ptr<Worker>& worker, std::int32_t interval);

    // Every drop.
    platform::reactive::Observable<ConesSpawnData> SpawnStream() const { return spawnSubject_; }
    // The first drop of the player's life, before SpawnStream hears of it.
    platform::reactive::Observable<ConesSpawnData> FirstSpawnStream() const { return firstSpawnSubject_; }

    ConePositionFinder& PositionFinder() { return positionFinder_; }

private:
    void CreateNewCone(const ConeTarget& target, const platform::numeric::BigInteger& amount,
                       const FilledEntity& minedEntity);
    void AddToExistingCone(const std::shared_ptr<Cone>& cone, const platform::numeric::BigInteger& amount,
                           const FilledEntity& minedEntity);

    Services services_;
    ConePositionFinder positionFinder_;
    platform::reactive::Subject<ConesSpawnData> spawnSubject_;
    platform::reactive::Subject<ConesSpawnData> firstSpawnSubject_;
};

}  // namespace tobrins::field
