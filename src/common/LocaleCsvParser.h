#pragma once

#include <string_view>

#include "common/LocaleData.h"

namespace tobrins::common {

// Builds a string table from its spreadsheet export: a header row "key;en;ru;..." whose
// non-empty cells after the first name the languages, then one row per key. In the texts a
// backslash followed by n is a line break, and spaces at both ends are dropped.
struct LocaleCsvParser {
    static constexpr std::string_view TableName = "Localisation";

    static LocaleData ParseLocaleData(std::string_view csvText);
};

}  // namespace tobrins::common
