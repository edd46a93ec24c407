/*
 * Builds tweens by pairing a target with an interpolator and passing both to the To template,
 * which checks them, makes the core and registers it with the current manager. Jump, Rotate and
 * ShakePosition get their motion from their own interpolators, while MoveX, MoveY and MoveZ narrow
 * the target to one axis instead. MoveAdditive needs another kind of core, so it does the check
 * and the registration itself.
 */
#include "platform/engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/device/RandomSource.h"
#include "platform/engine/tween/detail/AdditiveMoveTween.h"
#include "platform/engine/tween/detail/ShakePath.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine::tween {
namespace {

const log::FeatureLog& TweensLog() {
    static const log::FeatureLog log{"Tween"};
    return log;
}

Vector3 LerpVector(const Vector3& from, const Vector3& to, double progress) {
    return from + (to - from) * static_cast<float>(progress);
}

TweenTarget<float> AxisOf(TweenTarget<Vector3> position, float Vector3::*axis) {
    // An empty position gives an empty axis target, which To then logs and refuses; wrapping it
    // would hide the missing functions behind two valid lambdas.
    if (!position) {
        return {};
    }
    auto get = position.get;
    auto set = position.set;
    return {[get, axis] { return get().*axis; },
            [get, set, axis](const float& value) {
                Vector3 current = get();
                current.*axis = value;
                set(current);
            }};
}

// The signed difference from one angle to another, the short way round.
float ShortestTurn(float from, float to) {
    // The remainder is taken to the nearest multiple of 360, so the result lies in -180..180. From
    // 350 to 10 the difference is -340 and the turn is 20.
    return static_cast<float>(std::remainder(to - from, 360.0));
}

}  // namespace

bool Tweens::Usable(bool hasTarget) {
    if (!hasTarget) {
        TweensLog().Error("a tween needs a target with both a getter and a setter; no tween made");
    }
    return hasTarget;
}

bool Tweens::UsableInterpolator(bool hasInterpolator) {
    if (!hasInterpolator) {
        TweensLog().Error("a tween needs an interpolator for its value type; no tween made");
    }
    return hasInterpolator;
}

Tween Tweens::To(TweenTarget<float> target, float end, double duration) {
    return To<float>(std::move(target), end, duration,
                     [](const float& from, const float& to, double progress) {
                         return from + (to - from) * static_cast<float>(progress);
                     });
}

Tween Tweens::To(TweenTarget<int> target, int end, double duration) {
    return To<int>(std::move(target), end, duration, [](const int& from, const int& to, double progress) {
        // The difference is taken in double, as two far apart ints could overflow. Halves round
        // away from zero: from 0 to 5 at progress 0.5 gives 2.5, written as 3.
        return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * progress));
    });
}

Tween Tweens::To(TweenTarget<Vector3> target, Vector3 end, double duration) {
    return To<Vector3>(std::move(target), end, duration, LerpVector);
}

Tween Tweens::Move(TweenTarget<Vector3> position, Vector3 end, double duration) {
    return To(std::move(position), end, duration);
}

Tween Tweens::MoveX(TweenTarget<Vector3> position, float end, double duration) {
    return To(AxisOf(std::move(position), &Vector3::x), end, duration);
}

Tween Tweens::MoveY(TweenTarget<Vector3> position, float end, double duration) {
    return To(AxisOf(std::move(position), &Vector3::y), end, duration);
}

Tween Tweens::MoveZ(TweenTarget<Vector3> position, float end, double duration) {
    return To(AxisOf(std::move(position), &Vector3::z), end, duration);
}

Tween Tweens::MoveAdditive(TweenTarget<Vector3> position, Vector3 offset, double duration) {
    if (!Usable(static_cast<bool>(position))) {
        return {};
    }
    auto core =
        std::make_shared<detail::AdditiveMoveTween>(std::move(position), offset, duration, kDefaultEase);
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Jump(TweenTarget<Vector3> position, Vector3 end, float jumpPower, int jumpCount,
                   double duration) {
    // The hop index in the interpolator is capped at hops - 1, which needs at least one hop to be
    // a valid index.
    if (jumpCount < 1) {
        TweensLog().Warning("a jump needs at least one hop, not {}; one is made", jumpCount);
        jumpCount = 1;
    }
    const double power = jumpPower;
    const int hops = jumpCount;
    return To<Vector3>(std::move(position), end, duration,
                       [power, hops](const Vector3& from, const Vector3& to, double progress) {
                           Vector3 value = LerpVector(from, to, progress);
                           // Just the arc uses the clamped progress. An overshooting ease may
                           // carry the straight part past the end, while the height stays at zero
                           // there.
                           const double along = std::clamp(progress, 0.0, 1.0) * hops;
                           // At progress 1 with 3 hops, along is 3; the cap keeps hop at 2 and
                           // phase at 1, the landing of the last hop.
                           const double hop = std::min(std::floor(along), static_cast<double>(hops - 1));
                           const double phase = along - hop;
                           // The parabola 4p(1-p) is 0 at both ends of a hop and 1 in its middle.
                           // With power 2, 3 hops and progress 0.5, along is 1.5 and phase 0.5,
                           // which adds 2 to y.
                           value.y += static_cast<float>(power * 4.0 * phase * (1.0 - phase));
                           return value;
                       });
}

Tween Tweens::Scale(TweenTarget<Vector3> scale, Vector3 end, double duration) {
    return To(std::move(scale), end, duration);
}

Tween Tweens::Scale(TweenTarget<Vector3> scale, float uniformEnd, double duration) {
    return To(std::move(scale), Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween Tweens::Rotate(TweenTarget<Vector3> eulerAngles, Vector3 end, double duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return To(std::move(eulerAngles), end, duration);
    }
    return To<Vector3>(std::move(eulerAngles), end, duration,
                       [](const Vector3& from, const Vector3& to, double progress) {
                           // Going from 350 to 10 turns by 20, so the angle climbs towards 370
                           // until the tween writes the exact end, 10, which is the same
                           // direction. A full turn such as 0 to 360 comes out as no turn in this
                           // mode.
                           const Vector3 turn{ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y),
                                              ShortestTurn(from.z, to.z)};
                           return from + turn * static_cast<float>(progress);
                       });
}

Tween Tweens::Fade(TweenTarget<float> alpha, float end, double duration) {
    return To(std::move(alpha), end, duration);
}

Tween Tweens::ShakePosition(TweenTarget<Vector3> position, double duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut, device::RandomSource* random) {
    // Checked before the path is built, so a refused shake takes no turns from the random source.
    if (!Usable(static_cast<bool>(position))) {
        return {};
    }
    device::RandomSource& source = random != nullptr ? *random : device::RandomSource::Current();
    // Shared, so copies of the interpolator refer to one path instead of duplicating it.
    const auto path =
        std::make_shared<const detail::ShakePath>(duration, strength, vibrato, randomness, fadeOut, source);
    // A relative tween by nothing: it ends exactly where it started.
    Tween tween = To<Vector3>(std::move(position), Vector3::Zero(), duration,
                              [path](const Vector3& from, const Vector3&, double progress) {
                                  // The offset is added to the captured start value and not to the
                                  // current position, so offsets do not pile up from step to step.
                                  // The end argument is unused because the relative end equals the
                                  // start.
                                  return from + path->OffsetAt(progress);
                              });
    // Linear replaces the default ease, which would crowd the turns into the early part of the
    // duration.
    tween.SetRelative().SetEase(Ease::Linear);
    return tween;
}

Tween Tweens::ShakePosition(TweenTarget<Vector3> position, double duration, float strength, int vibrato,
                            float randomness, bool fadeOut, device::RandomSource* random) {
    return ShakePosition(std::move(position), duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut, random);
}

}  // namespace tobrins::platform::engine::tween
