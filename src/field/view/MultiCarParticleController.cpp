/*
 * Each frame, reads every live car's yaw and passes it to the car's particle systems as start
 * rotation, then blends their start size between the normal and the orthogonal one by the sine of
 * that yaw.
 */
#include "field/view/MultiCarParticleController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

namespace {
// π / 180 in single precision.
constexpr float kCarParticlesDegreesToRadians = 0.0174532924f;
}  // namespace

// The absolute value makes opposite headings equal: 90 and 270 degrees both give 1, while 0 and
// 180 give 0.
float MultiCarParticleController::CalculateValueFromAngle(float angle) {
    return std::abs(std::sin(angle));
}

void MultiCarParticleController::Update() {
    for (const CarParticles& car : cars) {
        const auto carObject = car.carTransform.lock();
        if (carObject == nullptr || carObject->IsDestroyed() || car.particleSystems.empty()) {
            continue;
        }
        const float yaw = carObject->GetTransform().EulerAngles().y * kCarParticlesDegreesToRadians;
        const float s = CalculateValueFromAngle(yaw);
        const float t = std::min(s, 1.0f);
        for (const auto& reference : car.particleSystems) {
            platform::world::ParticleSystem* particles = reference.Get();
            if (particles == nullptr) {
                continue;
            }
            particles->SetStartRotation(yaw);
            // Rewritten for each system, so after the frame it holds the value of the last one
            // set.
            lerpValue = s;
            const float u = std::clamp(lerpValue, 0.0f, 1.0f);
            // At a yaw of 30 degrees the sine is 0.5, so a normal width of 1 and an orthogonal one
            // of 3 give 2.
            particles->SetStartSizeXMultiplier(StartSizeNormal.x +
                                               t * (StartSizeOrtogonal.x - StartSizeNormal.x));
            particles->SetStartSizeYMultiplier(StartSizeNormal.y +
                                               u * (StartSizeOrtogonal.y - StartSizeNormal.y));
        }
    }
}

}  // namespace tobrins::field::view
