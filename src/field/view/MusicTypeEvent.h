/*
 * Ties a music type to the event it plays, and registers both by name for reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "field/view/MusicEvent.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// The type is kept as a plain number, 0 until set, and nothing here checks its range.
struct MusicTypeEvent {
    // A MusicType.
    std::int32_t Type = 0;
    MusicEvent Event;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MusicTypeEvent>& type) {
        type.Name("MusicTypeEvent")
            .Field("Type", &MusicTypeEvent::Type)
            .Field("Event", &MusicTypeEvent::Event);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::MusicTypeEvent)
