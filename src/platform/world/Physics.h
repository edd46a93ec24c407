#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/world/Ray.h"

namespace tobrins::platform::engine {
class SceneManager;
}

namespace tobrins::platform::world {

class Collider;

enum class TriggerInteraction { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    // Along the ray, in world units.
    float distance = 0.0f;
    engine::Vector3 point = engine::Vector3::Zero();
};

struct RaycastQuery {
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    float maxDistance = std::numeric_limits<float>::infinity();
    std::size_t maxHits = 1;
    // Bit n lets colliders of layer n be hit.
    std::uint32_t layerMask = kAllLayers;
    TriggerInteraction triggers = TriggerInteraction::Collide;
};

// Ray casts against the colliders of the scenes: every loaded scene and the objects kept across
// loads. Picking on the field casts the camera's ray through the finger: the view is pitched, so
// a point test on the screen plane would not tell which object is in front, while the distance
// along the ray does.
//
// The colliders are read from the scenes at every cast, so a collider added, disabled or
// destroyed counts from the next cast on; objects that are inactive in the hierarchy or being
// destroyed are never hit.
class Physics {
public:
    explicit Physics(engine::SceneManager& scenes) : scenes_(scenes) {}

    // The nearest maxHits colliders the ray enters within maxDistance, nearest first. Colliders
    // at the same distance keep the order of the scenes (load order, then the kept objects) and
    // of their objects in them (depth first, in child order). A ray without a direction, a
    // maxDistance below 0 or not a number, or maxHits 0 hits nothing.
    std::vector<RaycastHit> Raycast(const Ray& ray, const RaycastQuery& query = {}) const;

private:
    engine::SceneManager& scenes_;
};

}  // namespace tobrins::platform::world
