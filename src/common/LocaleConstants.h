#pragma once

#include <string_view>

namespace tobrins::common {

struct LocaleConstants {
    // The preference that remembers the chosen language.
    static constexpr std::string_view CurrentLocale = "currentLocale";
    // The unit words of the word-style time texts.
    static constexpr std::string_view Days = "SimpleDays";
    static constexpr std::string_view Hours = "SimpleHours";
    static constexpr std::string_view Minutes = "SimpleMinutes";
    static constexpr std::string_view Seconds = "SimpleSeconds";
};

}  // namespace tobrins::common
