#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// What the player brought into a live event: magic points and the score of earlier events.
struct EventParams {
    std::int32_t Magic = 0;
    std::int32_t Scores = 0;

    friend bool operator==(const EventParams&, const EventParams&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventParams>& type) {
        type.Name("EventParams")
            .Field("Magic", &EventParams::Magic, "magic")
            .Field("Scores", &EventParams::Scores, "scores");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::EventParams)
