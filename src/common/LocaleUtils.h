#pragma once

#include <string>

namespace tobrins::common {

struct LocaleUtils {
    // The device locale as language, "_" and country ("pt_BR"; "pt_" without a country), or
    // "null" when the device names no language.
    static std::string GetLocaleCode();
};

}  // namespace tobrins::common
