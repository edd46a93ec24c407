/*
 * Decides which type may become which and rewrites nodes to carry the conversion out. The
 * predicates and Promote look at types alone, whereas Apply wraps a number or enumeration node in
 * a ConvertNode picked from the two kinds. When the source is constant, Apply hands the wrapper to
 * Fold, which evaluates it during compilation, so a range failure surfaces as a CompileError
 * instead of on a call.
 */
#include "platform/expr/Conversions.h"

#include <exception>
#include <utility>

#include "platform/expr/CompileError.h"
#include "platform/expr/detail/KindTraits.h"
#include "platform/expr/detail/Nodes.h"

namespace tobrins::platform::expr {

namespace {

// Position of the real and machine-integer kinds along the widening chain.
int Rank(ValueKind kind) {
    // 0 means the kind is off the chain: BigInteger, bool, string, enum, object and null follow
    // other rules or do not widen.
    switch (kind) {
        case ValueKind::Int:
            return 1;
        case ValueKind::Long:
            return 2;
        case ValueKind::Float:
            return 3;
        case ValueKind::Double:
            return 4;
        default:
            return 0;
    }
}

bool IsNumberOrEnum(const ExprType& type) {
    return type.IsNumeric() || type.kind == ValueKind::Enum;
}

}  // namespace

bool Conversions::IsImplicit(const ExprType& from, const ExprType& to) {
    if (from == to) {
        return true;
    }
    if (from.kind == ValueKind::Null) {
        return to.kind == ValueKind::Object;
    }
    // Reals are left out, so double to BigInteger needs a cast. As a source, BigInteger has rank 0
    // below and widens to nothing else, not even double.
    if (to.kind == ValueKind::BigInteger) {
        return from.kind == ValueKind::Int || from.kind == ValueKind::Long;
    }
    const int fromRank = Rank(from.kind);
    const int toRank = Rank(to.kind);
    return fromRank != 0 && toRank != 0 && fromRank < toRank;
}

bool Conversions::IsExplicit(const ExprType& from, const ExprType& to) {
    return IsImplicit(from, to) || (IsNumberOrEnum(from) && to.IsNumeric());
}

bool Conversions::IsResult(const ExprType& from, const ExprType& to) {
    return IsImplicit(from, to) || (from.kind == ValueKind::Double && to.kind == ValueKind::Float);
}

bool Conversions::IsBetter(const ExprType& argument, const ExprType& first, const ExprType& second) {
    if (first == second) {
        return false;
    }
    if (argument == first) {
        return true;
    }
    if (argument == second) {
        return false;
    }
    // For an int argument with long and double as candidates, long widens to double and not back,
    // so long is better. Between BigInteger and double neither widens to the other, so neither is
    // better.
    return IsImplicit(first, second) && !IsImplicit(second, first);
}

std::optional<ExprType> Conversions::Promote(const ExprType& left, const ExprType& right) {
    if (!left.IsNumeric() || !right.IsNumeric()) {
        return std::nullopt;
    }
    // BigInteger has no rank, so it is settled before ranks are compared: with long it gives
    // BigInteger, with float it gives double, not float.
    if (left.kind == ValueKind::BigInteger || right.kind == ValueKind::BigInteger) {
        const ExprType& other = left.kind == ValueKind::BigInteger ? right : left;
        return other.kind == ValueKind::Float || other.kind == ValueKind::Double ? ExprType::Double()
                                                                                 : ExprType::BigInteger();
    }
    return Rank(left.kind) >= Rank(right.kind) ? left : right;
}

std::unique_ptr<Node> Conversions::Apply(std::unique_ptr<Node> node, const ExprType& to) {
    // Read first: argument evaluation order is unspecified, and the move could empty `node` before
    // Position() runs.
    const std::size_t position = node->Position();
    return Apply(std::move(node), to, position);
}

std::unique_ptr<Node> Conversions::Apply(std::unique_ptr<Node> node, const ExprType& to,
                                         std::size_t position) {
    const ExprType from = node->Type();
    if (from == to) {
        return node;
    }
    // Null has no value to convert; it becomes a constant of the target object type holding a null
    // pointer.
    if (from.kind == ValueKind::Null) {
        return std::make_unique<detail::ConstantNode<ObjectValue>>(to, position,
                                                                   ObjectValue{nullptr, to.object, {}});
    }
    // Must be asked before the node is moved into the ConvertNode.
    const bool constant = node->IsConstant();
    std::unique_ptr<Node> converted =
        detail::VisitKind(from.kind, [&](auto fromTag) -> std::unique_ptr<Node> {
            using From = typename decltype(fromTag)::Type;
            return detail::VisitKind(to.kind, [&](auto toTag) -> std::unique_ptr<Node> {
                using To = typename decltype(toTag)::Type;
                // Tested at compile time, so ConvertNode is not instantiated for objects, strings
                // or bools.
                if constexpr (std::is_same_v<From, ObjectValue> || std::is_same_v<To, ObjectValue> ||
                              std::is_same_v<From, std::string> || std::is_same_v<To, std::string> ||
                              std::is_same_v<From, bool> || std::is_same_v<To, bool>) {
                    // The binder only asks for conversions between numbers; anything else is its bug.
                    throw CompileError(position, "no conversion from " + from.Name() + " to " + to.Name());
                } else {
                    return std::make_unique<detail::ConvertNode<To, From>>(
                        to, position, detail::Typed<From>(std::move(node)));
                }
            });
        });
    return constant ? Fold(std::move(converted)) : std::move(converted);
}

std::unique_ptr<Node> Conversions::Fold(std::unique_ptr<Node> node) {
    const ExprType type = node->Type();
    if (type.kind == ValueKind::Object || type.kind == ValueKind::Null) {
        return node;
    }
    const std::size_t position = node->Position();
    try {
        return detail::VisitKind(type.kind, [&](auto tag) -> std::unique_ptr<Node> {
            using T = typename decltype(tag)::Type;
            // Constant operands read no arguments, so an empty frame is enough. The cast relies on
            // Type() matching the C++ type the node evaluates to.
            const Frame empty;
            T value = static_cast<const TypedNode<T>&>(*node).Eval(empty);
            return std::make_unique<detail::ConstantNode<T>>(type, position, std::move(value));
        });
    } catch (const CompileError&) {
        // Passed on unchanged: the handler below would also match a CompileError and put a second
        // position in front of its text.
        throw;
    } catch (const std::exception& error) {
        throw CompileError(position, error.what());
    }
}

}  // namespace tobrins::platform::expr
