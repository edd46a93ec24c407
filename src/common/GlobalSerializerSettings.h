#pragma once

#include <vector>

#include "common/Int2Converter.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/JsonSettings.h"

namespace tobrins::common {

// The JSON settings the saved and authored records share. The converters apply wherever their type
// occurs, since the registry attaches them to the type itself.
struct GlobalSerializerSettings {
    // The Int2Converter.
    static const std::vector<platform::json::JsonConverter>& Converters();

    static const platform::json::JsonSettings& Default();

    // Type names written and read for every object and collection (the saved and authored level
    // records). On reading, a type name may only stand for a type on the closed list its declared
    // class registered; any other name fails the read with JsonError and no object of it is made.
    static const platform::json::JsonSettings& WithType();
};

}  // namespace tobrins::common
