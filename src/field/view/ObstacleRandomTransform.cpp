/*
 * Draws a turn and a scale from the shared random source on waking and writes both over the
 * object's local transform.
 */
#include "field/view/ObstacleRandomTransform.h"

#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tobrins::field::view {

void ObstacleRandomTransform::Awake() {
    platform::device::RandomSource& random = platform::device::RandomSource::Current();
    const float angle = random.NextFloat(rotationRange.x, rotationRange.y);
    // One draw serves all three axes, so the proportions stay: 1.05 makes the obstacle 5 percent
    // larger each way.
    const float scale = random.NextFloat(scaleRange.x, scaleRange.y);
    platform::engine::Transform& transform = GetTransform();
    // The turn replaces whatever the template set.
    transform.localRotation = platform::engine::Vector3{0.0f, angle, 0.0f};
    transform.localScale = platform::engine::Vector3{scale, scale, scale};
}

}  // namespace tobrins::field::view
