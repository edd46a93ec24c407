/*
 * Holds two plain numbers, both 0 until set, and describes them for reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// When an event's rating table starts to form and how fast it fills.
struct EventRatingParams {
    std::int64_t DelayToStartFormRating = 0;
    std::int64_t GradualFillingOfTheRating = 0;

    friend bool operator==(const EventRatingParams&, const EventRatingParams&) = default;

    // The unused parameter makes this a template, so its body is compiled only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRatingParams>& type) {
        // A new member must be added to this list by hand, while the defaulted operator== takes it
        // in by itself.
        type.Name("EventRatingParams")
            .Field("DelayToStartFormRating", &EventRatingParams::DelayToStartFormRating,
                   "delayToStartFormRating")
            .Field("GradualFillingOfTheRating", &EventRatingParams::GradualFillingOfTheRating,
                   "gradualFillingOfTheRating");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventRatingParams)
