/*
 * Converts between UTF-8, code points and UTF-16. Decoding goes through DecodeAt, which checks one
 * sequence and reports how far to advance; ToUtf16 builds on Decode, and Encode on Append. Both
 * directions substitute U+FFFD for what is invalid, so neither reports errors.
 */
#include "platform/text/Utf8.h"

namespace tobrins::platform::text {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The code point starting at text[i] and the bytes it takes; a malformed sequence takes one byte.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80U) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        // The smallest value that needs this length; anything below it is an overlong form, such
        // as C0 80 for zero.
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return {Utf8::kReplacement, 1};
    }
    // Checked before the loop so that it never reads past the end of a truncated text.
    if (i + length > text.size()) {
        return {Utf8::kReplacement, 1};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(byte)) {
            // Consuming only the lead byte lets the next one be read afresh: E2 41 gives U+FFFD
            // and then 'A'.
            return {Utf8::kReplacement, 1};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        value = (value << 6U) | (byte & 0x3FU);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {Utf8::kReplacement, 1};
    }
    return {value, length};
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    // An upper bound, since every code point takes at least one byte.
    codePoints.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto [codePoint, length] = DecodeAt(text, i);
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

void Utf8::Append(std::string& into, char32_t codePoint) {
    // Replaced before the length is chosen, so surrogates and values out of range are written as a
    // three-byte U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        into.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // The lead byte carries the high bits and the length mark: U+00E9 becomes C3 A9.
        into.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        into.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000) {
        into.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        into.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        into.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        into.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        into.push_back(static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU)));
        into.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        into.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

std::vector<std::uint16_t> Utf8::ToUtf16(std::string_view text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    for (char32_t codePoint : Decode(text)) {
        if (codePoint >= 0x10000) {
            // Twenty bits remain, split between two surrogates: U+1F600 has offset 0xF600 and
            // becomes D83D DE00.
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800U + (offset >> 10U)));
            units.push_back(static_cast<std::uint16_t>(0xDC00U + (offset & 0x3FFU)));
        } else {
            // Fits one unit, and cannot be a lone surrogate because Decode never yields one.
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
    }
    return units;
}

}  // namespace tobrins::platform::text
