/*
 * Turns a full rock, or a rock with a resource or chest in it, into its reward as soon as the
 * timed change stream announces it. One subscription filters the changes and hands each match to
 * OnEntityFilled, which takes the entity off the field, signals its own stream and then adds what
 * one of three builders returns. The builders only create and place the new entity; the field
 * changes stay in OnEntityFilled. The zone override spans the whole exchange, so it covers the
 * reward lookups as well as the listeners called along the way.
 */
#include "field/EntityFilled.h"

#include <exception>
#include <typeinfo>

#include "common/ChestSource.h"
#include "common/ServerTime.h"
#include "field/Chest.h"
#include "field/FilledEntity.h"
#include "meta/chests/IChestContentInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

namespace {

// Disposes the zone override on every way out, errors included.
class ZoneScope {
public:
    explicit ZoneScope(std::unique_ptr<platform::reactive::IDisposable> scope) : scope_(std::move(scope)) {}
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;
    ~ZoneScope() {
        // A null scope is accepted and simply means there is nothing to undo.
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
    }

private:
    std::unique_ptr<platform::reactive::IDisposable> scope_;
};

}  // namespace

EntityFilled::EntityFilled(Field& field, EntityStateChanged& entityStateChanged,
                           IConcreteRewardFromRockFillProvider& concreteRewardProvider,
                           IRandomRewardFromRockFillProvider& randomRewardProvider,
                           meta::chests::IChestContentInfo& chestContentInfoService,
                           IZoneIndexOverrider& formulaEngine, const ZonesService& zonesService)
    : field_(field),
      entityStateChanged_(entityStateChanged),
      concreteRewardProvider_(concreteRewardProvider),
      randomRewardProvider_(randomRewardProvider),
      chestContentInfoService_(chestContentInfoService),
      formulaEngine_(formulaEngine),
      zonesService_(zonesService) {}

bool EntityFilled::IsReplaced(const Entity& entity) {
    const auto* filled = dynamic_cast<const FilledEntity*>(&entity);
    // Written as a negated comparison so that a NaN ratio also counts as not full: 0.99 and NaN
    // stop here, 1.0 and above go on.
    if (filled == nullptr || !(filled->FillRatio() >= 1.0f)) {
        return false;
    }
    // The typeid test lets only a plain Rock through, while the casts also admit classes derived
    // from the other two. A class derived from Rock therefore passes only if it is one of those.
    return typeid(entity) == typeid(Rock) || dynamic_cast<const ResourceInRock*>(&entity) != nullptr ||
           dynamic_cast<const ChestInRock*>(&entity) != nullptr;
}

void EntityFilled::Initialize() {
    // The timed stream is used because a plain rock's random reward depends on when it filled,
    // which can lie well before now. The handler captures this, so the subscription must not
    // outlive the object.
    disposables_.Add(entityStateChanged_.EntityChangeWithTimeStream()
                         .Where([](const EntityStateChanged::TimedChange& change) {
                             // The null test has to come first, as IsReplaced takes a reference.
                             return change.first != nullptr && IsReplaced(*change.first);
                         })
                         .Subscribe([this](const EntityStateChanged::TimedChange& change) {
                             OnEntityFilled(change.first, change.second);
                         }));
}

void EntityFilled::Dispose() {
    disposables_.Clear();
}

void EntityFilled::OnEntityFilled(const std::shared_ptr<Entity>& entity, std::int64_t fillTime) {
    const Entity& filled = *entity;
    // A second announcement of the same fill must not pay twice.
    if (!field_.HasEntity(filled)) {
        platform::log::Logger::Warning(
            "EntityFilled> {} at ({}, {}) is no longer on the field; nothing replaces it",
            platform::engine::TypeNameOf(typeid(filled)), entity->GridPosition().x, entity->GridPosition().y);
        return;
    }
    // Declared outside the try block, so the override is still in force while a failure is logged
    // and ends only when the method returns. The zone is read while the entity is still on the
    // field.
    const ZoneScope zone(formulaEngine_.OverrideZoneIndex(zonesService_.GetEntityZoneIndex(*entity)));
    try {
        // The old entity leaves first so that its cells are free for the replacement. The removal
        // carries the present time; fillTime is used only for choosing a rock's reward.
        field_.RemoveFromField(entity, common::ServerTime::CurrentUtc());
        entityFilledStream_.OnNext();
        std::shared_ptr<Entity> replacement;
        // The exact type was matched, which makes the static cast valid. The branches cover the
        // same three cases that IsReplaced lets in.
        if (typeid(filled) == typeid(Rock)) {
            replacement = OnRockFilled(static_cast<const Rock&>(*entity), fillTime);
        } else if (const auto* resourceInRock = dynamic_cast<const ResourceInRock*>(entity.get())) {
            replacement = OnResourceInRockFilled(*resourceInRock);
        } else if (const auto* chestInRock = dynamic_cast<const ChestInRock*>(entity.get())) {
            replacement = OnChestInRockFilled(*chestInRock);
        }
        // A builder that found no reward returns null, and the cells then stay empty.
        if (replacement != nullptr) {
            field_.AddToField(replacement);
        }
    } catch (const std::exception& error) {
        // The failure ends here instead of travelling back into the stream that announced the
        // change. An entity already removed is not put back.
        platform::log::Logger::Error("EntityFilled> replacing {} at ({}, {}) failed: {}",
                                     platform::engine::TypeNameOf(typeid(filled)), entity->GridPosition().x,
                                     entity->GridPosition().y, error.what());
    }
}

std::shared_ptr<Entity> EntityFilled::OnRockFilled(const Rock& rock, std::int64_t fillTime) {
    std::shared_ptr<Entity> reward = randomRewardProvider_.GetRandomEntity(rock, fillTime);
    if (reward == nullptr) {
        platform::log::Logger::Error("OnRockFilled all random rewards weight is equal to 0");
        return nullptr;
    }
    reward->SetGridPosition(rock.GridPosition());
    // The reward covers just the anchor cell, unlike the two builders below, which take over the
    // full cell list.
    reward->SetCells({rock.GridPosition()});
    return reward;
}

std::shared_ptr<Entity> EntityFilled::OnResourceInRockFilled(const ResourceInRock& resourceInRock) {
    std::shared_ptr<Resource> resource = concreteRewardProvider_.GetConcreteEntity(resourceInRock);
    if (resource == nullptr) {
        platform::log::Logger::Error("EntityFilled> {} holds no known resource; nothing replaces it",
                                     platform::engine::TypeNameOf(typeid(resourceInRock)));
        return nullptr;
    }
    resource->SetGridPosition(resourceInRock.GridPosition());
    // The resource keeps the whole footprint, so a two-cell rock leaves a two-cell resource.
    resource->SetCells(resourceInRock.Cells());
    return resource;
}

std::shared_ptr<Entity> EntityFilled::OnChestInRockFilled(const ChestInRock& chestInRock) {
    auto chest = std::make_shared<Chest>();
    chest->SetGridPosition(chestInRock.GridPosition());
    chest->SetCells(chestInRock.Cells());
    chest->SetChestId(concreteRewardProvider_.GetChestId(chestInRock));
    chest->SetSource(common::ChestSource::ChestInRock);
    // The id must be set before this line, since the rewards are looked up by it. They are fixed
    // now, under the zone override, and not when the chest is opened.
    chest->SetRewards(chestContentInfoService_.GetRewards(chest->ChestId()));
    return chest;
}

}  // namespace tobrins::field
