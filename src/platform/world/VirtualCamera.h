#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::world {

// Where a camera rig wants its camera: at this object (the rig's body, which a dolly may carry),
// turned towards the look-at object when there is one, else as the object is turned, with its lens.
//
// The cameras are orthographic, so coming closer alone would not enlarge anything: with a size per
// distance the lens narrows as the body nears the look-at object, the way a real lens would.
class VirtualCamera final : public engine::Behaviour {
public:
    struct Lens {
        // Half the view's height in world units, when it does not follow the distance.
        float orthographicSize = 5.0f;
        // Half the view's height per world unit between the body and the look-at object; 0: fixed.
        float sizePerDistance = 0.0f;
        // The view is never narrower than this.
        float minimumOrthographicSize = 0.5f;
    };

    VirtualCamera() = default;
    VirtualCamera(Lens lens, const engine::GameObject* lookAt) : lens_(lens), lookAt_(lookAt) {}

    const Lens& GetLens() const { return lens_; }
    void SetLens(const Lens& lens) { lens_ = lens; }
    const engine::GameObject* LookAt() const { return lookAt_; }
    void SetLookAt(const engine::GameObject* lookAt) { lookAt_ = lookAt; }

    engine::Vector3 Position() const;
    // World Euler angles in degrees.
    engine::Vector3 Rotation() const;
    float OrthographicSize() const;

private:
    // None when there is no look-at object, or it is gone.
    const engine::GameObject* LiveLookAt() const;

    Lens lens_;
    const engine::GameObject* lookAt_ = nullptr;
};

}  // namespace tobrins::platform::world
