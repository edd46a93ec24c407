/*
 * Pairs a sound type, kept as a number, with the event it plays, as one record described for
 * reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "field/view/SoundEvent.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

struct SoundTypeEvent {
    // A SoundType.
    std::int32_t Type = 0;
    // Its Layer is not a described field, so SetLayer has to run once the record is read.
    SoundEvent Event;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SoundTypeEvent>& type) {
        type.Name("SoundTypeEvent")
            .Field("Type", &SoundTypeEvent::Type)
            .Field("Event", &SoundTypeEvent::Event);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::SoundTypeEvent)
