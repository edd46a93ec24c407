/*
 * Turns the three state callbacks into stream events: each override packs the state info and layer
 * index into an AnimatorStateEvent and pushes it through its own subject.
 */
#include "platform/engine/animation/ObservableStateMachineBehaviour.h"

namespace tobrins::platform::engine::animation {

void ObservableStateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo& state,
                                                   int layerIndex) {
    enter_.OnNext(AnimatorStateEvent{state, layerIndex});
}

void ObservableStateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo& state,
                                                    int layerIndex) {
    update_.OnNext(AnimatorStateEvent{state, layerIndex});
}

void ObservableStateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo& state, int layerIndex) {
    // An exit sends OnNext and not a completion, so re-entering the state publishes again.
    exit_.OnNext(AnimatorStateEvent{state, layerIndex});
}

}  // namespace tobrins::platform::engine::animation
