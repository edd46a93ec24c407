#pragma once

#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::engine::animation {

// A state-machine behaviour that publishes its state's enter, update and exit as streams, for
// views that wait for a state to end. Derive from it to give a state's trigger its own type.
class ObservableStateMachineBehaviour : public StateMachineBehaviour {
public:
    ObservableStateMachineBehaviour() = default;

    reactive::Observable<AnimatorStateEvent> OnStateEnterAsObservable() const { return enter_; }
    reactive::Observable<AnimatorStateEvent> OnStateUpdateAsObservable() const { return update_; }
    reactive::Observable<AnimatorStateEvent> OnStateExitAsObservable() const { return exit_; }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override;

private:
    reactive::Subject<AnimatorStateEvent> enter_;
    reactive::Subject<AnimatorStateEvent> update_;
    reactive::Subject<AnimatorStateEvent> exit_;
};

}  // namespace tobrins::platform::engine::animation
