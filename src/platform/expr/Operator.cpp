/*
 * Maps each operator to its spelling in a formula. The mapping cannot be reversed, because the
 * unary and binary forms of minus and plus share a symbol.
 */
#include "platform/expr/Operator.h"

namespace tobrins::platform::expr {

std::string_view Symbol(Operator op) {
    switch (op) {
        case Operator::Negate:
        case Operator::Subtract:
            return "-";
        case Operator::Plus:
        case Operator::Add:
            return "+";
        case Operator::Not:
            return "!";
        case Operator::Multiply:
            return "*";
        case Operator::Divide:
            return "/";
        case Operator::Remainder:
            return "%";
        case Operator::Less:
            return "<";
        case Operator::LessEqual:
            return "<=";
        case Operator::Greater:
            return ">";
        case Operator::GreaterEqual:
            return ">=";
        case Operator::Equal:
            return "==";
        case Operator::NotEqual:
            return "!=";
        case Operator::And:
            return "&&";
        case Operator::Or:
            return "||";
    }
    // Reached only by a value that is no enumerator. The switch has no default label, so compilers
    // can warn when a new operator lacks a case.
    return "?";
}

}  // namespace tobrins::platform::expr
