#pragma once

#include <cstdint>
#include <memory>

#include "field/ChestInRock.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/IConcreteRewardFromRockFillProvider.h"
#include "field/IRandomRewardFromRockFillProvider.h"
#include "field/IZoneIndexOverrider.h"
#include "field/ResourceInRock.h"
#include "field/Rock.h"
#include "field/ZonesService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::chests {
class IChestContentInfo;
}

namespace tobrins::field {

// Replaces a filled rock, in-rock resource or in-rock chest by what the player collects: a random
// reward, the resource, or a chest. Gates, shafts and the portal stay: they wait for the player.
// Rewards are valued for the zone of the filled entity, not the topmost zone.
class EntityFilled {
public:
    EntityFilled(Field& field, EntityStateChanged& entityStateChanged,
                 IConcreteRewardFromRockFillProvider& concreteRewardProvider,
                 IRandomRewardFromRockFillProvider& randomRewardProvider,
                 meta::chests::IChestContentInfo& chestContentInfoService, IZoneIndexOverrider& formulaEngine,
                 const ZonesService& zonesService);
    EntityFilled(const EntityFilled&) = delete;
    EntityFilled& operator=(const EntityFilled&) = delete;

    void Initialize();
    void Dispose();

    // One event per replaced entity, after it left the field and before its replacement comes.
    platform::reactive::Observable<platform::reactive::Unit> EntityFilledStream() const {
        return entityFilledStream_;
    }

    // A filled rock (this class exactly), in-rock resource or in-rock chest.
    static bool IsReplaced(const Entity& entity);

private:
    void OnEntityFilled(const std::shared_ptr<Entity>& entity, std::int64_t fillTime);
    std::shared_ptr<Entity> OnRockFilled(const Rock& rock, std::int64_t fillTime);
    std::shared_ptr<Entity> OnResourceInRockFilled(const ResourceInRock& resourceInRock);
    std::shared_ptr<Entity> OnChestInRockFilled(const ChestInRock& chestInRock);

    Field& field_;
    EntityStateChanged& entityStateChanged_;
    IConcreteRewardFromRockFillProvider& concreteRewardProvider_;
    IRandomRewardFromRockFillProvider& randomRewardProvider_;
    meta::chests::IChestContentInfo& chestContentInfoService_;
    IZoneIndexOverrider& formulaEngine_;
    const ZonesService& zonesService_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<platform::reactive::Unit> entityFilledStream_;
};

}  // namespace tobrins::field
