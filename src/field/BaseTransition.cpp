/*
 * Follows the zone stream: Initialize subscribes OnTopmostZoneChanged, and Dispose ends that
 * subscription. Each unlocked zone is handled in a fixed order, first the smithy and the cannon by
 * row, then the mystery barrels and barrels by whatever cell the spawn position provider yields.
 * Both routes end in MoveTo, which changes the field first and then places the entity in the
 * world. The callback captures this object, so the subscription must not outlive it.
 */
#include "field/BaseTransition.h"

#include <vector>

#include "common/ShaftType.h"
#include "field/Barrel.h"
#include "field/Cannon.h"
#include "field/MysteryBarrel.h"
#include "field/Shaft.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

BaseTransition::BaseTransition(Field& field, const ZonesService& zonesService,
                               const SpawnPositionProvider& spawnPositionProvider)
    : field_(field), zonesService_(zonesService), spawnPositionProvider_(spawnPositionProvider) {}

void BaseTransition::Initialize() {
    disposables_.Add(
        zonesService_.ZoneUnlocked().Subscribe([this](const ZoneData& zone) { OnTopmostZoneChanged(zone); }));
}

void BaseTransition::Dispose() {
    disposables_.Dispose();
}

void BaseTransition::OnTopmostZoneChanged(const ZoneData& zone) {
    // The default zone moves nothing, not even the barrels.
    if (zone.IsDefault) {
        return;
    }
    // A level without its smithy or cannon is broken, but the zone is open all the same: the rest of
    // the base still follows it.
    const auto& shafts = field_.GetAll<Shaft>();
    // Only the first smithy in the list is taken; further shafts of that type would stay where
    // they are.
    std::shared_ptr<Shaft> smithy;
    for (const auto& shaft : shafts) {
        if (shaft->Type() == common::ShaftType::Smithy) {
            smithy = shaft;
            break;
        }
    }
    if (smithy != nullptr) {
        MoveToZoneIfRequired(smithy, zone);
    } else {
        platform::log::Logger::Error(
            "BaseTransition> the level has no smithy shaft; it is not moved into zone {}", zone.ZoneNumber);
    }
    std::shared_ptr<Cannon> cannon;
    if (field_.TryGet<Cannon>(cannon)) {
        MoveToZoneIfRequired(cannon, zone);
    } else {
        platform::log::Logger::Error("BaseTransition> the level has no cannon; it is not moved into zone {}",
                                     zone.ZoneNumber);
    }
    const auto& mysteryBarrelsOnField = field_.GetAll<MysteryBarrel>();
    // The loop runs over a copy that shares ownership, so it does not depend on what a move does
    // to the field's own list. The barrels below are copied for the same reason.
    const std::vector<std::shared_ptr<MysteryBarrel>> mysteryBarrels(mysteryBarrelsOnField.begin(),
                                                                     mysteryBarrelsOnField.end());
    for (const auto& mysteryBarrel : mysteryBarrels) {
        MoveToZoneDynamicsEntity(mysteryBarrel);
    }
    const auto& barrelsOnField = field_.GetAll<Barrel>();
    const std::vector<std::shared_ptr<Barrel>> barrels(barrelsOnField.begin(), barrelsOnField.end());
    for (const auto& barrel : barrels) {
        MoveToZoneDynamicsEntity(barrel);
    }
}

void BaseTransition::MoveToZoneIfRequired(const std::shared_ptr<Entity>& entity, const ZoneData& zone) {
    const common::Int2 position = entity->GridPosition();
    // Only the row decides, and the column is kept. For a zone that starts at row 10, an entity at
    // (4, 2) goes to (4, 10), while one whose row the zone contains is left alone.
    if (zone.Contains(position.y)) {
        return;
    }
    MoveTo(entity, common::Int2{position.x, zone.Start});
}

void BaseTransition::MoveToZoneDynamicsEntity(const std::shared_ptr<Entity>& entity) {
    common::Int2 cell;
    // A cell is requested separately for each entity, after the one before it has been moved. When
    // none is found, this entity keeps its place and the loop goes on with the next.
    if (spawnPositionProvider_.TryGetGridPosition(cell)) {
        MoveTo(entity, cell);
    }
}

void BaseTransition::MoveTo(const std::shared_ptr<Entity>& entity, common::Int2 cell) {
    field_.MoveTo(entity, cell);
    // The field refuses moves out of the storage; the view follows where the entity really is.
    const common::Int2 anchor = entity->GridPosition();
    // Grid y becomes world z, and the half added to both puts the entity in the middle of its
    // cell: cell (3, 7) gives (3.5, 0, 7.5).
    entity->SetWorldPosition(platform::engine::Vector3{static_cast<float>(anchor.x) + 0.5f, 0.0f,
                                                       static_cast<float>(anchor.y) + 0.5f});
}

}  // namespace tobrins::field
