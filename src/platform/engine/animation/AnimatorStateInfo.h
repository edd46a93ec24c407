#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::platform::engine::animation {

// Where a layer of an animator stands: its current state and how far into it.
struct AnimatorStateInfo {
    std::string name{};
    // Animator::StringToHash of the name; 0 when the layer has no state.
    std::int32_t nameHash = 0;
    // Time in the state over its clip's length: 0.5 half-way, 1 at the end of the first pass;
    // looping states go on past 1 (2.25 is a quarter into the third pass). A state without a clip
    // (or a clip of no length) is always at 1.
    double normalizedTime = 0.0;
    // The clip's length in seconds (0 without a clip) and the state's speed factor.
    double length = 0.0;
    double speed = 1.0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A state's enter, update or exit as seen by a state-machine behaviour.
struct AnimatorStateEvent {
    AnimatorStateInfo state{};
    int layerIndex = 0;
};

}  // namespace tobrins::platform::engine::animation
