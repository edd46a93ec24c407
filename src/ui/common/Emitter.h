#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "ui/common/IEmitter.h"

namespace tobrins::ui::common {

// The base of every emitter kind: a scene component made from a view template, whose moved
// content flies from the origin to the target over the interface canvas.
//
// A flight: the emitter goes to the origin; the content scatters around it when asked; after the
// delay the start action runs and the content moves to the target, horizontally and vertically
// with their own eases, in the origin-to-target distance over the speed; the end action runs; the
// emitter is finished, its settings are cleared and its kind ends the run (OnRunEnded). Destroying
// the emitter's object stops the flight where it is: no later step runs.
class Emitter : public platform::engine::Behaviour, public IEmitter {
public:
    explicit Emitter(platform::engine::Transform& movedContent);
    ~Emitter() override;

    IEmitter& ApplyParameters(const EmitterParameters& parameters) override;
    bool IsFinished() const override { return isFinished_; }
    platform::engine::Transform& MovedContent() const override { return *movedContent_; }
    IEmitter& SetOrigin(IEmitterOrigin& origin) override;
    IEmitter& SetTarget(IEmitterTarget& target) override;
    IEmitter& OnFlyStartDo(Action action) override;
    IEmitter& OnFlyEndDo(Action action) override;
    IEmitter& OverrideEase(platform::engine::tween::AnimationCurve curveX,
                           platform::engine::tween::AnimationCurve curveY) override;
    IEmitter& OverrideSpeed(float speed) override;
    IEmitter& OverrideDelay(bool isRandom, float delay) override;
    IEmitter& OverrideExplode(bool needsExplosion, float radius, float duration) override;
    IEmitter& Run(const platform::world::Camera& worldCamera, const platform::ui::Canvas& canvas) final;

    // Back to a fresh emitter, as a pool hands it out.
    virtual void Reset();

    // The emitter, when its kind gives it back after a flight (to its pool).
    platform::reactive::Observable<Emitter*> ReleaseStream() const { return releaseSubject_; }

    float Speed() const { return speed_; }
    float Delay() const { return delay_; }
    bool NeedsExplosion() const { return needsExplosion_; }
    // True from Run until the flight ends or stops.
    bool IsFlying() const { return isFlying_; }

protected:
    // What Run does once the origin and the target are read; a kind adds its own steps around
    // the base flight.
    virtual void OnRun(platform::engine::Vector3 origin, platform::engine::Vector3 target);
    // After the flight and the reset of its settings. The base destroys the emitter's object.
    virtual void OnRunEnded();

    void PublishRelease() { releaseSubject_.OnNext(this); }

private:
    platform::task::Task<> Fly(platform::engine::Vector3 origin, platform::engine::Vector3 target);
    void ResetFlightData(platform::engine::Vector3 origin);

    platform::engine::Transform* movedContent_;
    IEmitterOrigin* origin_ = nullptr;
    IEmitterTarget* target_ = nullptr;
    Action onStart_;
    Action onFinish_;
    platform::engine::tween::AnimationCurve curveX_;
    platform::engine::tween::AnimationCurve curveY_;
    float speed_ = 0.0f;
    float delay_ = 0.0f;
    bool needsExplosion_ = false;
    float explosionRadius_ = 0.0f;
    float explodeDuration_ = 0.0f;
    platform::reactive::Subject<Emitter*> releaseSubject_;
    bool isFinished_ = false;
    bool isFlying_ = false;
};

}  // namespace tobrins::ui::common
