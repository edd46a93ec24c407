#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::text {

// Conversions between UTF-8 text and code points or UTF-16 code units. Broken input never
// fails: each byte that does not belong to a well-formed sequence (stray continuation bytes,
// truncated or overlong sequences, encoded surrogates, values above U+10FFFF) reads as one
// U+FFFD, and a code point that cannot be encoded is written as U+FFFD.
struct Utf8 {
    static constexpr char32_t kReplacement = U'\uFFFD';

    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static void Append(std::string& into, char32_t codePoint);
    static std::vector<std::uint16_t> ToUtf16(std::string_view text);
};

}  // namespace tobrins::platform::text
