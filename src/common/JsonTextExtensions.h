#pragma once

#include <string>

#include "platform/json/Json.h"

namespace tobrins::common {

struct JsonTextExtensions {
    // The JSON text of any registered value with the writer's default settings (nulls written,
    // no type tags) and the given formatting. Throws platform::json::JsonError when the value
    // cannot be written.
    template <typename T>
    static std::string ToReadableJson(
        const T& data, platform::json::Formatting formatting = platform::json::Formatting::Indented) {
        platform::json::JsonSettings settings;
        settings.formatting = formatting;
        return platform::json::ToJson(data, settings);
    }
};

}  // namespace tobrins::common
