/*
 * Defines the difficulty numbers and two ways to name them: capitalised names for reflection and
 * lower-case names for level configs. The two name lists are separate, so a new difficulty has to
 * be added to the enum, to Describe and to kEntries.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::server {

// The difficulty of a live event as the rating server numbers it.
enum class EventDifficulty : std::int32_t {
    // The numbers are the server's, so existing ones must not be shifted when a value is added.
    Default = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Megahard = 4,
    Superhard = 5,
    Acceptable = 6,
    Ultrahard = 7,
    Hyperhard = 8,
    Difficultly_9 = 9,
};

// A free function, since an enum cannot have a member Describe as the structs do.
inline void Describe(platform::reflect::EnumBuilder<EventDifficulty>& type) {
    type.Name("EventDifficulty")
        .Value("Default", EventDifficulty::Default)
        .Value("Easy", EventDifficulty::Easy)
        .Value("Normal", EventDifficulty::Normal)
        .Value("Hard", EventDifficulty::Hard)
        .Value("Megahard", EventDifficulty::Megahard)
        .Value("Superhard", EventDifficulty::Superhard)
        .Value("Acceptable", EventDifficulty::Acceptable)
        .Value("Ultrahard", EventDifficulty::Ultrahard)
        .Value("Hyperhard", EventDifficulty::Hyperhard)
        .Value("Difficultly_9", EventDifficulty::Difficultly_9);
}

// The difficulty a level-config name of an event variant selects, compared whole and with case;
// none for any other name.
inline std::optional<EventDifficulty> EventDifficultyFromLevelConfigName(std::string_view name) {
    struct Entry {
        std::string_view name;
        EventDifficulty value;
    };
    // Built at compile time and shared by all calls; the names are views of string literals, so
    // nothing is allocated.
    static constexpr Entry kEntries[] = {
        {"default", EventDifficulty::Default},       {"easy", EventDifficulty::Easy},
        {"normal", EventDifficulty::Normal},         {"hard", EventDifficulty::Hard},
        {"megahard", EventDifficulty::Megahard},     {"superhard", EventDifficulty::Superhard},
        {"acceptable", EventDifficulty::Acceptable}, {"ultrahard", EventDifficulty::Ultrahard},
        {"hyperhard", EventDifficulty::Hyperhard},   {"difficultly_9", EventDifficulty::Difficultly_9},
    };
    // "hard" returns Hard (3), while "Hard" and "hard " match no entry and return nothing, which
    // is distinct from Default.
    for (const Entry& entry : kEntries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::server
