#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class ParticleSystem;
}

namespace tobrins::field::view {

// Keeps the particles of the cars of a scene turned with their cars and sized by how the car is
// seen: a car seen along its length shows the normal start size, one turned by 90 degrees the
// orthogonal one. The cars and their particle systems are set on the carrying object.
class MultiCarParticleController : public platform::engine::Behaviour {
public:
    struct CarParticles {
        // The car whose transform is read; a car gone or never set is skipped.
        std::weak_ptr<platform::engine::GameObject> carTransform;
        std::vector<platform::ui::ComponentRef<platform::world::ParticleSystem>> particleSystems;
    };

    // |sin(angle)| of an angle in radians.
    static float CalculateValueFromAngle(float angle);

    float lerpValue = 0.0f;
    platform::engine::Vector3 StartSizeNormal{};
    platform::engine::Vector3 StartSizeOrtogonal{};
    std::vector<CarParticles> cars;

protected:
    void Update() override;
};

}  // namespace tobrins::field::view
