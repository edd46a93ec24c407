#pragma once

namespace tobrins::platform::engine {

// One step of a critically damped spring from current towards target, reaching it in about
// smoothTime, without a speed limit. velocity carries the motion from step to step; the step never
// overshoots, and on arrival the velocity is 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace tobrins::platform::engine
