#pragma once

#include <memory>

#include "common/IInitializable.h"
#include "common/Int2.h"
#include "field/IEntityDragService.h"
#include "field/view/ParticleEffect.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
class Field;
}  // namespace tobrins::field

namespace tobrins::field::view {

// The particles on the hovered cell while dropping there would merge. There is one effect at most:
// it moves with the finger over mergeable cells and is let die out anywhere else.
class MergeEffectService final : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    MergeEffectService(ParticleEffect::Factory mergeEffect, IEntityDragService& dragService,
                       const Field& field);
    MergeEffectService(const MergeEffectService&) = delete;
    MergeEffectService& operator=(const MergeEffectService&) = delete;
    ~MergeEffectService() override;

    void Initialize() override;
    void Dispose() override;

    ParticleEffect* Effect() const { return effect_; }

private:
    void OnDrag(const std::shared_ptr<Entity>& entity, common::Int2 cell);
    void StopEffect();

    ParticleEffect::Factory mergeEffect_;
    IEntityDragService& dragService_;
    const Field& field_;
    ParticleEffect* effect_ = nullptr;
    IEntityDragService::DragEvent::Token dragToken_ = IEntityDragService::DragEvent::kNoToken;
    IEntityDragService::DragEvent::Token endDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field::view
