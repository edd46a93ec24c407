#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::app {

// Advances the frame-driven libraries (tweens, animators) once a frame, after every Update,
// so that views moved in Update are animated in the same frame. Lives on an object kept across
// scene loads.
class FrameServicesTicker : public platform::engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace tobrins::app
