#pragma once

#include <functional>

#include "platform/engine/tween/AnimationCurve.h"

namespace tobrins::platform::engine {
class Transform;
}
namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

class IEmitterOrigin;
class IEmitterTarget;
struct EmitterParameters;

// One flying reward icon. A sender configures it, then runs it; every setter returns the emitter
// so that the calls chain. The origin and the target are read when the flight starts (Run); the
// end action is read when the move completes, so one set right after Run still counts.
class IEmitter {
public:
    using Action = std::function<void()>;

    virtual ~IEmitter() = default;

    virtual IEmitter& ApplyParameters(const EmitterParameters& parameters) = 0;
    // True from the end of a flight until the emitter is taken again.
    virtual bool IsFinished() const = 0;
    // The part the flight moves; the emitter itself stays at the origin.
    virtual platform::engine::Transform& MovedContent() const = 0;
    // Both must outlive the start of the flight (the Run call), not the flight itself.
    virtual IEmitter& SetOrigin(IEmitterOrigin& origin) = 0;
    virtual IEmitter& SetTarget(IEmitterTarget& target) = 0;
    // Runs when the move begins, after the delay.
    virtual IEmitter& OnFlyStartDo(Action action) = 0;
    // Runs when the move completes; an emitter holds one, the last one set.
    virtual IEmitter& OnFlyEndDo(Action action) = 0;
    virtual IEmitter& OverrideEase(platform::engine::tween::AnimationCurve curveX,
                                   platform::engine::tween::AnimationCurve curveY) = 0;
    virtual IEmitter& OverrideSpeed(float speed) = 0;
    // With isRandom, a uniform random fraction of the delay.
    virtual IEmitter& OverrideDelay(bool isRandom, float delay) = 0;
    virtual IEmitter& OverrideExplode(bool needsExplosion, float radius, float duration) = 0;
    // Starts the flight on the frame loop and returns at once.
    virtual IEmitter& Run(const platform::world::Camera& worldCamera, const platform::ui::Canvas& canvas) = 0;

protected:
    IEmitter() = default;
    IEmitter(const IEmitter&) = default;
    IEmitter& operator=(const IEmitter&) = default;
};

}  // namespace tobrins::ui::common
