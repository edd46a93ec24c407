#pragma once

#include <memory>

#include "common/Int2.h"
#include "field/Entity.h"
#include "field/Field.h"
#include "field/SpawnPositionProvider.h"
#include "field/ZoneData.h"
#include "field/ZonesService.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {

// Moves the level's working base into a zone a gate has just unlocked: the smithy shaft and the
// cannon to the zone's first row when they lie outside it, then every mystery barrel and barrel into
// the spawn area beside the cannon's new place.
class BaseTransition {
public:
    BaseTransition(Field& field, const ZonesService& zonesService,
                   const SpawnPositionProvider& spawnPositionProvider);
    BaseTransition(const BaseTransition&) = delete;
    BaseTransition& operator=(const BaseTransition&) = delete;

    void Initialize();
    void Dispose();

    void OnTopmostZoneChanged(const ZoneData& zone);

private:
    void MoveToZoneIfRequired(const std::shared_ptr<Entity>& entity, const ZoneData& zone);
    void MoveToZoneDynamicsEntity(const std::shared_ptr<Entity>& entity);
    void MoveTo(const std::shared_ptr<Entity>& entity, common::Int2 cell);

    Field& field_;
    const ZonesService& zonesService_;
    const SpawnPositionProvider& spawnPositionProvider_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field
