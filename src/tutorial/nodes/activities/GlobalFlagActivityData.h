/*
 * Pairs a flag's name with what to do to it, as plain data for an activity. The enum and the
 * struct are each described for reflection by their own Describe.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// What a flag activity does.
enum class TutorialGlobalFlagAction : std::int32_t { Set = 0, Clear = 1 };

inline void Describe(platform::reflect::EnumBuilder<TutorialGlobalFlagAction>& type) {
    type.Name("TutorialGlobalFlagAction")
        .Value("Set", TutorialGlobalFlagAction::Set)
        .Value("Clear", TutorialGlobalFlagAction::Clear);
}

// Sets or clears a named tutorial flag of the player.
struct GlobalFlagActivityData : TutorialActivityData {
    // Set is also the zero value, so data that leaves Action alone sets the flag rather than
    // clearing it.
    TutorialGlobalFlagAction Action = TutorialGlobalFlagAction::Set;
    // Starts empty, so the name has to come from the data.
    std::string FlagName;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalFlagActivityData>& type) {
        type.Name("GlobalFlagActivityData")
            .Base<TutorialActivityData>()
            .Field("Action", &GlobalFlagActivityData::Action)
            .Field("FlagName", &GlobalFlagActivityData::FlagName);
    }
};

}  // namespace tobrins::tutorial
