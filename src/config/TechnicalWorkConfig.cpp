/*
 * Decides whether a platform key occurs in the comma-separated Platform text, cutting out and
 * normalising one piece at a time.
 */
#include "config/TechnicalWorkConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <cctype>

namespace tobrins::config {

bool TechnicalWorkConfig::IsForThisPlatform(std::string_view platformKey) const {
    if (Platform.empty()) {
        return true;
    }
    std::size_t start = 0;
    // With "iOS, Android" the pieces are "ios" from 0 to 3 and "android" from 4 to 12; start then
    // becomes 13, past the size of 12, which ends the loop.
    while (start <= Platform.size()) {
        std::size_t end = Platform.find(',', start);
        if (end == std::string::npos) {
            end = Platform.size();
        }
        std::string piece;
        for (std::size_t i = start; i < end; ++i) {
            const auto c = static_cast<unsigned char>(Platform[i]);
            if (!std::isspace(c)) {
                piece += static_cast<char>(std::tolower(c));
            }
        }
        // Only the listed piece was normalised, so platformKey must already be in lower case and
        // without blanks.
        if (piece == platformKey) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::TechnicalWorkConfig)
