#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animation/StateMachineBehaviour.h"

namespace tobrins::platform::engine::animation {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter and its value when an animator starts or is rebound.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode {
    If,        // a bool is true, or a trigger is set
    IfNot,     // a bool is false
    Greater,   // an int or float is above the threshold
    Less,      // an int or float is below the threshold
    Equals,    // an int equals the threshold
    NotEqual,  // an int differs from the threshold
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

// A way out of a state. It fires when all its conditions hold and, with an exit time, once the
// state's normalized time has reached exitTime (on a looping state with exitTime below 1, at that
// point of every pass). Triggers it tests are consumed when it fires. The switch is immediate.
struct AnimatorTransition {
    std::string destination{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    double exitTime = 1.0;
    // For transitions from any state: whether it may fire while its destination is current.
    bool canTransitionToSelf = false;
};

// An event placed on a clip: at its time the animator calls the handlers of its function name.
struct AnimationEvent {
    double time = 0.0;
    std::string functionName{};
    std::string stringParameter{};
    int intParameter = 0;
    float floatParameter = 0.0f;
};

struct AnimationClip {
    std::string name{};
    double length = 0.0;
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name{};
    // The clip the state plays, by name; empty for a state without motion.
    std::string clip{};
    double speed = 1.0;
    std::vector<AnimatorTransition> transitions{};
    std::vector<StateMachineBehaviourFactory> behaviours{};

    // Each animator built from the controller gets its own T made from these arguments.
    template <typename T, typename... Args>
    AnimatorState& AddBehaviour(Args... args) {
        behaviours.push_back(
            [args...]() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(args...); });
        return *this;
    }
};

struct AnimatorLayer {
    std::string name{};
    float defaultWeight = 1.0f;
    // Empty: the first state.
    std::string defaultState{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> anyStateTransitions{};
};

// The authored description of a state machine: parameters, clips and layers of states. Plain
// data, copied into each Animator; mistakes in it (unknown states, clips or parameters) are
// logged by the Animator and the broken part is left out.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimationClip> clips{};
    std::vector<AnimatorLayer> layers{};

    AnimatorController& AddTrigger(std::string parameter) {
        parameters.push_back({std::move(parameter), AnimatorParameterType::Trigger});
        return *this;
    }
    AnimatorController& AddBool(std::string parameter, bool initial = false) {
        parameters.push_back({std::move(parameter), AnimatorParameterType::Bool, 0.0f, 0, initial});
        return *this;
    }
    AnimatorController& AddInt(std::string parameter, int initial = 0) {
        parameters.push_back({std::move(parameter), AnimatorParameterType::Int, 0.0f, initial});
        return *this;
    }
    AnimatorController& AddFloat(std::string parameter, float initial = 0.0f) {
        parameters.push_back({std::move(parameter), AnimatorParameterType::Float, initial});
        return *this;
    }
    AnimatorController& AddClip(AnimationClip clip) {
        clips.push_back(std::move(clip));
        return *this;
    }
    AnimatorLayer& AddLayer(std::string layerName, float weight = 1.0f) {
        layers.push_back({std::move(layerName), weight, {}, {}, {}});
        return layers.back();
    }
};

}  // namespace tobrins::platform::engine::animation
