/*
 * Closed-form spring step whose decay factor approximates exp(-x), so a long deltaTime damps the
 * motion instead of making it blow up.
 */
#include "platform/engine/SmoothDamp.h"

#include <algorithm>

namespace tobrins::platform::engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Also true when current already equals target and the output does not rise above it, which
    // settles the velocity.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace tobrins::platform::engine
