#pragma once

#include <string>
#include <string_view>

#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"

namespace tobrins::userdata::test_support {

// A record's saved text, as the saver writes it.
template <typename T>
std::string ToSavedJson(const T& value) {
    return platform::json::ToJson(value, common::GlobalSerializerSettings::Default());
}

// A new record filled from a saved text, as the saver reads it.
template <typename T>
T FromSavedJson(std::string_view text) {
    T value;
    platform::json::PopulateObject(text, value, common::GlobalSerializerSettings::Default());
    return value;
}

}  // namespace tobrins::userdata::test_support
