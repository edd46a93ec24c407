/*
 * Hashes a key to the number its table row is found by.
 */
#include "common/LocaleData.h"

#include "platform/text/Utf8.h"

namespace tobrins::common {

std::int32_t LocaleData::KeyHash(std::string_view key) {
    const std::vector<std::uint16_t> units = platform::text::Utf8::ToUtf16(key);
    // Unsigned, so that overflow wraps instead of being undefined.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        // For "a", h1 becomes 177573 ^ 97 = 177604 and h2 stays 5381.
        h1 = (h1 * 33U) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33U) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941U);
}

}  // namespace tobrins::common
