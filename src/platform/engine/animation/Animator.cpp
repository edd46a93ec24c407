/*
 * Runs layered state machines with timed clip events. Build turns the controller's names into
 * indexes, leaving out or correcting bad entries with a warning, so the update code can index
 * without checks. Update takes each layer through ready transitions and exit points, dispatching
 * clip events and behaviour callbacks on the way. Such a callback may play another state or
 * destroy the animator, so the code around it checks two marks afterwards: the layer's generation,
 * which changes with each state played, and the shared alive_ flag. The bool the update helpers
 * return is false once the animator is gone.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/codec/StringHash32.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine::animation {
namespace {

// A cycle of states that switch at once (no clip, exit time 0) must not hang a frame.
constexpr int kMaxSwitchesPerUpdate = 32;
// Passes of a looping clip whose events one step runs; a longer step keeps only the last ones.
constexpr double kMaxPassesPerStep = 1000.0;
// In units of normalized time. It absorbs rounding when a time computed as exitTime * length is
// divided by length again and comes out a hair short.
constexpr double kExitTolerance = 1e-9;

const log::FeatureLog& AnimatorLog() {
    static const log::FeatureLog log{"Animator"};
    return log;
}

// The switch has no default, so compilers that check enum switches can point out a type added
// later; the last return covers values outside the enum.
const char* NameOf(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Guards what ConditionsHold relies on: If and IfNot read boolValue, Equals and NotEqual read
// intValue. A Float let through with Equals would be judged by its unused intValue.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return mode == ConditionMode::If;
        case AnimatorParameterType::Bool:
            return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case AnimatorParameterType::Int:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less ||
                   mode == ConditionMode::Equals || mode == ConditionMode::NotEqual;
        case AnimatorParameterType::Float:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    }
    return false;
}

// upper_bound places the event after those with the same time, so events of equal time run in the
// order they were added. The time must not be NaN, which would break the ordering.
void InsertByTime(std::vector<AnimationEvent>& events, AnimationEvent event) {
    const auto at = std::upper_bound(events.begin(), events.end(), event.time,
                                     [](double time, const AnimationEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

}  // namespace

// Joins the manager last, when the parameters, clips and layers are complete. The manager may be
// null; otherwise it must outlive the animator, because the destructor calls it.
Animator::Animator(const AnimatorController& controller, AnimatorManager* manager)
    : controllerName_(controller.name), manager_(manager) {
    Build(controller);
    if (manager_ != nullptr) {
        manager_->Join(this);
    }
}

// Methods that are in the middle of a callback hold their own copy of the alive_ pointer. Clearing
// the flag tells them, once the callback returns, to leave without touching members.
Animator::~Animator() {
    *alive_ = false;
    if (manager_ != nullptr) {
        manager_->Leave(this);
    }
}

std::int32_t Animator::StringToHash(std::string_view name) {
    return codec::StringHash32(name);
}

// The order matters: states refer to clips by index and transitions to parameters by index, so
// parameters and clips must be in place before the layers are built.
void Animator::Build(const AnimatorController& controller) {
    for (const auto& source : controller.parameters) {
        if (source.name.empty() || parameterByName_.contains(source.name)) {
            AnimatorLog().Warning("controller '{}': parameter '{}' is unnamed or repeated; left out",
                                  controllerName_, source.name);
            continue;
        }
        // The position in parameters_ is the parameter's identity from here on; both lookup maps
        // and the transition conditions store it.
        const int index = static_cast<int>(parameters_.size());
        parameters_.push_back(
            {source.name, source.type, source.defaultFloat, source.defaultInt, source.defaultBool, source});
        // Corrects the value just stored: a trigger starts unset even if its source has
        // defaultBool true. Rebind applies the same rule.
        parameters_.back().boolValue = source.type == AnimatorParameterType::Bool && source.defaultBool;
        parameterByName_.emplace(source.name, index);
        parameterByHash_.emplace(StringToHash(source.name), index);
    }

    for (const auto& source : controller.clips) {
        if (FindClip(source.name) != nullptr) {
            AnimatorLog().Warning("controller '{}': clip '{}' is repeated; the first one is kept",
                                  controllerName_, source.name);
            continue;
        }
        // Starts without events. They go through AddClipEvent below, which corrects their times
        // and keeps them sorted, and which can find the clip only after it was pushed.
        AnimationClip clip{source.name, source.length, source.loop, {}};
        // The negated comparison catches NaN as well as negative lengths; isinf adds positive
        // infinity. A length of 0 makes states playing the clip count as having no motion.
        if (!(clip.length >= 0.0) || std::isinf(clip.length)) {
            AnimatorLog().Warning("controller '{}': clip '{}' has the length {}; taken as 0", controllerName_,
                                  clip.name, clip.length);
            clip.length = 0.0;
        }
        clips_.push_back(std::move(clip));
        for (const auto& event : source.events) {
            AddClipEvent(source.name, event);
        }
    }

    for (const auto& sourceLayer : controller.layers) {
        // The default weight is stored twice: as the current weight and as the one Rebind goes
        // back to.
        Layer layer{sourceLayer.name, sourceLayer.defaultWeight, sourceLayer.defaultWeight, 0, {}, {}};
        // Runs parallel to layer.states: kept[i] is the source of layer.states[i], even when bad
        // states were left out between them.
        std::vector<const AnimatorState*> kept;
        for (const auto& source : sourceLayer.states) {
            const bool repeated = std::any_of(layer.states.begin(), layer.states.end(),
                                              [&](const State& s) { return s.name == source.name; });
            if (source.name.empty() || repeated) {
                AnimatorLog().Warning(
                    "controller '{}', layer '{}': state '{}' is unnamed or repeated; left out",
                    controllerName_, layer.name, source.name);
                continue;
            }
            // The clip index -1 means no motion, and stays when the source names no clip or an
            // unknown one.
            State state{source.name, StringToHash(source.name), -1, source.speed, {}, {}};
            if (!source.clip.empty()) {
                const auto clip = std::find_if(clips_.begin(), clips_.end(),
                                               [&](const AnimationClip& c) { return c.name == source.clip; });
                if (clip == clips_.end()) {
                    AnimatorLog().Warning(
                        "controller '{}': state '{}' plays the unknown clip '{}'; it has no motion",
                        controllerName_, source.name, source.clip);
                } else {
                    state.clip = static_cast<int>(clip - clips_.begin());
                }
            }
            if (!(state.speed >= 0.0) || std::isinf(state.speed)) {
                AnimatorLog().Warning("controller '{}': state '{}' has the speed {}; taken as 0",
                                      controllerName_, source.name, source.speed);
                state.speed = 0.0;
            }
            // The factories run for each animator built, so it gets behaviour objects from its own
            // calls. An empty factory or a null result is skipped silently; one that throws costs
            // only its own behaviour.
            for (const auto& factory : source.behaviours) {
                try {
                    if (auto behaviour = factory ? factory() : nullptr) {
                        state.behaviours.push_back(std::move(behaviour));
                    }
                } catch (...) {
                    log::Logger::Exception(
                        std::current_exception(),
                        fmt::format("Animator> making a behaviour of state '{}'", source.name));
                }
            }
            layer.states.push_back(std::move(state));
            kept.push_back(&source);
        }
        // A second pass, because a transition may lead to a state listed later, and its
        // destination index can be found only when all states are in.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            layer.states[i].transitions = BuildTransitions(kept[i]->transitions, layer, kept[i]->name);
        }
        layer.anyStateTransitions = BuildTransitions(sourceLayer.anyStateTransitions, layer, "any state");
        if (!sourceLayer.defaultState.empty()) {
            // An unknown name gives -1, which the max below turns into state 0. An empty name
            // skips the lookup and keeps the initial 0.
            const int found = FindStateIndex(layer, StringToHash(sourceLayer.defaultState));
            if (found < 0) {
                AnimatorLog().Warning(
                    "controller '{}', layer '{}': unknown default state '{}'; the first state is used",
                    controllerName_, layer.name, sourceLayer.defaultState);
            }
            layer.defaultState = std::max(found, 0);
        }
        // -1 marks a layer without states: UpdateLayer passes over it and InfoOf answers with an
        // empty info.
        layer.current = layer.states.empty() ? -1 : layer.defaultState;
        layers_.push_back(std::move(layer));
    }
}

// A transition with an unusable condition is left out whole. Dropping just the condition would let
// the transition fire more often than it was written to. The parameter from serves the log lines
// only.
std::vector<Animator::Transition> Animator::BuildTransitions(const std::vector<AnimatorTransition>& source,
                                                             const Layer& layer, const std::string& from) {
    std::vector<Transition> built;
    for (const auto& transition : source) {
        // States are found by hash, and two names can share one. Comparing the name as well keeps
        // a misspelt destination from landing on an unrelated state.
        const int destination = FindStateIndex(layer, StringToHash(transition.destination));
        if (destination < 0 ||
            layer.states[static_cast<std::size_t>(destination)].name != transition.destination) {
            AnimatorLog().Warning("controller '{}': transition from {} to the unknown state '{}' left out",
                                  controllerName_, from, transition.destination);
            continue;
        }
        Transition runtime{
            destination, {}, transition.hasExitTime, transition.exitTime, transition.canTransitionToSelf};
        bool usable = true;
        for (const auto& condition : transition.conditions) {
            const int parameter = FindParameter(std::string_view(condition.parameter));
            if (parameter < 0) {
                AnimatorLog().Warning(
                    "controller '{}': transition from {} to '{}' tests the unknown parameter '{}'; left out",
                    controllerName_, from, transition.destination, condition.parameter);
                usable = false;
                break;
            }
            const auto type = parameters_[static_cast<std::size_t>(parameter)].type;
            if (!ModeFits(condition.mode, type)) {
                AnimatorLog().Warning(
                    "controller '{}': transition from {} to '{}' tests the {} '{}' in a way it cannot be; "
                    "left out",
                    controllerName_, from, transition.destination, NameOf(type), condition.parameter);
                usable = false;
                break;
            }
            runtime.conditions.push_back({condition.mode, parameter, condition.threshold});
        }
        if (!usable) {
            continue;
        }
        // ConditionsHold is true for an empty list, so without an exit time such a transition
        // would fire the moment its state is entered.
        if (runtime.conditions.empty() && !runtime.hasExitTime) {
            AnimatorLog().Warning(
                "controller '{}': transition from {} to '{}' has neither conditions nor an exit time; "
                "left out",
                controllerName_, from, transition.destination);
            continue;
        }
        // Exit times are in clip lengths, not seconds: 1.5 on a 2 s clip means 3 s. NaN, negative
        // and infinite values become 0.
        if (!(runtime.exitTime >= 0.0) || std::isinf(runtime.exitTime)) {
            AnimatorLog().Warning(
                "controller '{}': transition from {} to '{}' has the exit time {}; taken as 0",
                controllerName_, from, transition.destination, runtime.exitTime);
            runtime.exitTime = 0.0;
        }
        built.push_back(std::move(runtime));
    }
    return built;
}

int Animator::FindParameter(std::string_view name) const {
    const auto it = parameterByName_.find(std::string(name));
    return it == parameterByName_.end() ? -1 : it->second;
}

int Animator::FindParameter(std::int32_t hash) const {
    const auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// Casting const away is sound here, since this overload is called on a non-const animator and the
// result points into its own parameters_.
Animator::Parameter* Animator::ParameterFor(std::string_view name, AnimatorParameterType type,
                                            const char* operation) {
    return const_cast<Parameter*>(std::as_const(*this).ParameterFor(name, type, operation));
}

const Animator::Parameter* Animator::ParameterFor(std::string_view name, AnimatorParameterType type,
                                                  const char* operation) const {
    const int index = FindParameter(name);
    if (index < 0) {
        // insert reports true only for a new name, so a caller asking each frame for a missing
        // parameter logs one line, not a stream. A wrong type, below, is logged on each call.
        if (unknownReported_.insert(std::string(name)).second) {
            AnimatorLog().Warning("{} on animator '{}': there is no parameter '{}'", operation,
                                  controllerName_, name);
        }
        return nullptr;
    }
    const Parameter& parameter = parameters_[static_cast<std::size_t>(index)];
    if (parameter.type != type) {
        AnimatorLog().Warning("{} on animator '{}': '{}' is a {}, not a {}", operation, controllerName_, name,
                              NameOf(parameter.type), NameOf(type));
        return nullptr;
    }
    return &parameter;
}

// Unknown hashes share the once-only set with names, written as '#' and the number. A known hash
// is turned into its name, so the type check lives in one place.
Animator::Parameter* Animator::ParameterFor(std::int32_t hash, AnimatorParameterType type,
                                            const char* operation) {
    const int index = FindParameter(hash);
    if (index < 0) {
        if (unknownReported_.insert(fmt::format("#{}", hash)).second) {
            AnimatorLog().Warning("{} on animator '{}': there is no parameter with the hash {}", operation,
                                  controllerName_, hash);
        }
        return nullptr;
    }
    return ParameterFor(std::string_view(parameters_[static_cast<std::size_t>(index)].name), type, operation);
}

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger or
// Rebind. Setting it twice before that equals setting it once.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = ParameterFor(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->boolValue = true;
    }
}

void Animator::SetTrigger(std::int32_t hash) {
    if (auto* p = ParameterFor(hash, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->boolValue = true;
    }
}

// Withdraws a trigger that no transition has used up yet, so it cannot fire later in a state that
// happens to test it.
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = ParameterFor(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}

void Animator::ResetTrigger(std::int32_t hash) {
    if (auto* p = ParameterFor(hash, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}

// Changes the value and nothing else; transitions are judged in UpdateLayer. Called from a
// callback during an update, the new value already counts for the rest of that update.
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = ParameterFor(name, AnimatorParameterType::Bool, "SetBool")) {
        p->boolValue = value;
    }
}

void Animator::SetBool(std::int32_t hash, bool value) {
    if (auto* p = ParameterFor(hash, AnimatorParameterType::Bool, "SetBool")) {
        p->boolValue = value;
    }
}

// The type must match exactly: on a Float parameter this logs a warning and changes nothing, with
// no conversion.
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = ParameterFor(name, AnimatorParameterType::Int, "SetInteger")) {
        p->intValue = value;
    }
}

void Animator::SetInteger(std::int32_t hash, int value) {
    if (auto* p = ParameterFor(hash, AnimatorParameterType::Int, "SetInteger")) {
        p->intValue = value;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = ParameterFor(name, AnimatorParameterType::Float, "SetFloat")) {
        p->floatValue = value;
    }
}

void Animator::SetFloat(std::int32_t hash, float value) {
    if (auto* p = ParameterFor(hash, AnimatorParameterType::Float, "SetFloat")) {
        p->floatValue = value;
    }
}

// Gives false for a missing parameter and for one of another type. A Trigger is another type too;
// IsTriggerSet reads those.
bool Animator::GetBool(std::string_view name) const {
    const auto* p = ParameterFor(name, AnimatorParameterType::Bool, "GetBool");
    return p != nullptr && p->boolValue;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = ParameterFor(name, AnimatorParameterType::Int, "GetInteger");
    return p != nullptr ? p->intValue : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = ParameterFor(name, AnimatorParameterType::Float, "GetFloat");
    return p != nullptr ? p->floatValue : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = ParameterFor(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p != nullptr && p->boolValue;
}

// Asks without logging, unlike the getters, so it suits code that merely probes for a parameter.
bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(name) >= 0;
}

// Speed 0 freezes time but not the state machine: transitions whose conditions hold are still
// taken, and OnStateUpdate still runs.
void Animator::SetSpeed(double speed) {
    if (!(speed >= 0.0) || std::isinf(speed)) {
        AnimatorLog().Warning("animator '{}': the speed {} is taken as 0", controllerName_, speed);
        speed = 0.0;
    }
    speed_ = speed;
}

// The logging range check for layer arguments. HasState and FindState test the range themselves
// and stay silent, as a miss is an ordinary answer there.
bool Animator::CheckLayer(int layer, const char* operation) const {
    if (layer < 0 || layer >= LayerCount()) {
        AnimatorLog().Warning("{} on animator '{}': there is no layer {}", operation, controllerName_, layer);
        return false;
    }
    return true;
}

// Build does not refuse repeated layer names, so the first layer with the name is the one found.
int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (layers_[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    return CheckLayer(layer, "GetLayerName") ? layers_[static_cast<std::size_t>(layer)].name : std::string();
}

float Animator::GetLayerWeight(int layer) const {
    return CheckLayer(layer, "GetLayerWeight") ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

// NaN becomes 0; other values are stored as given, without clamping. UpdateLayer does not read the
// weight, so a layer of weight 0 still advances, runs its events and notifies its behaviours.
void Animator::SetLayerWeight(int layer, float weight) {
    if (CheckLayer(layer, "SetLayerWeight")) {
        layers_[static_cast<std::size_t>(layer)].weight = std::isnan(weight) ? 0.0f : weight;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) {
        return {};
    }
    return InfoOf(layers_[static_cast<std::size_t>(layer)]);
}

bool Animator::HasState(int layer, std::int32_t stateHash) const {
    return layer >= 0 && layer < LayerCount() &&
           FindStateIndex(layers_[static_cast<std::size_t>(layer)], stateHash) >= 0;
}

const Animator::State* Animator::FindState(int layer, std::string_view state) const {
    if (layer < 0 || layer >= LayerCount()) {
        return nullptr;
    }
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const int index = FindStateIndex(l, StringToHash(state));
    return index >= 0 ? &l.states[static_cast<std::size_t>(index)] : nullptr;
}

// Compares hashes alone and gives the first match, or -1. Callers for whom a shared hash matters
// must compare the name too, as BuildTransitions does.
int Animator::FindStateIndex(const Layer& layer, std::int32_t hash) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The result points into clips_, so adding a clip may invalidate it.
const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

bool Animator::AddClipEvent(std::string_view clipName, AnimationEvent event) {
    auto* clip = const_cast<AnimationClip*>(FindClip(clipName));
    if (clip == nullptr) {
        AnimatorLog().Warning("animator '{}': no clip '{}' to add the event '{}' to", controllerName_,
                              clipName, event.functionName);
        return false;
    }
    // On a clip of 1 s, an event at 1.2 moves to 1 and one at -0.5 to 0. NaN enters through the
    // negated comparison and also ends at 0. An event beyond the length would otherwise never run
    // in its own pass.
    if (!(event.time >= 0.0) || event.time > clip->length) {
        const double moved = event.time > clip->length ? clip->length : 0.0;
        AnimatorLog().Warning("animator '{}': event '{}' at {} lies outside clip '{}' ({} s); moved to {}",
                              controllerName_, event.functionName, event.time, clip->name, clip->length,
                              moved);
        event.time = moved;
    }
    InsertByTime(clip->events, std::move(event));
    return true;
}

bool Animator::AddClipEvent(std::string_view clip, double time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    return AddClipEvent(clip, std::move(event));
}

// Replaces the events by clearing and adding one by one, so times are corrected and sorted as
// usual. An event whose time had to be moved does not make the result false; only an unknown clip
// does.
bool Animator::SetClipEvents(std::string_view clipName, std::vector<AnimationEvent> events) {
    auto* clip = const_cast<AnimationClip*>(FindClip(clipName));
    if (clip == nullptr) {
        AnimatorLog().Warning("animator '{}': no clip '{}' to set events on", controllerName_, clipName);
        return false;
    }
    clip->events.clear();
    for (auto& event : events) {
        AddClipEvent(clipName, std::move(event));
    }
    return true;
}

// Handlers of one function name run in the order they were added. The id is what removal goes by,
// because std::function objects cannot be compared with each other.
reactive::Disposable Animator::AddEventHandler(std::string functionName, EventHandler handler) {
    if (!handler) {
        AnimatorLog().Warning("animator '{}': an empty handler for the event '{}' ignored", controllerName_,
                              functionName);
        return {};
    }
    const std::uint64_t id = nextHandlerId_++;
    (*handlers_)[functionName].push_back({id, std::move(handler)});
    // The weak pointer keeps the disposable from holding the table alive: disposing after the
    // animator is gone finds nothing to lock and does nothing.
    const std::weak_ptr<HandlerTable> weak = handlers_;
    return reactive::Disposable::Create([weak, name = std::move(functionName), id] {
        if (const auto table = weak.lock()) {
            if (const auto it = table->find(name); it != table->end()) {
                std::erase_if(it->second, [id](const Handler& h) { return h.id == id; });
            }
        }
    });
}

// 0 stands both for a state without a clip and for a clip of length 0; the two are treated alike
// from here on.
double Animator::LengthOf(const State& state) const {
    return state.clip >= 0 ? clips_[static_cast<std::size_t>(state.clip)].length : 0.0;
}

// Requires a positive length, so code that has seen true may divide by the length.
bool Animator::LoopsOf(const State& state) const {
    return state.clip >= 0 && clips_[static_cast<std::size_t>(state.clip)].loop && LengthOf(state) > 0.0;
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer) const {
    if (layer.current < 0) {
        return {};
    }
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    const double length = LengthOf(state);
    // The normalized time is not wrapped or capped: at 5 s into a 2 s clip it is 2.5, whether the
    // clip loops or not. A state without length reads 1.0, as if finished. The speed is the
    // state's own, without the animator's speed_.
    return {state.name, state.hash,  length > 0.0 ? layer.time / length : 1.0,
            length,     state.speed, LoopsOf(state)};
}

// All conditions must hold, and an empty list holds. The parameter indexes were checked in
// BuildTransitions, which also makes sure that the mode suits the type.
bool Animator::ConditionsHold(const Transition& transition) const {
    for (const auto& condition : transition.conditions) {
        const Parameter& p = parameters_[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = p.boolValue;
                break;
            case ConditionMode::IfNot:
                holds = !p.boolValue;
                break;
            case ConditionMode::Greater:
                // An Int is compared with the threshold unrounded, so 3 is greater than 2.5, while
                // Equals below rounds first.
                holds = p.type == AnimatorParameterType::Int ? p.intValue > condition.threshold
                                                             : p.floatValue > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = p.type == AnimatorParameterType::Int ? p.intValue < condition.threshold
                                                             : p.floatValue < condition.threshold;
                break;
            case ConditionMode::Equals:
                // lround rounds halves away from zero: a threshold of 2.5 equals the value 3.
                holds = p.intValue == static_cast<int>(std::lround(condition.threshold));
                break;
            case ConditionMode::NotEqual:
                holds = p.intValue != static_cast<int>(std::lround(condition.threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Without the self check, an any-state transition on a Bool that stays true would restart its own
// destination over and over within one update. A transition in a state's own list may lead back to
// that state regardless of the flag.
bool Animator::MayLeave(const Layer& layer, const Transition& transition, bool fromAnyState) const {
    if (fromAnyState && !transition.canTransitionToSelf && transition.destination == layer.current) {
        return false;
    }
    return ConditionsHold(transition);
}

// Tells whether the exit time already lies behind the current time, so the transition can go
// without advancing. Exits still ahead are NextExitPoint's part.
bool Animator::ExitReached(const Layer& layer, const Transition& transition) const {
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    const double length = LengthOf(state);
    if (length <= 0.0) {
        return transition.exitTime <= 1.0 + kExitTolerance;  // a state without motion ends at once
    }
    if (LoopsOf(state) && transition.exitTime < 1.0) {
        return false;  // only at the crossing, see NextExitPoint
    }
    return layer.time / length >= transition.exitTime - kExitTolerance;
}

// Gives the state time in seconds at which the exit time is next met, or -1 when it is not ahead.
double Animator::NextExitPoint(const Layer& layer, const Transition& transition) const {
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    const double length = LengthOf(state);
    if (length <= 0.0) {
        return -1.0;
    }
    const double point = transition.exitTime * length;
    // An exit time below 1 comes round in each pass of a loop. With a length of 2 s and exit time
    // 0.25 the point is 0.5 s; at 3 s, ceil(2.5 / 2) = 2 passes on gives 4.5 s.
    if (LoopsOf(state) && transition.exitTime < 1.0) {
        double next = point + std::ceil((layer.time - point) / length) * length;
        // A point exactly at the current time counts only if the state has just started there.
        // Otherwise the previous stretch ended on it, and the next chance is one length later.
        if (next < layer.time || (next == layer.time && !layer.startIncluded)) {
            next += length;
        }
        return next;
    }
    // A point at or before the current time is not reported again; ExitReached covers it.
    return point > layer.time ? point : -1.0;
}

// Layers run in index order, one finishing its whole step before the next begins. A false from
// UpdateLayer means a callback destroyed the animator, so the loop must not even ask for
// LayerCount again.
void Animator::Update(double deltaTime) {
    if (!enabled_) {
        return;
    }
    // A negative or NaN step counts as 0, which still lets ready transitions fire. The state's own
    // speed is applied later, in UpdateLayer.
    const double delta = deltaTime > 0.0 ? deltaTime * speed_ : 0.0;
    for (int i = 0; i < LayerCount(); ++i) {
        if (!UpdateLayer(i, delta)) {
            return;
        }
    }
}

// Spends delta on one layer, possibly across several states. Each round of the loop either takes a
// ready transition, or advances to the nearest exit point, or uses up the rest of the step and
// ends.
bool Animator::UpdateLayer(int index, double delta) {
    const auto at = static_cast<std::size_t>(index);
    if (layers_[at].current < 0) {
        return true;
    }
    // After construction or Rebind the default state has not been entered, so its OnStateEnter
    // comes with the first update, not from the constructor.
    if (!layers_[at].entered && !Enter(index)) {
        return false;
    }
    double remaining = delta;
    int switches = 0;
    // Counts both kinds of switch together. The 33rd is refused, and the caller returns true
    // because the animator itself still exists.
    const auto tooMany = [&] {
        if (++switches <= kMaxSwitchesPerUpdate) {
            return false;
        }
        AnimatorLog().Warning(
            "animator '{}', layer '{}': {} state switches in one update; the rest of it is dropped",
            controllerName_, layers_[at].name, kMaxSwitchesPerUpdate);
        return true;
    };
    while (true) {
        const Layer& layer = layers_[at];
        const State& state = layer.states[static_cast<std::size_t>(layer.current)];

        // First the transitions that can go now, without using any time. Any-state ones are asked
        // before the state's own, and within a list the first that fits wins.
        const Transition* now = nullptr;
        for (const auto& t : layer.anyStateTransitions) {
            if (MayLeave(layer, t, true) && (!t.hasExitTime || ExitReached(layer, t))) {
                now = &t;
                break;
            }
        }
        for (std::size_t i = 0; now == nullptr && i < state.transitions.size(); ++i) {
            const auto& t = state.transitions[i];
            if (MayLeave(layer, t, false) && (!t.hasExitTime || ExitReached(layer, t))) {
                now = &t;
            }
        }
        if (now != nullptr) {
            if (tooMany()) {
                return true;
            }
            if (!Switch(index, *now)) {
                return false;
            }
            // No time was used, so the new state gets the whole remainder. It also begins with its
            // own ready transitions.
            continue;
        }

        // The first exit point this step reaches, then the rest of the step in the next state.
        const double until = layer.time + remaining * state.speed;
        const Transition* next = nullptr;
        double nextPoint = 0.0;
        // Conditions are judged with the values at the start of this stretch. The strict
        // comparison keeps the first of two equal points, so any-state transitions win ties.
        const auto consider = [&](const Transition& t, bool fromAnyState) {
            if (!t.hasExitTime || !MayLeave(layer, t, fromAnyState)) {
                return;
            }
            const double point = NextExitPoint(layer, t);
            if (point >= 0.0 && point <= until && (next == nullptr || point < nextPoint)) {
                next = &t;
                nextPoint = point;
            }
        };
        for (const auto& t : layer.anyStateTransitions) {
            consider(t, true);
        }
        for (const auto& t : state.transitions) {
            consider(t, false);
        }
        // No exit lies within the step, so the state takes all of it. A parameter set by an event
        // on the way is looked at in the next update.
        if (next == nullptr) {
            return AdvanceStateTo(index, until);
        }
        // Rate and used distance are read before AdvanceStateTo, which moves layer.time and runs
        // callbacks.
        const double rate = state.speed;
        const double used = nextPoint - layer.time;
        const auto generation = layer.generation;
        if (!AdvanceStateTo(index, nextPoint)) {
            return false;
        }
        if (layers_[at].generation != generation) {
            return true;  // a callback played another state; it starts from where it was played
        }
        // Converts state time back into step time. With 0.5 s remaining, speed 2 and an exit 0.4 s
        // of clip time ahead, the stretch costs 0.2 s and leaves 0.3 s for the next state. At
        // speed 0 nothing is left.
        remaining = rate > 0.0 ? std::max(0.0, remaining - used / rate) : 0.0;
        if (!ConditionsHold(*next)) {
            continue;  // an event changed the parameters meanwhile
        }
        if (tooMany()) {
            return true;
        }
        if (!Switch(index, *next)) {
            return false;
        }
    }
}

// The flag is set before the callbacks, so an OnStateEnter that plays another state finds this one
// entered and gives it its OnStateExit.
bool Animator::Enter(int index) {
    layers_[static_cast<std::size_t>(index)].entered = true;
    return NotifyBehaviours(index, Phase::Enter);
}

// Uses up the triggers this transition tests, before any callback runs, so a callback can set one
// again without losing it. Triggers tested only by other transitions stay set.
bool Animator::Switch(int index, const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        Parameter& p = parameters_[static_cast<std::size_t>(condition.parameter)];
        if (p.type == AnimatorParameterType::Trigger) {
            p.boolValue = false;
        }
    }
    // PlayIndex returns nothing, so a copy of the flag tells whether a callback in it destroyed
    // the animator.
    const auto alive = alive_;
    PlayIndex(index, transition.destination, 0.0);
    return *alive;
}

// The single way into a state during play: exit callbacks of the old state, then the new values,
// then enter callbacks. Playing the current state again restarts it with both sets of callbacks.
void Animator::PlayIndex(int index, int state, double normalizedTime) {
    const auto at = static_cast<std::size_t>(index);
    const auto generation = layers_[at].generation;
    // A state that was never entered gets no exit callback, so enter and exit stay paired.
    if (layers_[at].entered && layers_[at].current >= 0) {
        // The order of the two tests matters: after a false, the animator is gone and layers_ must
        // not be read.
        if (!NotifyBehaviours(index, Phase::Exit) || layers_[at].generation != generation) {
            return;  // destroyed, or an exit callback played a state of its own, which wins
        }
    }
    Layer& layer = layers_[at];
    layer.current = state;
    const double length = LengthOf(layer.states[static_cast<std::size_t>(state)]);
    // On a 2 s clip, 0.25 starts at 0.5 s. Zero, negative and NaN starts, and states without
    // length, begin at 0.
    layer.time = length > 0.0 && normalizedTime > 0.0 ? normalizedTime * length : 0.0;
    // Lets the first stretch include its own start, so an event at exactly the start time runs.
    layer.startIncluded = true;
    layer.entered = false;
    // Must change before Enter: the enter callbacks may play again, and code further up the call
    // stack compares this number to notice that its state was left.
    ++layer.generation;
    Enter(index);
}

// Layer -1 means the first layer that has the state, and only that one plays it. The state starts
// inside this call, callbacks included, not with the next update.
void Animator::Play(std::string_view state, int layer, double normalizedTime) {
    const std::int32_t hash = StringToHash(state);
    if (layer == -1) {
        for (int i = 0; i < LayerCount(); ++i) {
            const int found = FindStateIndex(layers_[static_cast<std::size_t>(i)], hash);
            if (found >= 0) {
                PlayIndex(i, found, normalizedTime);
                return;
            }
        }
        AnimatorLog().Warning("Play on animator '{}': no layer has the state '{}'", controllerName_, state);
        return;
    }
    if (!CheckLayer(layer, "Play")) {
        return;
    }
    const int found = FindStateIndex(layers_[static_cast<std::size_t>(layer)], hash);
    if (found < 0) {
        AnimatorLog().Warning("Play on animator '{}': layer {} has no state '{}'", controllerName_, layer,
                              state);
        return;
    }
    PlayIndex(layer, found, normalizedTime);
}

// Hash 0 restarts the current state, with -1 standing for layer 0. A layer without states is then
// passed over silently.
void Animator::Play(std::int32_t stateHash, int layer, double normalizedTime) {
    if (stateHash == 0) {
        const int target = layer == -1 ? 0 : layer;
        if (CheckLayer(target, "Play") && layers_[static_cast<std::size_t>(target)].current >= 0) {
            PlayIndex(target, layers_[static_cast<std::size_t>(target)].current, normalizedTime);
        }
        return;
    }
    // With -1 the loop searches on through the layers; with a given layer it looks once and
    // breaks. A layer past the end skips the loop and ends at the warning.
    for (int i = layer == -1 ? 0 : layer; i < LayerCount(); ++i) {
        const int found = FindStateIndex(layers_[static_cast<std::size_t>(i)], stateHash);
        if (found >= 0) {
            PlayIndex(i, found, normalizedTime);
            return;
        }
        if (layer != -1) {
            break;
        }
    }
    AnimatorLog().Warning("Play on animator '{}': no state with the hash {} on layer {}", controllerName_,
                          stateHash, layer);
}

// Goes back to the starting values without any exit callback; the default states are entered by
// the next update. The animator's speed, the clip events and the event handlers stay as they are.
void Animator::Rebind() {
    for (auto& parameter : parameters_) {
        parameter.floatValue = parameter.initial.defaultFloat;
        parameter.intValue = parameter.initial.defaultInt;
        parameter.boolValue = parameter.type == AnimatorParameterType::Bool && parameter.initial.defaultBool;
    }
    for (auto& layer : layers_) {
        layer.current = layer.states.empty() ? -1 : layer.defaultState;
        layer.time = 0.0;
        layer.entered = false;
        layer.startIncluded = true;
        layer.weight = layer.defaultWeight;
        // Tells an update that is still running, if Rebind was called from a callback, to drop the
        // rest of its stretch.
        ++layer.generation;
    }
}

// Moves the current state forward to stateTime, runs the events passed on the way, then
// OnStateUpdate. All it needs from the layer is read first, since callbacks may change it.
bool Animator::AdvanceStateTo(int index, double stateTime) {
    const auto at = static_cast<std::size_t>(index);
    Layer& layer = layers_[at];
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    const double from = layer.time;
    // Time does not run backwards, even if rounding puts the requested time slightly before the
    // current one.
    const double to = std::max(from, stateTime);
    const bool includeFrom = layer.startIncluded;
    // Stored before the events run, so a handler asking for the state info sees the time at the
    // end of the stretch, not the time of its event.
    layer.time = to;
    layer.startIncluded = false;
    const auto generation = layer.generation;

    // Copies: a handler may add events to this very clip.
    std::vector<std::pair<double, AnimationEvent>> due;
    if (state.clip >= 0) {
        const AnimationClip& clip = clips_[static_cast<std::size_t>(state.clip)];
        // The stretch is open at its start and closed at its end, so an event on the border of two
        // stretches runs once. Looping with length 1 from 0.9 to 2.5, an event at 0.25 comes due
        // at 1.25 and 2.25.
        const auto collect = [&](double offset) {
            for (const auto& event : clip.events) {
                const double when = offset + event.time;
                if ((when > from || (includeFrom && when == from)) && when <= to) {
                    due.emplace_back(when, event);
                }
            }
        };
        if (LoopsOf(state)) {
            double pass = std::floor(from / clip.length);
            const double last = std::floor(to / clip.length);
            // Bounds the work of a huge step: if it ends in pass 5000, collecting starts no
            // earlier than pass 4000.
            pass = std::max(pass, last - kMaxPassesPerStep);
            for (; pass <= last; pass += 1.0) {
                collect(pass * clip.length);
            }
        } else {
            collect(0.0);
        }
    }
    // Stable, so at the seam of a loop an event at the very end of one pass runs before an event
    // at 0 of the next.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [when, event] : due) {
        if (!Dispatch(event)) {
            return false;
        }
        // The events left over belong to a state that is no longer playing, so they are dropped
        // along with its OnStateUpdate.
        if (layers_[at].generation != generation) {
            return true;
        }
    }
    // Comes after the events and once per stretch, so an update that crosses an exit point can
    // notify two states in turn.
    return NotifyBehaviours(index, Phase::Update);
}

// Calls the handlers registered under the event's function name. One that throws is logged and
// does not keep the others from running.
bool Animator::Dispatch(const AnimationEvent& event) {
    const auto alive = alive_;
    // Shares ownership of the table, so it stays valid even if a handler destroys the animator.
    const auto table = handlers_;
    const auto it = table->find(event.functionName);
    if (it == table->end() || it->second.empty()) {
        // Warned about once per event name, since a looping clip would repeat it with each pass.
        if (unhandledReported_.insert(event.functionName).second) {
            AnimatorLog().Warning("animator '{}': nothing handles the event '{}'", controllerName_,
                                  event.functionName);
        }
        return true;
    }
    // Iterates over a copy, because handlers may add or remove entries. One added meanwhile waits
    // for the next event.
    const auto handlers = it->second;
    for (const auto& handler : handlers) {
        const auto& current = (*table)[event.functionName];
        const bool stillThere =
            std::any_of(current.begin(), current.end(), [&](const Handler& h) { return h.id == handler.id; });
        if (!stillThere) {
            continue;  // removed by a handler before it
        }
        try {
            handler.function(event);
        } catch (...) {
            log::Logger::Exception(std::current_exception(),
                                   fmt::format("Animator> handler of the event '{}' on animator '{}'",
                                               event.functionName, controllerName_));
        }
        // The remaining handlers are not called for an animator that is gone.
        if (!*alive) {
            return false;
        }
    }
    return true;
}

// Calls the behaviours of the current state in order. It returns true also when a callback
// switched the state; callers who care compare the generation themselves.
bool Animator::NotifyBehaviours(int index, Phase phase) {
    const auto alive = alive_;
    const auto at = static_cast<std::size_t>(index);
    const Layer& layer = layers_[at];
    const auto generation = layer.generation;
    // Taken once before the first callback, so the behaviours all get the same picture of the
    // state.
    const AnimatorStateInfo info = InfoOf(layer);
    const auto& behaviours = layer.states[static_cast<std::size_t>(layer.current)].behaviours;
    for (const auto& behaviour : behaviours) {
        try {
            switch (phase) {
                case Phase::Enter:
                    behaviour->OnStateEnter(*this, info, index);
                    break;
                case Phase::Update:
                    behaviour->OnStateUpdate(*this, info, index);
                    break;
                case Phase::Exit:
                    behaviour->OnStateExit(*this, info, index);
                    break;
            }
        } catch (...) {
            log::Logger::Exception(std::current_exception(),
                                   fmt::format("Animator> behaviour of state '{}' on animator '{}'",
                                               info.name, controllerName_));
        }
        // Must come before the generation test, which reads layers_.
        if (!*alive) {
            return false;
        }
        if (layers_[at].generation != generation) {
            break;  // it switched the state: the others belong to the state that was left
        }
    }
    return true;
}

}  // namespace tobrins::platform::engine::animation
