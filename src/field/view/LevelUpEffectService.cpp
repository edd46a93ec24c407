/*
 * Plays an effect where an entity stands when its level changes. Initialize follows the field's
 * add and remove streams and then walks the entities already there; both ways lead to OnAdded,
 * which puts one listener on each level entity. The map levelTokens_ holds what is needed to take
 * that listener off again, in OnRemoved or in Dispose.
 */
#include "field/view/LevelUpEffectService.h"

#include <utility>

#include "field/Entity.h"
#include "field/Field.h"
#include "field/ILevelEntity.h"
#include "platform/engine/GameObject.h"

namespace tobrins::field::view {

LevelUpEffectService::LevelUpEffectService(ParticleEffect::Factory upgradeEffect, const Field& field)
    : upgradeEffect_(std::move(upgradeEffect)), field_(field) {}

LevelUpEffectService::~LevelUpEffectService() {
    Dispose();
}

void LevelUpEffectService::Initialize() {
    compositeDisposable_.Add(field_.EntityAddStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnAdded(entity); }));
    compositeDisposable_.Add(field_.EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { OnRemoved(removal.first); }));
    // What is on the field already (a level loaded before the effects started) is watched too.
    for (const auto& entity : field_.GetAll<Entity>()) {
        OnAdded(entity);
    }
}

void LevelUpEffectService::Dispose() {
    compositeDisposable_.Clear();
    auto watched = std::move(levelTokens_);
    // A moved-from map has unspecified contents, so it is emptied explicitly. The destructor's
    // call then finds no listener left to remove a second time, and the local map keeps the
    // entities alive during the loop.
    levelTokens_.clear();
    for (auto& [levelEntity, entry] : watched) {
        levelEntity->LevelChanged().Remove(entry.second);
    }
}

void LevelUpEffectService::OnAdded(const std::shared_ptr<Entity>& entity) {
    auto* levelEntity = dynamic_cast<ILevelEntity*>(entity.get());
    // An entity reported by the stream and met again in the loop of Initialize is listened to
    // once, so a level change gives one burst.
    if (levelEntity == nullptr || levelTokens_.contains(levelEntity)) {
        return;
    }
    // The entity owns the listener: it must not own the entity back.
    const Entity* raw = entity.get();
    const auto token = levelEntity->LevelChanged().Add([this, raw](ILevelEntity&) {
        if (!upgradeEffect_) {
            return;
        }
        // The position is read when the level changes, so the burst appears where the entity is
        // then, not where it was added.
        if (ParticleEffect* effect = upgradeEffect_()) {
            effect->GetTransform().SetPosition(raw->WorldPosition());
        }
    });
    levelTokens_[levelEntity] = {entity, token};
}

void LevelUpEffectService::OnRemoved(const std::shared_ptr<Entity>& entity) {
    auto* levelEntity = dynamic_cast<ILevelEntity*>(entity.get());
    const auto found = levelEntity != nullptr ? levelTokens_.find(levelEntity) : levelTokens_.end();
    if (found == levelTokens_.end()) {
        return;
    }
    // The token is read out of the map entry, so the listener has to be removed before the entry
    // is erased.
    levelEntity->LevelChanged().Remove(found->second.second);
    levelTokens_.erase(found);
}

}  // namespace tobrins::field::view
