/*
 * Answers a ray query by testing the accepted colliders under the root objects of the loaded
 * scenes and then of the persistent scene. Hits are gathered first, then sorted by distance and
 * cut to the query's limit.
 */
#include "platform/world/Physics.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/world/Collider.h"

namespace tobrins::platform::world {
namespace {

bool Accepts(const RaycastQuery& query, const Collider& collider) {
    if (!collider.IsLive()) {
        return false;
    }
    if (collider.IsTrigger() && query.triggers == TriggerInteraction::Ignore) {
        return false;
    }
    // Layer 3 tests the mask's bit of value 8. The one is unsigned so that layer 31 can use the
    // top bit.
    return (query.layerMask & (std::uint32_t{1} << collider.Layer())) != 0;
}

void CollectHits(const engine::Scene& scene, const Ray& ray, const RaycastQuery& query,
                 std::vector<RaycastHit>& hits) {
    for (const engine::GameObject* root : scene.RootObjects()) {
        for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
            if (!Accepts(query, *collider)) {
                continue;
            }
            if (const std::optional<float> distance = collider->Raycast(ray, query.maxDistance)) {
                hits.push_back({collider, *distance, ray.GetPoint(*distance)});
            }
        }
    }
}

}  // namespace

std::vector<RaycastHit> Physics::Raycast(const Ray& ray, const RaycastQuery& query) const {
    std::vector<RaycastHit> hits;
    // Written as a negation so that a NaN distance is refused too.
    if (!ray.HasDirection() || query.maxHits == 0 || !(query.maxDistance >= 0.0f)) {
        return hits;
    }
    for (const engine::Scene* scene : scenes_.LoadedScenes()) {
        CollectHits(*scene, ray, query, hits);
    }
    CollectHits(scenes_.PersistentScene(), ray, query, hits);
    // A stable sort keeps hits at equal distances in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Cutting only after the sort keeps the nearest hits.
    if (hits.size() > query.maxHits) {
        hits.resize(query.maxHits);
    }
    return hits;
}

}  // namespace tobrins::platform::world
