/*
 * Merges registered wall pieces into shared sprite batches and switches off the renderers it has
 * merged. Pieces collect in entities_ by type until LevelLoaded runs CombineWalls, which takes
 * batch indexes from GetEntitiesGroups, builds the batch objects and empties the wall list. A
 * piece must therefore be registered before LevelLoaded to join that load's batches. The batch
 * objects are remembered through weak pointers, by which UnloadLevel finds and destroys them.
 */
#include "field/view/EnvironmentOptimizations.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {

EnvironmentOptimizations::EnvironmentOptimizations(platform::engine::GameObject& container)
    : container_(container) {}

void EnvironmentOptimizations::RegisterEntity(EnvironmentEntityInfo info) {
    // std::move is only a cast here, so Type is still intact when it selects the list; the first
    // piece of a type creates that list.
    entities_[info.Type].push_back(std::move(info));
}

std::size_t EnvironmentOptimizations::RegisteredCount(ObjectTypes type) const {
    const auto found = entities_.find(type);
    return found != entities_.end() ? found->second.size() : 0;
}

void EnvironmentOptimizations::LevelLoaded() {
    CombineWalls();
}

void EnvironmentOptimizations::UnloadLevel() {
    for (const auto& combined : combinedWalls_) {
        if (const auto object = combined.lock(); object != nullptr && !object->IsDestroyed()) {
            platform::engine::Destroy(*object);
        }
    }
    combinedWalls_.clear();
}

std::vector<std::pair<std::size_t, const EnvironmentEntityInfo*>> EnvironmentOptimizations::GetEntitiesGroups(
    const std::vector<EnvironmentEntityInfo>& pieces) {
    // These pointers, and those in the result, point into the caller's vector and hold only while
    // it is unchanged.
    std::vector<const EnvironmentEntityInfo*> kept;
    kept.reserve(pieces.size());
    for (const EnvironmentEntityInfo& piece : pieces) {
        // A piece of exactly 65535 vertices is left out too. Every kept piece fits an empty batch,
        // so the first never opens a new group and the indexes run from 0 without gaps.
        if (piece.VertexCount < MaxVerticesPerBatch) {
            kept.push_back(&piece);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const EnvironmentEntityInfo* a, const EnvironmentEntityInfo* b) {
                         return a->GridPosition.y < b->GridPosition.y;
                     });
    std::vector<std::pair<std::size_t, const EnvironmentEntityInfo*>> groups;
    groups.reserve(kept.size());
    std::size_t sum = 0;
    std::size_t group = 0;
    for (const EnvironmentEntityInfo* piece : kept) {
        // With counts 40000, 20000 and 10000, the first two share group 0 at 60000; the third
        // would make 70000, so it opens group 1 and the sum restarts at 10000. A sum of exactly
        // 65535 still fits.
        if (sum + piece->VertexCount > MaxVerticesPerBatch) {
            ++group;
            sum = 0;
        }
        sum += piece->VertexCount;
        groups.emplace_back(group, piece);
    }
    return groups;
}

void EnvironmentOptimizations::CombineWalls() {
    const auto found = entities_.find(ObjectTypes::BorderWall);
    if (found == entities_.end()) {
        return;
    }
    const auto groups = GetEntitiesGroups(found->second);
    platform::world::SpriteBatch* batch = nullptr;
    std::size_t current = 0;
    for (const auto& [group, piece] : groups) {
        const auto object = piece->Piece.lock();
        if (object == nullptr || object->IsDestroyed()) {
            continue;
        }
        // The batch object is made only once a living piece needs it, so a group whose pieces are
        // all gone leaves no empty object.
        if (batch == nullptr || group != current) {
            platform::engine::GameObject& combined = container_.CreateChild("CombinedWalls");
            batch = &combined.AddComponent<platform::world::SpriteBatch>();
            current = group;
            combinedWalls_.push_back(combined.Weak());
            // The whole batch draws with the sorting of its first piece.
            if (const auto* first = object->GetComponentInChildren<platform::world::SpriteRenderer>()) {
                batch->SetSortingLayer(first->SortingLayer());
                batch->SetSortingOrder(first->SortingOrder());
            }
        }
        // The piece stays the view of its decoration, which the field may still ask for; only its
        // drawing moves into the batch.
        for (auto* renderer : object->GetComponentsInChildren<platform::world::SpriteRenderer>()) {
            if (renderer->IsVisible()) {
                batch->Add(platform::world::SpriteBatch::QuadOf(*renderer));
                renderer->SetEnabled(false);
            }
        }
    }
    // The groups point into this list, so it is cleared only after the loop. Clearing also keeps
    // the next LevelLoaded from merging the same pieces again.
    found->second.clear();
}

}  // namespace tobrins::field::view
