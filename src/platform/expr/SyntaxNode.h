#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/expr/Operator.h"

namespace tobrins::platform::expr {

enum class SyntaxKind {
    Literal,
    Name,         // name
    Member,       // first.name
    Call,         // name(arguments), or first.name(arguments) for methods and static calls
    Unary,        // op first
    Binary,       // first op second
    Conditional,  // first ? second : third
    Cast,         // (name) first
};

enum class LiteralKind { Int, Long, Float, Double, String, True, False, Null };

// The parsed, not yet typed form of an expression.
struct SyntaxNode {
    SyntaxKind kind = SyntaxKind::Literal;
    // Where errors about this node point: the name, the operator, the literal.
    std::size_t position = 0;
    // The text the node spans, [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
    int depth = 1;

    std::string name;
    Operator op = Operator::Add;
    LiteralKind literal = LiteralKind::Int;
    std::uint64_t integer = 0;  // Int and Long literals: the magnitude as written
    double real = 0.0;
    std::string text;  // String literals

    std::unique_ptr<SyntaxNode> first;
    std::unique_ptr<SyntaxNode> second;
    std::unique_ptr<SyntaxNode> third;
    std::vector<std::unique_ptr<SyntaxNode>> arguments;
};

}  // namespace tobrins::platform::expr
