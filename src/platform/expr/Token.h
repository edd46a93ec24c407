#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::platform::expr {

enum class TokenKind {
    End,
    Integer,     // digits, optionally with the suffix L (long)
    Real,        // with a decimal point or an exponent, or an integer with the suffix f or d
    String,      // "text", escapes decoded
    Identifier,  // names and keywords
    Symbol,      // operators and punctuation
};

// One token of an expression text. `text` views the source.
struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t position = 0;
    std::string_view text;
    std::uint64_t integer = 0;  // Integer: the magnitude as written
    double real = 0.0;          // Real
    char suffix = '\0';         // 'L', 'f', 'd' or none
    std::string value;          // String: the decoded text

    bool Is(std::string_view symbol) const { return kind == TokenKind::Symbol && text == symbol; }
};

}  // namespace tobrins::platform::expr
