#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Where a reward flight starts, as a point of the interface canvas. A flight refreshes it once,
// when it starts, and reads the point right after.
class IEmitterOrigin {
public:
    virtual ~IEmitterOrigin() = default;

    virtual platform::engine::Vector3 EmitterOriginScreenPosition() const = 0;
    virtual void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                                  const platform::ui::Canvas& canvas) = 0;

protected:
    IEmitterOrigin() = default;
    IEmitterOrigin(const IEmitterOrigin&) = default;
    IEmitterOrigin& operator=(const IEmitterOrigin&) = default;
};

}  // namespace tobrins::ui::common
