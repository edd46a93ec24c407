#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Where flying reward icons start: a field view, a shaft button, a reward slot of a popup. The
// flight refreshes the position once as it starts and then reads it.
class IEmitterOrigin {
public:
    virtual ~IEmitterOrigin() = default;

    virtual platform::engine::Vector3 EmitterOriginScreenPosition() const = 0;
    // The camera and canvas of the flight; on this toolkit's root canvases world positions are
    // already screen positions, so only origins on the field need them.
    virtual void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                                  const platform::ui::Canvas& canvas) = 0;

protected:
    IEmitterOrigin() = default;
    IEmitterOrigin(const IEmitterOrigin&) = default;
    IEmitterOrigin& operator=(const IEmitterOrigin&) = default;
};

}  // namespace tobrins::ui::common
