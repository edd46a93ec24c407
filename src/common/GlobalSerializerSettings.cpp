/*
 * Holds the shared converter list and the two JSON settings as function-local statics, each built
 * on first use and returned by reference.
 */
#include "common/GlobalSerializerSettings.h"

namespace tobrins::common {

const std::vector<platform::json::JsonConverter>& GlobalSerializerSettings::Converters() {
    static const std::vector<platform::json::JsonConverter> converters{Int2Converter::Converter()};
    return converters;
}

const platform::json::JsonSettings& GlobalSerializerSettings::Default() {
    static const platform::json::JsonSettings settings{};
    return settings;
}

const platform::json::JsonSettings& GlobalSerializerSettings::WithType() {
    // The lambda sets typeTags on a local object first, because the static itself is const.
    static const platform::json::JsonSettings settings = [] {
        platform::json::JsonSettings tagged;
        tagged.typeTags = true;
        return tagged;
    }();
    return settings;
}

}  // namespace tobrins::common
