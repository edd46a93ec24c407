#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "common/IInitializable.h"
#include "field/view/ParticleEffect.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
class Field;
class ILevelEntity;
}  // namespace tobrins::field

namespace tobrins::field::view {

// A burst at every entity whose level rises or changes (a merge raises the target's): nothing waits
// for it, and it removes itself when done.
class LevelUpEffectService final : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    LevelUpEffectService(ParticleEffect::Factory upgradeEffect, const Field& field);
    LevelUpEffectService(const LevelUpEffectService&) = delete;
    LevelUpEffectService& operator=(const LevelUpEffectService&) = delete;
    ~LevelUpEffectService() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdded(const std::shared_ptr<Entity>& entity);
    void OnRemoved(const std::shared_ptr<Entity>& entity);

    platform::reactive::CompositeDisposable compositeDisposable_;
    ParticleEffect::Factory upgradeEffect_;
    const Field& field_;
    // The level listener of each watched entity, with the entity kept alive while it is watched.
    std::map<ILevelEntity*, std::pair<std::shared_ptr<Entity>, std::uint64_t>> levelTokens_;
};

}  // namespace tobrins::field::view
