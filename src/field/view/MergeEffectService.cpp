/*
 * Shows one effect over the cell under a dragged entity while a merge there is possible. Each drag
 * event checks the cell again: a possible merge creates the effect or moves the existing one, and
 * anything else stops it. The end of the drag stops it too. The pointer effect_ is null whenever
 * no effect is being shown by this service.
 */
#include "field/view/MergeEffectService.h"

#include <utility>

#include "common/Constants.h"
#include "field/DraggableExtensions.h"
#include "field/EntityClasses.h"
#include "field/FieldExtensions.h"
#include "platform/engine/GameObject.h"

namespace tobrins::field::view {

namespace {

using DragEvent = IEntityDragService::DragEvent;

// Both sides must be of the same kind T: a worker over a cell that holds only dynamite gives
// false. The order of the conditions matters, because the two dereferences in the last one rely on
// the cast and the lookup having succeeded.
template <typename T>
bool CanMergeEffectWithFirstIn(const Field& field, const Entity& dragged, common::Int2 cell) {
    const auto* mergeable = dynamic_cast<const T*>(&dragged);
    std::shared_ptr<T> partner;
    return mergeable != nullptr && FieldExtensions::TryGet<T>(field, cell, partner) &&
           DraggableExtensions::CanMerge(*mergeable, *partner);
}

}  // namespace

MergeEffectService::MergeEffectService(ParticleEffect::Factory mergeEffect, IEntityDragService& dragService,
                                       const Field& field)
    : mergeEffect_(std::move(mergeEffect)), dragService_(dragService), field_(field) {}

MergeEffectService::~MergeEffectService() {
    Dispose();
}

void MergeEffectService::Initialize() {
    dragToken_ = dragService_.Drag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2 cell) { OnDrag(entity, cell); });
    endDragToken_ =
        dragService_.EndDrag().Add([this](const std::shared_ptr<Entity>&, common::Int2) { StopEffect(); });
}

void MergeEffectService::Dispose() {
    // Each token is reset after its removal, so the second call, from the destructor, does
    // nothing, and neither does a call without Initialize.
    if (dragToken_ != DragEvent::kNoToken) {
        dragService_.Drag().Remove(dragToken_);
        dragToken_ = DragEvent::kNoToken;
    }
    if (endDragToken_ != DragEvent::kNoToken) {
        dragService_.EndDrag().Remove(endDragToken_);
        endDragToken_ = DragEvent::kNoToken;
    }
    // The effect belongs to the scene, which ends it with itself.
    effect_ = nullptr;
}

void MergeEffectService::OnDrag(const std::shared_ptr<Entity>& entity, common::Int2 cell) {
    const bool wanted = entity != nullptr && (CanMergeEffectWithFirstIn<Worker>(field_, *entity, cell) ||
                                              CanMergeEffectWithFirstIn<Dynamite>(field_, *entity, cell));
    if (!wanted) {
        StopEffect();
        return;
    }
    // The factory runs only when no effect is shown, so dragging from one mergeable cell straight
    // to another moves the same effect. Without a factory the pointer stays null and nothing is
    // shown.
    if (effect_ == nullptr && mergeEffect_) {
        effect_ = mergeEffect_();
    }
    if (effect_ != nullptr) {
        const auto& size = common::Constants::Cell::Size;
        // Adding half a cell puts the effect in the middle: with a cell size of 2, cell x 3 gives
        // 3 * 2 + 1 = 7. The cell's y becomes the world's z, and the height is 0.
        effect_->GetTransform().SetPosition({static_cast<float>(cell.x) * size.x + size.x / 2.0f, 0.0f,
                                             static_cast<float>(cell.y) * size.y + size.y / 2.0f});
    }
}

void MergeEffectService::StopEffect() {
    if (effect_ != nullptr) {
        effect_->Stop();
        // Forgetting the stopped effect makes the next possible merge ask the factory for a new
        // one.
        effect_ = nullptr;
    }
}

}  // namespace tobrins::field::view
