/*
 * Names the operators of the formula language, keeping unary minus and plus apart from the binary
 * operators with the same symbols.
 */
#pragma once

#include <string_view>

namespace tobrins::platform::expr {

enum class Operator {
    Negate,
    Plus,
    Not,
    Multiply,
    Divide,
    Remainder,
    Add,
    Subtract,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    And,
    Or,
};

// The operator as written: "-", "&&", "<=".
std::string_view Symbol(Operator op);

}  // namespace tobrins::platform::expr
