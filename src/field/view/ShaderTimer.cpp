#include "field/view/ShaderTimer.h"

#include <cmath>

#include "platform/engine/Shader.h"
#include "platform/time/FrameClock.h"

namespace tobrins::field::view {

void ShaderTimer::Update() {
    _TimeGlobalValue += static_cast<float>(platform::time::FrameClock::Current().DeltaTime()) * Speed;
    // Rounded to three decimals, halves to the even neighbour.
    _ClampedTimeGlobal = std::nearbyint(std::fmod(_TimeGlobalValue, 1.0f) * 1000.0f) / 1000.0f;
    platform::engine::Shader::SetGlobalFloat(TimeProperty, _ClampedTimeGlobal);
}

}  // namespace tobrins::field::view
