/*
 * Cuts a text at each separator, scanning from left to right.
 */
#include "platform/text/Split.h"

namespace tobrins::platform::text {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    // An empty separator would match at start every time without advancing, so the loop would
    // never end.
    if (separator.empty()) {
        return {text};
    }
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

}  // namespace tobrins::platform::text
