#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Where a reward flight ends (a counter, a button), as a point of the interface canvas. A flight
// refreshes it once, when it starts, and reads the point right after: a target that goes away
// during the flight does not take the icons with it.
class IEmitterTarget {
public:
    virtual ~IEmitterTarget() = default;

    virtual platform::engine::Vector3 EmitterTargetScreenPosition() const = 0;
    virtual void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                  const platform::ui::Canvas& canvas) = 0;

protected:
    IEmitterTarget() = default;
    IEmitterTarget(const IEmitterTarget&) = default;
    IEmitterTarget& operator=(const IEmitterTarget&) = default;
};

}  // namespace tobrins::ui::common
