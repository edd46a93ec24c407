#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::field::view {

// Feeds the shaders "_ClampedTimeGlobal": a ramp from 0 to 1 in steps of 0.001 that repeats every
// 20 seconds of game time.
class ShaderTimer : public platform::engine::Behaviour {
public:
    static constexpr const char* TimeProperty = "_ClampedTimeGlobal";
    static constexpr float Speed = 0.05f;

    float _TimeGlobalValue = 0.0f;
    float _ClampedTimeGlobal = 0.0f;

protected:
    void Update() override;
};

}  // namespace tobrins::field::view
