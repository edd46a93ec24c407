#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tobrins::platform::device {

// The device's language as a POSIX locale names it, e.g. "pt_BR.UTF-8" gives code "pt",
// region "BR" and tag "pt_BR". An unknown language (no locale, "C", "POSIX", a malformed
// name) has an empty code; callers then fall back to their own default.
struct DeviceLanguage {
    std::string code;      // lower-case ISO 639 code: "en", "ru", "ar"
    std::string region;    // upper-case territory: "US", "BR"; empty when not given
    std::string modifier;  // what follows '@', e.g. "latin"; empty when not given
    std::string tag;       // code and region joined by '_' ("pt_BR"), or the code alone

    bool IsKnown() const { return !code.empty(); }
    bool operator==(const DeviceLanguage&) const = default;

    static DeviceLanguage Parse(std::string_view locale);

    // Follows the precedence of the C library for messages: LC_ALL, then LC_MESSAGES, then LANG;
    // a variable that is unset or empty is skipped.
    using EnvironmentLookup = std::function<const char*(const char* name)>;
    static DeviceLanguage FromEnvironment(const EnvironmentLookup& lookup);
    static DeviceLanguage FromEnvironment();
};

}  // namespace tobrins::platform::device
