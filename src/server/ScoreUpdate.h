#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// A change of the crowns the server holds for the player, as the server context's history keeps
// it. Source 1: a keys-and-crowns answer replaced the state; 2: the server refused an update as
// the same score and named its own.
struct ScoreUpdate {
    std::int32_t Source = 0;
    std::int32_t From = 0;
    std::int32_t To = 0;

    friend bool operator==(const ScoreUpdate&, const ScoreUpdate&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ScoreUpdate>& type) {
        type.Name("ScoreUpdate")
            .Field("Source", &ScoreUpdate::Source)
            .Field("From", &ScoreUpdate::From)
            .Field("To", &ScoreUpdate::To);
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ScoreUpdate)
