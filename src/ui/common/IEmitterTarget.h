#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Where flying reward icons land: a counter, a HUD button, a field view. The flight refreshes the
// position once as it starts and then reads it.
class IEmitterTarget {
public:
    virtual ~IEmitterTarget() = default;

    virtual platform::engine::Vector3 EmitterTargetScreenPosition() const = 0;
    // The camera and canvas of the flight; on this toolkit's root canvases world positions are
    // already screen positions, so most targets need neither.
    virtual void UpdateEmitterTargetWorldPosition(const platform::world::Camera* worldCamera,
                                                  const platform::ui::Canvas* canvas) = 0;

protected:
    IEmitterTarget() = default;
    IEmitterTarget(const IEmitterTarget&) = default;
    IEmitterTarget& operator=(const IEmitterTarget&) = default;
};

}  // namespace tobrins::ui::common
