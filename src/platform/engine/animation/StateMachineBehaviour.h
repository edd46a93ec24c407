#pragma once

#include "platform/engine/animation/AnimatorStateInfo.h"

namespace tobrins::platform::engine::animation {

class Animator;

// Logic attached to a state of an animator controller. Each animator makes its own instances
// from the controller's factories, so a behaviour keeps per-animator state. The animator calls:
//   OnStateEnter   when the state becomes current (the default state at the first update);
//   OnStateUpdate  after every step the state advanced, events included;
//   OnStateExit    when a transition or Play leaves it.
// A callback may change the animator (set parameters, Play); one that throws is logged.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }

protected:
    StateMachineBehaviour() = default;
};

}  // namespace tobrins::platform::engine::animation
