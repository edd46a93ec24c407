#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::common {

// A string table as the content stores it: the keys only as hashes, and per language the
// texts in the same row order as the hashes.
struct LocaleData {
    struct Locale {
        std::string Code;
        std::vector<std::string> LocalizedStrings;
    };

    std::string Name;
    std::vector<std::int32_t> KeyHashes;
    std::vector<Locale> Locales;

    // The hash a key is stored under. The table builder and the game must agree on it, so it
    // is fixed here: over the key's UTF-16 code units up to the first zero unit, two
    // accumulators of (h * 33) ^ unit take the units in turn, combined as h1 + h2 * 1566083941,
    // all wrapping at 32 bits.
    static std::int32_t KeyHash(std::string_view key);
};

}  // namespace tobrins::common
