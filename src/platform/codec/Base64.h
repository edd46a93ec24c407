#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tobrins::platform::codec {

// Base64 with the standard alphabet (RFC 4648), "=" padding and no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);

    // Accepts exactly what Encode writes: a length that is a multiple of four, alphabet
    // characters only, and at most two "=" at the very end. Whitespace and the URL-safe
    // alphabet are rejected. The unused low bits of the last character are ignored.
    // Decode throws CodecError on bad input; TryDecode gives nullopt.
    static std::string Decode(std::string_view text);
    static std::optional<std::string> TryDecode(std::string_view text);
};

}  // namespace tobrins::platform::codec
