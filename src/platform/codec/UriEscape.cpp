/*
 * Percent-encodes bytes and decodes them again; "%" itself is escaped to "%25", so Unescape
 * restores whatever Escape was given.
 */
#include "platform/codec/UriEscape.h"
#include "platform/codec/Hex.h"

namespace tobrins::platform::codec {
namespace {

// Explicit ASCII ranges keep the result independent of the locale, and bytes above 127 always fail
// the test.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UriEscape::Escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UriEscape::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" passes with 2 < 3, while a final "%4" is
        // copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                plain += static_cast<char>(high << 4 | low);
                // With the loop's own increment this passes all three characters, so a decoded "%"
                // is not read again: "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace tobrins::platform::codec
