#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::codec {

// Percent-encoding of data for URI components such as query values (RFC 3986).
class UriEscape {
public:
    // Keeps the unreserved characters (A-Z a-z 0-9 - . _ ~) and writes every other byte,
    // including each byte of a multi-byte UTF-8 character, as %XX with upper-case digits.
    static std::string Escape(std::string_view text);

    // Turns every %XX (either letter case) back into its byte. A "%" not followed by two
    // hexadecimal digits is kept as it is, and "+" stays "+", so no input is an error.
    static std::string Unescape(std::string_view text);
};

}  // namespace tobrins::platform::codec
