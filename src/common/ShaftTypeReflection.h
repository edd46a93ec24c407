/*
 * Pairs each shaft type with its text for the reflection layer. It is kept apart from the enum, so
 * code that needs only ShaftType does not pull in the JSON and reflection headers.
 */
#pragma once

#include "common/ShaftType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// Shaft types are written by name in configs; numbers are still read.
inline void Describe(platform::reflect::EnumBuilder<ShaftType>& type) {
    // These texts differ from the locale tokens: First is "First" here and "FirstShaft" in
    // kShaftRows. A new shaft needs an entry in both lists.
    type.Name("ShaftType")
        .Value("First", ShaftType::First)
        .Value("Second", ShaftType::Second)
        .Value("Third", ShaftType::Third)
        .Value("Fourth", ShaftType::Fourth)
        .Value("Fifth", ShaftType::Fifth)
        .Value("Sixth", ShaftType::Sixth)
        .Value("Seventh", ShaftType::Seventh)
        .Value("Eighth", ShaftType::Eighth)
        .Value("Ninth", ShaftType::Ninth)
        .Value("Tenth", ShaftType::Tenth)
        .Value("Eleventh", ShaftType::Eleventh)
        .Value("Twelfth", ShaftType::Twelfth)
        .Value("Smithy", ShaftType::Smithy)
        .Value("Thirteenth", ShaftType::Thirteenth)
        .Value("Fourteenth", ShaftType::Fourteenth)
        .Value("Fifteenth", ShaftType::Fifteenth)
        .Value("Sixteenth", ShaftType::Sixteenth)
        .Value("Seventeenth", ShaftType::Seventeenth)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
