#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/tween/TweenOptions.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/detail/ValueTween.h"

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::platform::engine::tween {

// The ways to make a tween. Each starts on TweenManager::Current() at its next Update with the
// default ease (OutQuad) unless said otherwise. A target without a getter or a setter is logged
// and gives an empty handle; a duration that is negative or not a number is logged and taken as 0.
// Which object a move acts on (local position, world position) is the target's choice.
class Tweens {
public:
    // Any value type, with the interpolator that computes its in-between values.
    template <typename T>
    static Tween To(TweenTarget<T> target, T end, double duration, Interpolator<T> interpolator) {
        if (!Usable(static_cast<bool>(target)) || !UsableInterpolator(static_cast<bool>(interpolator))) {
            return {};
        }
        auto core = std::make_shared<detail::ValueTween<T>>(std::move(target), std::move(end), duration,
                                                            kDefaultEase, std::move(interpolator));
        TweenManager::Current().Add(core);
        return Tween(std::move(core));
    }
    static Tween To(TweenTarget<float> target, float end, double duration);
    // Rounds the in-between values to the nearest whole number.
    static Tween To(TweenTarget<int> target, int end, double duration);
    static Tween To(TweenTarget<Vector3> target, Vector3 end, double duration);

    static Tween Move(TweenTarget<Vector3> position, Vector3 end, double duration);
    // One axis only; the other two are read fresh each step, so other tweens may move them.
    static Tween MoveX(TweenTarget<Vector3> position, float end, double duration);
    static Tween MoveY(TweenTarget<Vector3> position, float end, double duration);
    static Tween MoveZ(TweenTarget<Vector3> position, float end, double duration);
    // Moves by the offset through changes only, so several such moves of one target add up.
    static Tween MoveAdditive(TweenTarget<Vector3> position, Vector3 offset, double duration);
    // Moves to the end while hopping jumpCount times (at least once), each hop jumpPower high on y.
    static Tween Jump(TweenTarget<Vector3> position, Vector3 end, float jumpPower, int jumpCount,
                      double duration);

    static Tween Scale(TweenTarget<Vector3> scale, Vector3 end, double duration);
    static Tween Scale(TweenTarget<Vector3> scale, float uniformEnd, double duration);
    // Euler angles in degrees.
    static Tween Rotate(TweenTarget<Vector3> eulerAngles, Vector3 end, double duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween Fade(TweenTarget<float> alpha, float end, double duration);

    // Shakes the position around where it is at the start and brings it back there exactly.
    // vibrato: turns per second; randomness: how far, in degrees (0..180), each turn strays from
    // reversing the last; fadeOut: the turns shrink towards the end. The ease is Linear. The random
    // turns come from the given source, else from RandomSource::Current(), when the shake is made.
    static Tween ShakePosition(TweenTarget<Vector3> position, double duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               device::RandomSource* random = nullptr);
    static Tween ShakePosition(TweenTarget<Vector3> position, double duration, float strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               device::RandomSource* random = nullptr);

    static constexpr Ease kDefaultEase = Ease::OutQuad;

private:
    static bool Usable(bool hasTarget);
    static bool UsableInterpolator(bool hasInterpolator);
};

}  // namespace tobrins::platform::engine::tween
