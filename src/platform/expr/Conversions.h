#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/expr/ExprType.h"
#include "platform/expr/Node.h"

namespace tobrins::platform::expr {

// The conversion rules between the types of formulas.
//
// Implicit (widening): int to long, float, double and BigInteger; long to float, double and
// BigInteger; float to double; null to any object type. Explicit (a cast): between any two
// number types, and from an enumeration to a number; conversions to int, long and BigInteger
// cut the fraction toward zero and fail on a value out of range. A formula's result converts
// implicitly, or from double to float (real formulas compute in double).
class Conversions {
public:
    static bool IsImplicit(const ExprType& from, const ExprType& to);
    static bool IsExplicit(const ExprType& from, const ExprType& to);
    static bool IsResult(const ExprType& from, const ExprType& to);

    // Whether converting `argument` to `first` is a better match than to `second`: an exact
    // match, or a narrower type (int is better than long, long than double).
    static bool IsBetter(const ExprType& argument, const ExprType& first, const ExprType& second);

    // The common type of the two operands of an arithmetic or comparison operator: the wider
    // one; BigInteger with an integer is BigInteger, with a real number double.
    static std::optional<ExprType> Promote(const ExprType& left, const ExprType& right);

    // Converts `node` to `to` (a conversion IsExplicit allows); a constant is converted at once.
    static std::unique_ptr<Node> Apply(std::unique_ptr<Node> node, const ExprType& to);
    // The same, with errors of a constant pointing at `position` (a cast's).
    static std::unique_ptr<Node> Apply(std::unique_ptr<Node> node, const ExprType& to, std::size_t position);

    // A node whose operands are all constant, replaced by its value. A failure (such as a
    // constant division by zero) becomes a CompileError at the node.
    static std::unique_ptr<Node> Fold(std::unique_ptr<Node> node);
};

}  // namespace tobrins::platform::expr
