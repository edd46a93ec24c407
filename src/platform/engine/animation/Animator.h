#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::platform::engine::animation {

enum class AnimatorUpdateMode {
    // Advances by the scaled frame delta.
    Normal,
    // Ignores the time scale (menus while the game is paused).
    UnscaledTime,
};

// Runs an AnimatorController without drawing anything: each layer has a current state whose
// clip time advances by the frame delta (times the animator's and the state's speed), clip events
// fire as their times are passed, and transitions switch states on parameters and exit times.
// A long delta is followed through: a state reaching its exit time switches there and the rest of
// the delta goes to the next state, so code that waits for an event or a state's end never hangs
// on a headless clock. Layer weights are kept for the views; they change no timing.
//
// Every callback (event handlers, state-machine behaviours) runs inside Update or Play, on the main
// thread; it may change the animator, and even destroy it. One that throws is logged.
// Unknown parameters, states and layers are logged with a warning and the call does nothing.
class Animator {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    // Joins the manager, which updates it every frame (nullptr: none, call Update by hand). The
    // default states are entered, and their OnStateEnter called, at the first Update.
    explicit Animator(const AnimatorController& controller,
                      AnimatorManager* manager = &AnimatorManager::Current());
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    Animator(Animator&& other) = delete;
    Animator& operator=(Animator&&) = delete;

    static std::int32_t StringToHash(std::string_view name);

    const std::string& ControllerName() const { return controllerName_; }

    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t hash, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(std::int32_t hash, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t hash, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Whether a trigger is set and not consumed yet.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Moves every layer on by the delta, in seconds (negative counts as zero). Nothing while disabled.
    void Update(double deltaTime);

    // Switches a layer to the state at once, at a normalized time (0 the start): the current state
    // gets OnStateExit and the new one OnStateEnter, even when it is the same state. layer -1 takes
    // the first layer that has the state. A hash of 0 means the layer's current state (a restart).
    void Play(std::string_view state, int layer = -1, double normalizedTime = 0.0);
    void Play(std::int32_t stateHash, int layer = -1, double normalizedTime = 0.0);
    // Back to how it started: parameters at their defaults, every layer at its default state and
    // weight, to be entered at the next Update. No callbacks.
    void Rebind();

    double Speed() const { return speed_; }
    // A negative speed is logged and taken as 0.
    void SetSpeed(double speed);
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, std::int32_t stateHash) const;

    // The clips of this animator, its own copies: events added here stay on this animator.
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const AnimationClip* FindClip(std::string_view name) const;
    // An event time beyond the clip is logged and moved to its end. False for an unknown clip.
    bool AddClipEvent(std::string_view clip, AnimationEvent event);
    bool AddClipEvent(std::string_view clip, double time, std::string functionName);
    // Replaces every event of the clip.
    bool SetClipEvents(std::string_view clip, std::vector<AnimationEvent> events);

    // Handlers of a function name, called in the order added when an event with that name fires.
    // An event nobody handles is logged once per name. Disposing the handle removes the handler.
    reactive::Disposable AddEventHandler(std::string functionName, EventHandler handler);

    // The first behaviour of type T (or derived from it) on any state of any layer, or nullptr.
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_) {
            for (const auto& state : layer.states) {
                for (const auto& behaviour : state.behaviours) {
                    if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                        return match;
                    }
                }
            }
        }
        return nullptr;
    }
    // The behaviours of type T on the named state of a layer.
    template <typename T>
    std::vector<T*> GetBehaviours(int layer, std::string_view state) const {
        std::vector<T*> found;
        if (const auto* s = FindState(layer, state)) {
            for (const auto& behaviour : s->behaviours) {
                if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

private:
    friend class AnimatorManager;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
        AnimatorParameter initial;
    };
    struct Condition {
        ConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int destination;
        std::vector<Condition> conditions;
        bool hasExitTime;
        double exitTime;
        bool canTransitionToSelf;
    };
    struct State {
        std::string name;
        std::int32_t hash;
        int clip;  // -1 without
        double speed;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Layer {
        std::string name;
        float weight;
        float defaultWeight;
        int defaultState;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
        int current = -1;
        double time = 0.0;  // seconds into the current state's clip
        bool entered = false;
        // Events exactly at the current time still fire on the next step (just entered or played).
        bool startIncluded = true;
        std::uint64_t generation = 0;  // changes with every switch of state
    };
    struct Handler {
        std::uint64_t id;
        EventHandler function;
    };
    using HandlerTable = std::map<std::string, std::vector<Handler>, std::less<>>;

    void Build(const AnimatorController& controller);
    std::vector<Transition> BuildTransitions(const std::vector<AnimatorTransition>& source,
                                             const Layer& layer, const std::string& from);
    int FindParameter(std::string_view name) const;
    int FindParameter(std::int32_t hash) const;
    Parameter* ParameterFor(std::string_view name, AnimatorParameterType type, const char* operation);
    Parameter* ParameterFor(std::int32_t hash, AnimatorParameterType type, const char* operation);
    const Parameter* ParameterFor(std::string_view name, AnimatorParameterType type,
                                  const char* operation) const;
    bool CheckLayer(int layer, const char* operation) const;
    const State* FindState(int layer, std::string_view state) const;
    int FindStateIndex(const Layer& layer, std::int32_t hash) const;
    void PlayIndex(int layer, int state, double normalizedTime);

    double LengthOf(const State& state) const;
    bool LoopsOf(const State& state) const;
    AnimatorStateInfo InfoOf(const Layer& layer) const;
    bool ConditionsHold(const Transition& transition) const;
    bool MayLeave(const Layer& layer, const Transition& transition, bool fromAnyState) const;
    bool ExitReached(const Layer& layer, const Transition& transition) const;
    // The state time of the transition's next exit point still ahead, or a negative number if none.
    double NextExitPoint(const Layer& layer, const Transition& transition) const;

    // Each returns false when the animator was destroyed by a callback.
    bool UpdateLayer(int index, double delta);
    bool Enter(int index);
    bool Switch(int index, const Transition& transition);
    bool AdvanceStateTo(int index, double stateTime);
    bool Dispatch(const AnimationEvent& event);
    enum class Phase { Enter, Update, Exit };
    bool NotifyBehaviours(int index, Phase phase);

    std::string controllerName_;
    std::vector<Parameter> parameters_;
    std::unordered_map<std::string, int> parameterByName_;
    std::unordered_map<std::int32_t, int> parameterByHash_;
    std::vector<AnimationClip> clips_;
    std::vector<Layer> layers_;
    double speed_ = 1.0;
    bool enabled_ = true;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::shared_ptr<HandlerTable> handlers_ = std::make_shared<HandlerTable>();
    std::uint64_t nextHandlerId_ = 1;
    std::set<std::string, std::less<>> unhandledReported_;
    mutable std::set<std::string, std::less<>> unknownReported_;
    AnimatorManager* manager_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::platform::engine::animation
