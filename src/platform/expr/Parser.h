#pragma once

#include <memory>
#include <string_view>

#include "platform/expr/SyntaxNode.h"

namespace tobrins::platform::expr {

// Parses one expression. Precedence, loosest first: ?: (right to left), ||, &&, == !=,
// < <= > >=, + -, * / %, unary - + ! and casts, then member access and calls; binary operators
// group left to right. Throws CompileError.
class Parser {
public:
    // Deeper texts are refused, so that compiling and running never exhaust the stack.
    static constexpr int kMaxDepth = 200;

    static std::unique_ptr<SyntaxNode> Parse(std::string_view text);
};

}  // namespace tobrins::platform::expr
