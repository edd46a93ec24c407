#pragma once

#include <string_view>

namespace tobrins::config {

// Settings that belong to the application build rather than to a balance document. They are the
// fall-backs of config members that a document may still override, kept here so that no config
// model carries an identifier of a third-party service as a bare literal.
struct ApplicationSettings {
    // The ad-quality service's application key for the iOS build.
    static constexpr std::string_view AdQualityAppKeyIOS = "5f3e9a1c7";
};

}  // namespace tobrins::config
