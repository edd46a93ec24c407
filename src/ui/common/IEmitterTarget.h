#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Where flying reward icons land: a HUD counter or button.
class IEmitterTarget {
public:
    virtual ~IEmitterTarget() = default;

    virtual platform::engine::Vector3 EmitterTargetScreenPosition() const = 0;
    // Called before a flight starts, so the icons head for where the target is now.
    virtual void UpdateEmitterTargetWorldPosition(const platform::world::Camera* worldCamera,
                                                  const platform::ui::Canvas* canvas) = 0;

protected:
    IEmitterTarget() = default;
    IEmitterTarget(const IEmitterTarget&) = default;
    IEmitterTarget& operator=(const IEmitterTarget&) = default;
};

}  // namespace tobrins::ui::common
