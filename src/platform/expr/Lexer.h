#pragma once

#include <string_view>
#include <vector>

#include "platform/expr/Token.h"

namespace tobrins::platform::expr {

// Splits an expression text into tokens; the last one is End. Throws CompileError at the first
// character that starts no token.
class Lexer {
public:
    static std::vector<Token> Tokenize(std::string_view text);
};

}  // namespace tobrins::platform::expr
