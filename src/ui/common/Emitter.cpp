/*
 * Flies one piece of content from an origin to a target as a coroutine. The setters store the
 * flight's settings and return the emitter for chaining; Run reads both positions and hands them
 * to OnRun, which places the emitter and starts Fly. Fly scatters the content if asked, waits,
 * moves it and, when the flight completes, clears the settings and calls OnRunEnded. Settings must
 * therefore be given anew for each flight, and ApplyParameters belongs before the Override calls
 * because it overwrites what they set.
 */
#include "ui/common/Emitter.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "ui/common/EmitterParameters.h"
#include "ui/common/IEmitterOrigin.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::ui::common {
namespace emitter_flight {

namespace tween = platform::engine::tween;
using platform::engine::Vector3;

float RandomFraction() {
    return platform::device::RandomSource::Current().NextFloat01();
}

// A uniform point inside the unit circle.
Vector3 RandomInsideUnitCircle() {
    auto& random = platform::device::RandomSource::Current();
    // Area grows with the square of the radius, so the root spreads the points evenly; a plain
    // fraction would crowd them at the centre. A draw of 0.25 gives the radius 0.5, within which a
    // quarter of the circle's area lies.
    const float radius = std::sqrt(random.NextFloat01());
    const float angle = random.NextFloat(0.0f, 6.28318530718f);
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

tween::Tween Eased(tween::Tween move, const tween::AnimationCurve& curve) {
    // An empty curve would hold the content at its start until the very end.
    if (curve.IsEmpty()) {
        move.SetEase(tween::Ease::Linear);
    } else {
        move.SetEase(curve);
    }
    return move;
}

bool Alive(const std::weak_ptr<platform::engine::GameObject>& object) {
    const auto held = object.lock();
    return held != nullptr && !held->IsDestroyed();
}

}  // namespace emitter_flight

// Kept as a plain pointer, so the content must live as long as the emitter uses it.
Emitter::Emitter(platform::engine::Transform& movedContent) : movedContent_(&movedContent) {}

Emitter::~Emitter() = default;

IEmitter& Emitter::ApplyParameters(const EmitterParameters& parameters) {
    // The random share is drawn once, here, and not at the start of the flight: a delay of 2 with
    // a draw of 0.25 is stored as 0.5.
    delay_ =
        parameters.HasRandomDelay ? parameters.Delay * emitter_flight::RandomFraction() : parameters.Delay;
    curveX_ = parameters.CurveX;
    curveY_ = parameters.CurveY;
    speed_ = parameters.Speed;
    needsExplosion_ = parameters.NeedsExplosion;
    explosionRadius_ = parameters.ExplosionRadius;
    explodeDuration_ = parameters.ExplodeDuration;
    return *this;
}

IEmitter& Emitter::SetOrigin(IEmitterOrigin& origin) {
    origin_ = &origin;
    return *this;
}

IEmitter& Emitter::SetTarget(IEmitterTarget& target) {
    target_ = &target;
    return *this;
}

IEmitter& Emitter::OnFlyStartDo(Action action) {
    onStart_ = std::move(action);
    return *this;
}

IEmitter& Emitter::OnFlyEndDo(Action action) {
    onFinish_ = std::move(action);
    return *this;
}

IEmitter& Emitter::OverrideEase(platform::engine::tween::AnimationCurve curveX,
                                platform::engine::tween::AnimationCurve curveY) {
    curveX_ = std::move(curveX);
    curveY_ = std::move(curveY);
    return *this;
}

IEmitter& Emitter::OverrideSpeed(float speed) {
    speed_ = speed;
    return *this;
}

IEmitter& Emitter::OverrideDelay(bool isRandom, float delay) {
    delay_ = isRandom ? delay * emitter_flight::RandomFraction() : delay;
    return *this;
}

IEmitter& Emitter::OverrideExplode(bool needsExplosion, float radius, float duration) {
    needsExplosion_ = needsExplosion;
    explosionRadius_ = radius;
    explodeDuration_ = duration;
    return *this;
}

IEmitter& Emitter::Run(const platform::world::Camera& worldCamera, const platform::ui::Canvas& canvas) {
    if (origin_ == nullptr || target_ == nullptr) {
        platform::log::Logger::Error("Emitters> {} was run without an origin or a target; it does not fly",
                                     Owner().Name());
        return *this;
    }
    // Two flights at once would move the same content and share one set of settings, so the
    // running flight keeps them.
    if (isFlying_) {
        platform::log::Logger::Error(
            "Emitters> {} was run again during its flight; the second run is ignored", Owner().Name());
        return *this;
    }
    // Both ends are updated for this camera and canvas before their screen positions are read.
    origin_->UpdateEmitterOriginWorldPosition(worldCamera, canvas);
    target_->UpdateEmitterTargetWorldPosition(worldCamera, canvas);
    // Read now: neither needs to outlive the start of the flight.
    const platform::engine::Vector3 origin = origin_->EmitterOriginScreenPosition();
    const platform::engine::Vector3 target = target_->EmitterTargetScreenPosition();
    OnRun(origin, target);
    return *this;
}

void Emitter::OnRun(platform::engine::Vector3 origin, platform::engine::Vector3 target) {
    GetTransform().SetPosition({origin.x, origin.y, 0.0f});
    // Set before Fly starts because the end of Fly clears it; set afterwards, a flight that ended
    // at once would leave it true.
    isFlying_ = true;
    Fly(origin, target).Forget();
}

platform::task::Task<> Emitter::Fly(platform::engine::Vector3 origin, platform::engine::Vector3 target) {
    namespace tween = platform::engine::tween;
    // Taken while the object surely exists. After a wait or a caller's action the emitter itself
    // may be gone, and this local handle can be checked without touching a member.
    const std::weak_ptr<platform::engine::GameObject> alive = Owner().Weak();
    const platform::task::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    try {
        if (needsExplosion_) {
            const platform::engine::Vector3 scatter =
                emitter_flight::RandomInsideUnitCircle() * explosionRadius_;
            tween::Tween spread =
                tween::Tweens::MoveAdditive(tween::PositionOf(*movedContent_), scatter, explodeDuration_);
            spread.SetLink(destroyed);
            co_await tween::AwaitCompletion(std::move(spread), destroyed);
        }
        // Measured from the origin and not from the scattered spot, so icons with the same ends
        // and speed fly equally long: 300 across and 400 up at speed 1000 takes 500 / 1000 = 0.5.
        const float dx = target.x - origin.x;
        const float dy = target.y - origin.y;
        double duration = 0.0;
        // Zero, negative, infinite and NaN speeds all fail this test and keep the duration at 0,
        // which avoids a division by zero.
        if (speed_ > 0.0f && std::isfinite(speed_)) {
            duration = std::sqrt(dx * dx + dy * dy) / speed_;
        } else {
            platform::log::Logger::Error("Emitters> {} has a speed of {}; its icon arrives at once",
                                         Owner().Name(), speed_);
        }
        // From where the scatter left the content, so that scattered icons meet on the target.
        const platform::engine::Vector3 content = movedContent_->Position();
        const float offsetX = target.x - content.x;
        const float offsetY = target.y - content.y;
        co_await platform::task::Delay(delay_, destroyed);
        if (onStart_) {
            // An exception from the caller's start action is logged and the flight goes on;
            // uncaught, it would end Fly before the content moved.
            try {
                onStart_();
            } catch (const std::exception& error) {
                platform::log::Logger::Exception(error, "Emitters> The start action of a flight");
            }
        }
        // The start action may have destroyed the emitter's object, and the lines below use its
        // members.
        if (!emitter_flight::Alive(alive)) {
            co_return;
        }
        // Each tween adds to one axis only, so both can drive the same position side by side with
        // their own curves. For an offset of (30, 40) one adds 30 to x while the other adds 40 to
        // y.
        tween::Sequence move = tween::Sequence::Create();
        move.Append(emitter_flight::Eased(
            tween::Tweens::MoveAdditive(tween::PositionOf(*movedContent_), {offsetX, 0.0f, 0.0f}, duration),
            curveX_));
        move.Join(emitter_flight::Eased(
            tween::Tweens::MoveAdditive(tween::PositionOf(*movedContent_), {0.0f, offsetY, 0.0f}, duration),
            curveY_));
        // Read when the move completes, so that an end action set after Run still counts.
        move.OnComplete([this] {
            if (onFinish_) {
                onFinish_();
            }
        });
        move.SetLink(destroyed);
        co_await tween::AwaitCompletion(move, destroyed);
    } catch (const platform::task::OperationCanceledException&) {
        // The emitter's object is gone: the flight stops where it is.
        co_return;
    }
    // The end action may have destroyed the object as well, so this is checked again before the
    // members are written.
    if (!emitter_flight::Alive(alive)) {
        co_return;
    }
    // Set after the end action has run, so inside that action IsFinished is not yet set by this
    // flight and IsFlying is still true.
    isFinished_ = true;
    // Must come before OnRunEnded, which may destroy the emitter or give it back to a pool;
    // clearing later could wipe the settings of its next flight.
    ResetFlightData(origin);
    OnRunEnded();
}

void Emitter::ResetFlightData(platform::engine::Vector3 origin) {
    // The flight moved the content within the emitter, so its local offset is undone for the next
    // use.
    movedContent_->localPosition = platform::engine::Vector3::Zero();
    GetTransform().SetPosition({origin.x, origin.y, 0.0f});
    // Clearing the actions also releases whatever they captured, which a waiting emitter would
    // otherwise keep alive.
    onStart_ = nullptr;
    onFinish_ = nullptr;
    curveX_ = {};
    curveY_ = {};
    speed_ = 0.0f;
    delay_ = 0.0f;
    explosionRadius_ = 0.0f;
    explodeDuration_ = 0.0f;
    needsExplosion_ = false;
    // A pooled emitter waits long after its flight; what it flew between may be gone by then.
    origin_ = nullptr;
    target_ = nullptr;
    isFlying_ = false;
}

void Emitter::Reset() {
    // A completed flight has already cleared the other settings. If this flag stayed set, a reused
    // emitter would count as finished during its next flight and a wait on it would end early.
    isFinished_ = false;
}

void Emitter::OnRunEnded() {
    platform::engine::Destroy(Owner());
}

}  // namespace tobrins::ui::common
