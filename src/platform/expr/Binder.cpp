/*
 * Turns the syntax tree of a formula into a tree of typed nodes, working from the leaves up. Bind
 * dispatches on the syntax kind, and each handler binds its operands, checks their types, inserts
 * conversions and builds a node whose C++ value type matches the formula type. Named calls and
 * method calls meet in Invoke, which picks the overload. Subtrees made of constants are folded as
 * they are built, so a constant operand is seen by its parent as a plain value. Whatever does not
 * fit is thrown as a CompileError with a position in the text.
 */
#include "platform/expr/Binder.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "platform/expr/CompileError.h"
#include "platform/expr/Conversions.h"
#include "platform/expr/MathType.h"
#include "platform/expr/detail/Arithmetic.h"
#include "platform/expr/detail/KindTraits.h"
#include "platform/expr/detail/MemberNodes.h"
#include "platform/expr/detail/Nodes.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/TypeInfo.h"

namespace tobrins::platform::expr {

namespace {

using NodePtr = std::unique_ptr<Node>;
using numeric::BigInteger;

// VisitKind compiles its visitor for kinds that are not numbers too. Visitors test this with if
// constexpr, so that negation and arithmetic nodes are not instantiated for types such as
// ObjectValue.
template <typename T>
constexpr bool kIsNumber =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, BigInteger>;

// The primitive type names, usable in casts only.
std::optional<ExprType> KeywordType(std::string_view name) {
    // Big integers, enums and objects have no keyword here, so a cast cannot name them as its
    // target.
    static const std::pair<std::string_view, ExprType> kKeywords[] = {
        {"bool", ExprType::Bool()},   {"int", ExprType::Int()},       {"long", ExprType::Long()},
        {"float", ExprType::Float()}, {"double", ExprType::Double()}, {"string", ExprType::String()},
    };
    for (const auto& [keyword, type] : kKeywords) {
        if (keyword == name) {
            return type;
        }
    }
    return std::nullopt;
}

bool IsTypeKeyword(std::string_view name) {
    return KeywordType(name).has_value();
}

// Gives "(int, string)" for two types and "()" for none; used for the argument and signature lists
// in error messages.
std::string TypeList(const std::vector<ExprType>& types) {
    std::string list = "(";
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) {
            list += ", ";
        }
        list += types[i].Name();
    }
    return list + ")";
}

// The static_cast is unchecked: the caller must know that the node is constant and that its value
// type is exactly T.
template <typename T>
const T& ConstantValue(const Node& node) {
    return static_cast<const detail::ConstantNode<T>&>(node).Value();
}

// Builds `left op right` over operands already converted to T, computing the value at once
// when both are constant.
template <typename R, typename T, typename Op>
NodePtr MakeBinary(const ExprType& type, std::size_t position, NodePtr left, NodePtr right) {
    // Constancy is read before the operands are moved into the new node, since both pointers are
    // empty afterwards.
    const bool constant = left->IsConstant() && right->IsConstant();
    NodePtr node = std::make_unique<detail::BinaryNode<R, T, Op>>(
        type, position, detail::Typed<T>(std::move(left)), detail::Typed<T>(std::move(right)));
    return constant ? Conversions::Fold(std::move(node)) : std::move(node);
}

template <typename T>
NodePtr MakeArithmetic(Operator op, const ExprType& type, std::size_t position, NodePtr left, NodePtr right) {
    switch (op) {
        case Operator::Add:
            return MakeBinary<T, T, detail::AddOp>(type, position, std::move(left), std::move(right));
        case Operator::Subtract:
            return MakeBinary<T, T, detail::SubtractOp>(type, position, std::move(left), std::move(right));
        case Operator::Multiply:
            return MakeBinary<T, T, detail::MultiplyOp>(type, position, std::move(left), std::move(right));
        case Operator::Divide:
            return MakeBinary<T, T, detail::DivideOp>(type, position, std::move(left), std::move(right));
        // Remainder is what is left here, because callers test the operator with IsArithmetic
        // first.
        default:
            return MakeBinary<T, T, detail::RemainderOp>(type, position, std::move(left), std::move(right));
    }
}

template <typename T>
NodePtr MakeComparison(Operator op, std::size_t position, NodePtr left, NodePtr right) {
    // The result type is bool whatever T is; T is only the type both operands have been brought
    // to.
    const ExprType type = ExprType::Bool();
    switch (op) {
        case Operator::Less:
            return MakeBinary<bool, T, detail::LessOp>(type, position, std::move(left), std::move(right));
        case Operator::LessEqual:
            return MakeBinary<bool, T, detail::LessEqualOp>(type, position, std::move(left),
                                                            std::move(right));
        case Operator::Greater:
            return MakeBinary<bool, T, detail::GreaterOp>(type, position, std::move(left), std::move(right));
        case Operator::GreaterEqual:
            return MakeBinary<bool, T, detail::GreaterEqualOp>(type, position, std::move(left),
                                                               std::move(right));
        case Operator::Equal:
            return MakeBinary<bool, T, detail::EqualOp>(type, position, std::move(left), std::move(right));
        // Binary deals with the logical and arithmetic operators before it gets here, so NotEqual
        // takes the default.
        default:
            return MakeBinary<bool, T, detail::NotEqualOp>(type, position, std::move(left), std::move(right));
    }
}

bool IsArithmetic(Operator op) {
    return op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply ||
           op == Operator::Divide || op == Operator::Remainder;
}

bool IsEquality(Operator op) {
    return op == Operator::Equal || op == Operator::NotEqual;
}

// What a member of the registry's type `type` is in a formula, and what GetAny hands out for it.
enum class Stored { Bool, Int32, Int64, UInt32, UInt64, Float, Double, String, BigInteger, Enum, Object };

// Returns two types because they can differ: the formula type decides which operators and
// conversions apply, while Stored tells MakeMember which C++ type to read. An empty result means
// that formulas cannot use the member, which Member reports as an error.
std::optional<std::pair<ExprType, Stored>> MemberType(const reflect::ValueType& type) {
    using reflect::TypeKind;
    switch (type.Kind()) {
        case TypeKind::Bool:
            return std::pair{ExprType::Bool(), Stored::Bool};
        case TypeKind::Int32:
            return std::pair{ExprType::Int(), Stored::Int32};
        case TypeKind::Int64:
            return std::pair{ExprType::Long(), Stored::Int64};
        case TypeKind::UInt32:
            // Widened to long because the upper half of the range, such as 4294967295, does not
            // fit a signed 32-bit int.
            return std::pair{ExprType::Long(), Stored::UInt32};
        case TypeKind::UInt64:
            // Values from 2^63 upward do not fit a long, so the next wider type is a big integer.
            return std::pair{ExprType::BigInteger(), Stored::UInt64};
        case TypeKind::Float:
            return std::pair{ExprType::Float(), Stored::Float};
        case TypeKind::Double:
            return std::pair{ExprType::Double(), Stored::Double};
        case TypeKind::String:
            return std::pair{ExprType::String(), Stored::String};
        case TypeKind::BigInteger:
            return std::pair{ExprType::BigInteger(), Stored::BigInteger};
        case TypeKind::Enum:
            return std::pair{ExprType::Enum(static_cast<const reflect::EnumType&>(type).Info()),
                             Stored::Enum};
        case TypeKind::Object:
            return std::pair{ExprType::Object(static_cast<const reflect::ObjectType&>(type).Info()),
                             Stored::Object};
        case TypeKind::Pointer:
            return std::pair{ExprType::Object(static_cast<const reflect::PointerType&>(type).Pointee()),
                             Stored::Object};
        case TypeKind::Optional:
            // An optional is typed as its element, at any depth: an optional int is an int in the
            // formula. The type of the formula therefore does not show that the value may be
            // absent.
            return MemberType(static_cast<const reflect::OptionalType&>(type).Element());
        default:
            return std::nullopt;
    }
}

// T is the type the formula computes with and S the type the member is stored as; they differ for
// unsigned integers and enums.
template <typename T, typename S>
NodePtr MakeValueMember(const ExprType& type, std::size_t position, detail::MemberAccess access) {
    return std::make_unique<detail::ValueMemberNode<T, S>>(type, position, std::move(access));
}

// The pair of type and stored form has to come from one MemberType result. Each case repeats the
// C++ type that belongs to the formula type, for example int64 for the long made from a UInt32,
// and a mismatch would break the unchecked typing of the nodes above it.
NodePtr MakeMember(const ExprType& type, Stored stored, std::size_t position, detail::MemberAccess access) {
    switch (stored) {
        case Stored::Bool:
            return MakeValueMember<bool, bool>(type, position, std::move(access));
        case Stored::Int32:
            return MakeValueMember<std::int32_t, std::int32_t>(type, position, std::move(access));
        case Stored::Int64:
            return MakeValueMember<std::int64_t, std::int64_t>(type, position, std::move(access));
        case Stored::UInt32:
            return MakeValueMember<std::int64_t, std::uint32_t>(type, position, std::move(access));
        case Stored::UInt64:
            return MakeValueMember<BigInteger, std::uint64_t>(type, position, std::move(access));
        case Stored::Float:
            return MakeValueMember<float, float>(type, position, std::move(access));
        case Stored::Double:
            return MakeValueMember<double, double>(type, position, std::move(access));
        case Stored::String:
            return MakeValueMember<std::string, std::string>(type, position, std::move(access));
        case Stored::BigInteger:
            return MakeValueMember<BigInteger, BigInteger>(type, position, std::move(access));
        case Stored::Enum:
            // Enum members are read as int64, the same type that Binary uses to compare two enums.
            return MakeValueMember<std::int64_t, reflect::EnumValue>(type, position, std::move(access));
        case Stored::Object:
            break;
    }
    return std::make_unique<detail::ObjectMemberNode>(type, position, std::move(access));
}

// Whether `first` is at least as good a match as `second` for every argument, and better for one.
bool IsBetterCandidate(const std::vector<ExprType>& arguments, const Callable& first,
                       const Callable& second) {
    // Stays false when both parameter lists are equally good, so two candidates with identical
    // parameters do not beat each other and the call is ambiguous.
    bool better = false;
    // Both candidates are indexed by the argument count without a check; Invoke passes only those
    // that IsApplicable has found to have as many parameters as arguments.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ExprType& a = first.Parameters()[i];
        const ExprType& b = second.Parameters()[i];
        // One argument that suits the second candidate better is enough to lose. With two int
        // arguments, (int, long) against (long, int) fails in both directions if int suits an int
        // better than long does.
        if (Conversions::IsBetter(arguments[i], b, a)) {
            return false;
        }
        better = better || Conversions::IsBetter(arguments[i], a, b);
    }
    return better;
}

bool IsApplicable(const std::vector<ExprType>& arguments, const Callable& candidate) {
    // The counts must be equal: there are no default or variable arguments. For a method call the
    // receiver is counted as an argument.
    if (candidate.Parameters().size() != arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!Conversions::IsImplicit(arguments[i], candidate.Parameters()[i])) {
            return false;
        }
    }
    return true;
}

// Prints the full parameter list of each candidate, so for a method the receiver's type appears as
// the first parameter.
std::string Signatures(const std::vector<const Callable*>& candidates, const std::string& display) {
    std::string list;
    for (const Callable* candidate : candidates) {
        if (!list.empty()) {
            list += ", ";
        }
        list += display + TypeList(candidate->Parameters());
    }
    return list;
}

}  // namespace

// The two parameter lists run in parallel: Name finds an index in the names and uses it unchecked
// in the types, so they must be of equal length.
Binder::Binder(std::string_view text, const std::vector<std::string>& parameterNames,
               const std::vector<ExprType>& parameterTypes, const Environment& environment)
    : text_(text),
      parameterNames_(parameterNames),
      parameterTypes_(parameterTypes),
      environment_(environment) {}

std::string Binder::Source(const SyntaxNode& node) const {
    // The range is half open: begin 4 and end 7 give the three characters at 4, 5 and 6.
    return std::string(text_.substr(node.begin, node.end - node.begin));
}

// Calls itself through the handlers for each operand and hands ownership of the finished node to
// the caller. A result is never null, since a handler that cannot build a node throws.
NodePtr Binder::Bind(const SyntaxNode& node) const {
    switch (node.kind) {
        case SyntaxKind::Literal:
            return Literal(node);
        case SyntaxKind::Name:
            return Name(node);
        case SyntaxKind::Member:
            return Member(node);
        case SyntaxKind::Call:
            return Call(node);
        case SyntaxKind::Unary:
            return Unary(node);
        case SyntaxKind::Binary:
            return Binary(node);
        case SyntaxKind::Conditional:
            return Conditional(node);
        case SyntaxKind::Cast:
            return Cast(node);
    }
    throw CompileError(node.position, "unsupported expression");
}

NodePtr Binder::Literal(const SyntaxNode& node) const {
    const std::size_t at = node.position;
    switch (node.literal) {
        case LiteralKind::Int:
            // An int literal that does not fit 32 bits quietly becomes a long: 2147483647 is an
            // int, 2147483648 falls through to the next case.
            if (node.integer <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return std::make_unique<detail::ConstantNode<std::int32_t>>(
                    ExprType::Int(), at, static_cast<std::int32_t>(node.integer));
            }
            [[fallthrough]];
        case LiteralKind::Long:
            // The magnitude is unsigned, so 9223372036854775808 arrives here intact and is
            // refused. Its negated form is legal and is caught in Unary before this method is
            // called.
            if (node.integer > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw CompileError(at, "integer literal too large: " + Source(node));
            }
            return std::make_unique<detail::ConstantNode<std::int64_t>>(
                ExprType::Long(), at, static_cast<std::int64_t>(node.integer));
        case LiteralKind::Float: {
            const auto value = static_cast<float>(node.real);
            // The literal is kept as a double until now, and narrowing turns a value such as 1e39
            // into infinity.
            if (std::isinf(value)) {
                throw CompileError(at, "real literal out of the range of float: " + Source(node));
            }
            return std::make_unique<detail::ConstantNode<float>>(ExprType::Float(), at, value);
        }
        case LiteralKind::Double:
            return std::make_unique<detail::ConstantNode<double>>(ExprType::Double(), at, node.real);
        case LiteralKind::String:
            return std::make_unique<detail::ConstantNode<std::string>>(ExprType::String(), at, node.text);
        case LiteralKind::True:
        case LiteralKind::False:
            return std::make_unique<detail::ConstantNode<bool>>(ExprType::Bool(), at,
                                                                node.literal == LiteralKind::True);
        case LiteralKind::Null:
            break;
    }
    // Null has a type of its own, which lets Binary tell it from an object of a known type when it
    // checks what may be compared.
    return std::make_unique<detail::ConstantNode<ObjectValue>>(ExprType::Null(), at, ObjectValue{});
}

// Parameters and variables count as values. StaticType and Call ask this first, so a value hides a
// type or a function of the same name.
bool Binder::IsValueName(std::string_view name) const {
    for (const std::string& parameter : parameterNames_) {
        if (parameter == name) {
            return true;
        }
    }
    return environment_.FindVariable(name) != nullptr;
}

const ReferencedType* Binder::StaticType(const SyntaxNode& node) const {
    if (node.kind != SyntaxKind::Name || IsValueName(node.name)) {
        return nullptr;
    }
    // Types from the environment are tried before the built-in math type, so a referenced type of
    // the same name takes its place.
    if (const ReferencedType* type = environment_.FindType(node.name)) {
        return type;
    }
    return node.name == MathType().Name() ? &MathType() : nullptr;
}

NodePtr Binder::Name(const SyntaxNode& node) const {
    // Parameters are searched before variables, so a parameter hides a variable of the same name.
    for (std::size_t i = 0; i < parameterNames_.size(); ++i) {
        if (parameterNames_[i] != node.name) {
            continue;
        }
        const ExprType& type = parameterTypes_[i];
        // Turns the kind known at run time into the C++ type T of the node; the tag carries
        // nothing but that type.
        return detail::VisitKind(type.kind, [&](auto tag) -> NodePtr {
            using T = typename decltype(tag)::Type;
            return std::make_unique<detail::ParameterNode<T>>(type, node.position, i);
        });
    }
    if (const Environment::Variable* variable = environment_.FindVariable(node.name)) {
        return variable->make(node.position);
    }
    // Nothing from here on yields a value. The remaining lookups only choose the message that fits
    // the mistake.
    if (StaticType(node) != nullptr || IsTypeKeyword(node.name)) {
        throw CompileError(node.position, "'" + node.name + "' is a type, not a value");
    }
    if (!environment_.FindFunctions(node.name).empty()) {
        throw CompileError(node.position, "'" + node.name + "' is a function: call it with (...)");
    }
    throw CompileError(node.position, "unknown name '" + node.name + "'");
}

NodePtr Binder::Member(const SyntaxNode& node) const {
    const SyntaxNode& target = *node.first;
    // This has to come before Bind(target), which would reject a type name as not being a value. A
    // type offers functions only, so a member without a call is an error on either path.
    if (const ReferencedType* type = StaticType(target)) {
        if (!type->Find(node.name).empty()) {
            throw CompileError(node.position,
                               "'" + type->Name() + "." + node.name + "' is a function: call it with (...)");
        }
        throw CompileError(node.position, "unknown member '" + node.name + "' of " + type->Name());
    }
    NodePtr object = Bind(target);
    // Copied because object is moved into the access below, while the type is still needed for the
    // checks and messages.
    const ExprType objectType = object->Type();
    if (objectType.kind != ValueKind::Object) {
        throw CompileError(node.position, "unknown member '" + node.name + "' of " + objectType.Name());
    }
    const reflect::TypeInfo& info = *objectType.object;
    const reflect::MemberInfo* member = info.FindMember(node.name);
    if (member == nullptr) {
        throw CompileError(node.position, "unknown member '" + node.name + "' of " + info.Name());
    }
    // A member that exists but is closed to formulas gets its own message, so the writer does not
    // look for a spelling mistake.
    if (!member->IsFormulaReadable()) {
        throw CompileError(node.position,
                           "member '" + node.name + "' of " + info.Name() + " is not readable by formulas");
    }
    const auto memberType = MemberType(member->Type());
    if (!memberType) {
        throw CompileError(node.position, "member '" + node.name + "' of " + info.Name() + " is a " +
                                              member->Type().Name() + ", which formulas cannot use");
    }
    detail::MemberAccess access(detail::Typed<ObjectValue>(std::move(object)), *member, Source(target));
    return MakeMember(memberType->first, memberType->second, node.position, std::move(access));
}

// Resolves the overload in steps: keep the candidates that the argument types convert to
// implicitly, find the one better than all the others, convert the arguments to its parameters and
// bind the call. The display name is used only in messages.
NodePtr Binder::Invoke(const std::vector<const Callable*>& candidates, const std::string& display,
                       std::vector<NodePtr> arguments, std::size_t position) const {
    // The types are collected before any conversion, because candidates are ranked by what the
    // caller wrote.
    std::vector<ExprType> types;
    for (const NodePtr& argument : arguments) {
        types.push_back(argument->Type());
    }
    std::vector<const Callable*> applicable;
    for (const Callable* candidate : candidates) {
        if (IsApplicable(types, *candidate)) {
            applicable.push_back(candidate);
        }
    }
    if (applicable.empty()) {
        throw CompileError(position, "no overload of '" + display + "' takes " + TypeList(types) +
                                         "; there is " + Signatures(candidates, display));
    }
    const Callable* best = nullptr;
    for (const Callable* candidate : applicable) {
        // A sole applicable candidate wins without a comparison. With several, it is not enough to
        // be unbeaten: the winner must be better than each of the others, otherwise best stays
        // null and the call is ambiguous.
        bool beatsAll = true;
        for (const Callable* other : applicable) {
            if (other != candidate && !IsBetterCandidate(types, *candidate, *other)) {
                beatsAll = false;
                break;
            }
        }
        if (beatsAll) {
            best = candidate;
            break;
        }
    }
    if (best == nullptr) {
        throw CompileError(position, "the call of '" + display + "' with " + TypeList(types) +
                                         " is ambiguous between " + Signatures(applicable, display));
    }
    // Starts as true, so a pure function without arguments is folded as well. Constancy is read
    // after each conversion, from the node that is really passed.
    bool constant = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        arguments[i] = Conversions::Apply(std::move(arguments[i]), best->Parameters()[i]);
        constant = constant && arguments[i]->IsConstant();
    }
    NodePtr call = best->Bind(std::move(arguments), position);
    // Folding runs the function now and keeps its result. A function that is not pure may answer
    // differently each time, so its call stays in the tree even when its arguments are constant.
    return constant && best->Pure() ? Conversions::Fold(std::move(call)) : std::move(call);
}

// Handles three forms: a plain call f(x), a call on a type T.f(x), and a method call value.f(x).
// They differ in where the candidates come from and share Invoke for the rest.
NodePtr Binder::Call(const SyntaxNode& node) const {
    std::vector<NodePtr> arguments;
    if (node.first == nullptr) {
        if (IsValueName(node.name)) {
            throw CompileError(node.position, "'" + node.name + "' is not a function");
        }
        const std::vector<const Callable*> candidates = environment_.FindFunctions(node.name);
        // Checked before the arguments are bound, so a misspelt function is reported ahead of
        // errors inside its arguments.
        if (candidates.empty()) {
            throw CompileError(node.position, "unknown function '" + node.name + "'");
        }
        for (const auto& argument : node.arguments) {
            arguments.push_back(Bind(*argument));
        }
        return Invoke(candidates, node.name, std::move(arguments), node.position);
    }

    if (const ReferencedType* type = StaticType(*node.first)) {
        const std::vector<const Callable*> candidates = type->Find(node.name);
        if (candidates.empty()) {
            throw CompileError(node.position, "unknown function '" + node.name + "' of " + type->Name());
        }
        for (const auto& argument : node.arguments) {
            arguments.push_back(Bind(*argument));
        }
        return Invoke(candidates, type->Name() + "." + node.name, std::move(arguments), node.position);
    }

    // A method: a function of a referenced type whose first parameter is the receiver's type.
    NodePtr receiver = Bind(*node.first);
    // Taken before the receiver is moved into the argument list; the messages below still need it.
    const ExprType receiverType = receiver->Type();
    std::vector<const Callable*> candidates;
    // All referenced types are searched and their matches pooled, so methods from different types
    // compete as overloads. The receiver's type must equal the first parameter exactly: an int
    // receiver does not find a function that takes a long there, although an ordinary argument
    // might be converted.
    for (const auto& type : environment_.Types()) {
        for (const Callable* function : type->Find(node.name)) {
            if (!function->Parameters().empty() && function->Parameters().front() == receiverType) {
                candidates.push_back(function);
            }
        }
    }
    if (candidates.empty()) {
        if (receiverType.kind == ValueKind::Object && receiverType.object->FindMember(node.name) != nullptr) {
            throw CompileError(node.position,
                               "'" + node.name + "' of " + receiverType.Name() + " is not a method");
        }
        throw CompileError(node.position, "unknown method '" + node.name + "' of " + receiverType.Name());
    }
    // The receiver goes first, which turns a.f(b) into f(a, b) for the overload check.
    arguments.push_back(std::move(receiver));
    for (const auto& argument : node.arguments) {
        arguments.push_back(Bind(*argument));
    }
    return Invoke(candidates, receiverType.Name() + "." + node.name, std::move(arguments), node.position);
}

NodePtr Binder::Unary(const SyntaxNode& node) const {
    const SyntaxNode& operand = *node.first;
    // The least int and long are written as negated literals whose magnitude alone is too large.
    if (node.op == Operator::Negate && operand.kind == SyntaxKind::Literal &&
        (operand.literal == LiteralKind::Int || operand.literal == LiteralKind::Long)) {
        constexpr auto kIntLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
        constexpr auto kLongLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (operand.literal == LiteralKind::Int && operand.integer <= kIntLimit) {
            // The negation is done in 64 bits because 2147483648 itself does not fit an int32,
            // while its negative does. A magnitude of 2147483649 goes on to become a long.
            return std::make_unique<detail::ConstantNode<std::int32_t>>(
                ExprType::Int(), node.position,
                static_cast<std::int32_t>(-static_cast<std::int64_t>(operand.integer)));
        }
        if (operand.integer > kLongLimit) {
            throw CompileError(operand.position, "integer literal too large: -" + Source(operand));
        }
        // A magnitude of 2^63 has no positive int64 form to negate, so the minimum is named
        // directly; smaller ones are cast and negated.
        const std::int64_t value = operand.integer == kLongLimit
                                       ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(operand.integer);
        return std::make_unique<detail::ConstantNode<std::int64_t>>(ExprType::Long(), node.position, value);
    }

    NodePtr value = Bind(operand);
    // Type and constancy are read now, since value is moved away when the result is built and the
    // error message still uses the type.
    const ExprType type = value->Type();
    const bool constant = value->IsConstant();
    NodePtr result;
    switch (node.op) {
        case Operator::Plus:
            if (type.IsNumeric()) {
                // Unary plus changes nothing, so the operand is returned itself, constant or not,
                // without a node around it.
                return value;
            }
            break;
        case Operator::Negate:
            if (type.IsNumeric()) {
                result = detail::VisitKind(type.kind, [&](auto tag) -> NodePtr {
                    using T = typename decltype(tag)::Type;
                    if constexpr (kIsNumber<T>) {
                        return std::make_unique<detail::UnaryNode<T, detail::NegateOp>>(
                            type, node.position, detail::Typed<T>(std::move(value)));
                    } else {
                        // Compiled for the kinds that are not numbers. Should one get here, the
                        // null result ends in the same error as an operand of the wrong type.
                        return nullptr;
                    }
                });
            }
            break;
        case Operator::Not:
            if (type.kind == ValueKind::Bool) {
                result = std::make_unique<detail::UnaryNode<bool, detail::NotOp>>(
                    type, node.position, detail::Typed<bool>(std::move(value)));
            }
            break;
        default:
            break;
    }
    // All refusals meet here: a wrong operand type and an operator that is not unary both leave
    // result null.
    if (result == nullptr) {
        throw CompileError(node.position, "operator '" + std::string(Symbol(node.op)) +
                                              "' cannot be applied to " + type.Name());
    }
    return constant ? Conversions::Fold(std::move(result)) : std::move(result);
}

NodePtr Binder::Binary(const SyntaxNode& node) const {
    // Both sides are bound whatever the operator, so an unknown name on the right of && is an
    // error even when the left side is false.
    NodePtr left = Bind(*node.first);
    NodePtr right = Bind(*node.second);
    const ExprType leftType = left->Type();
    const ExprType rightType = right->Type();
    const Operator op = node.op;
    const std::size_t at = node.position;
    // Returns the error rather than throwing it, so that each use reads as a throw and visibly
    // ends its path. It relies on the copied types, as the operands may have been moved by then.
    auto refuse = [&]() -> CompileError {
        return CompileError(at, "operator '" + std::string(Symbol(op)) + "' cannot be applied to " +
                                    leftType.Name() + " and " + rightType.Name());
    };

    if (op == Operator::And || op == Operator::Or) {
        if (leftType.kind != ValueKind::Bool || rightType.kind != ValueKind::Bool) {
            throw refuse();
        }
        // Both sides must be constant to fold; a constant left side alone keeps the node, even
        // where it would settle the result.
        const bool constant = left->IsConstant() && right->IsConstant();
        NodePtr result;
        if (op == Operator::And) {
            result = std::make_unique<detail::AndNode>(at, detail::Typed<bool>(std::move(left)),
                                                       detail::Typed<bool>(std::move(right)));
        } else {
            result = std::make_unique<detail::OrNode>(at, detail::Typed<bool>(std::move(left)),
                                                      detail::Typed<bool>(std::move(right)));
        }
        return constant ? Conversions::Fold(std::move(result)) : std::move(result);
    }

    // Joins only when both sides are strings. A string and a number do not reach this branch, and
    // no conversion to text is inserted for them.
    if (op == Operator::Add && leftType.kind == ValueKind::String && rightType.kind == ValueKind::String) {
        return MakeBinary<std::string, std::string, detail::ConcatOp>(ExprType::String(), at, std::move(left),
                                                                      std::move(right));
    }

    // Operands with a common type are brought to it first, so an int and a long promoted to long
    // are computed as int64. Arithmetic then has that common type as its result, while a
    // comparison gives bool.
    if (const auto common = Conversions::Promote(leftType, rightType)) {
        left = Conversions::Apply(std::move(left), *common);
        right = Conversions::Apply(std::move(right), *common);
        return detail::VisitKind(common->kind, [&](auto tag) -> NodePtr {
            using T = typename decltype(tag)::Type;
            if constexpr (kIsNumber<T>) {
                if (IsArithmetic(op)) {
                    return MakeArithmetic<T>(op, *common, at, std::move(left), std::move(right));
                }
                return MakeComparison<T>(op, at, std::move(left), std::move(right));
            } else {
                // Needed so that the visitor compiles for kinds without arithmetic; a common type
                // that is not a number is refused like any other mismatch.
                throw refuse();
            }
        });
    }

    // Operands without a common type can only be compared from here on.
    if (IsArithmetic(op)) {
        throw refuse();
    }
    const bool sameKind = leftType == rightType;
    // Stands before the equality check because values of one enum may also be ordered, by their
    // int64 values. Values of two different enums fail sameKind and are refused below.
    if (sameKind && leftType.kind == ValueKind::Enum) {
        return MakeComparison<std::int64_t>(op, at, std::move(left), std::move(right));
    }
    if (!IsEquality(op)) {
        throw refuse();
    }
    if (sameKind && leftType.kind == ValueKind::Bool) {
        return MakeComparison<bool>(op, at, std::move(left), std::move(right));
    }
    if (sameKind && leftType.kind == ValueKind::String) {
        return MakeComparison<std::string>(op, at, std::move(left), std::move(right));
    }
    const bool leftObject = leftType.kind == ValueKind::Object || leftType.kind == ValueKind::Null;
    const bool rightObject = rightType.kind == ValueKind::Object || rightType.kind == ValueKind::Null;
    // Two objects need the same type, or one side must be null. Comparing objects of two different
    // types is refused when the formula is compiled.
    if (leftObject && rightObject &&
        (sameKind || leftType.kind == ValueKind::Null || rightType.kind == ValueKind::Null)) {
        const bool equal = op == Operator::Equal;
        // Two nulls need no run-time check: == gives the constant true and != the constant false.
        if (leftType.kind == ValueKind::Null && rightType.kind == ValueKind::Null) {
            return std::make_unique<detail::ConstantNode<bool>>(ExprType::Bool(), at, equal);
        }
        return std::make_unique<detail::SameObjectNode>(at, equal,
                                                        detail::Typed<ObjectValue>(std::move(left)),
                                                        detail::Typed<ObjectValue>(std::move(right)));
    }
    throw refuse();
}

NodePtr Binder::Conditional(const SyntaxNode& node) const {
    NodePtr condition = Bind(*node.first);
    if (condition->Type().kind != ValueKind::Bool) {
        throw CompileError(node.first->position,
                           "the condition of '?:' must be bool, not " + condition->Type().Name());
    }
    // Both branches are bound and checked even when the condition is constant, so a mistake in the
    // branch not taken is still reported.
    NodePtr whenTrue = Bind(*node.second);
    NodePtr whenFalse = Bind(*node.third);
    const ExprType a = whenTrue->Type();
    const ExprType b = whenFalse->Type();
    ExprType type;
    // The type is the one that the other branch converts to, and only if the conversion goes one
    // way. If int converts implicitly to double but not back, branches of int and double give
    // double. Different types that convert both ways or neither way have no common type.
    if (a == b || (Conversions::IsImplicit(b, a) && !Conversions::IsImplicit(a, b))) {
        type = a;
    } else if (Conversions::IsImplicit(a, b) && !Conversions::IsImplicit(b, a)) {
        type = b;
    } else {
        throw CompileError(node.position, "the branches of '?:' are " + a.Name() + " and " + b.Name() +
                                              ", which have no common type");
    }
    whenTrue = Conversions::Apply(std::move(whenTrue), type);
    whenFalse = Conversions::Apply(std::move(whenFalse), type);
    // A constant condition picks its branch now and drops the other. Both were converted above, so
    // the result has the same type whichever branch is taken.
    if (condition->IsConstant()) {
        return ConstantValue<bool>(*condition) ? std::move(whenTrue) : std::move(whenFalse);
    }
    return detail::VisitKind(type.kind, [&](auto tag) -> NodePtr {
        using T = typename decltype(tag)::Type;
        return std::make_unique<detail::ConditionalNode<T>>(
            type, node.position, detail::Typed<bool>(std::move(condition)),
            detail::Typed<T>(std::move(whenTrue)), detail::Typed<T>(std::move(whenFalse)));
    });
}

NodePtr Binder::Cast(const SyntaxNode& node) const {
    // The optional is read without a check, so a Cast node must carry one of the names that
    // KeywordType knows.
    const ExprType target = *KeywordType(node.name);
    NodePtr value = Bind(*node.first);
    const ExprType source = value->Type();
    // Explicit conversions are tested here, while arguments and branches are held to the implicit
    // ones.
    if (!Conversions::IsExplicit(source, target)) {
        throw CompileError(node.position, "cannot convert " + source.Name() + " to " + target.Name());
    }
    // Passes the position of the cast along, which the implicit conversions elsewhere in this
    // class leave out.
    return Conversions::Apply(std::move(value), target, node.position);
}

}  // namespace tobrins::platform::expr
