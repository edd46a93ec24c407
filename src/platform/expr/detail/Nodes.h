/*
 * Holds the building blocks of a bound formula: typed nodes that compute a value from a Frame by
 * evaluating their children. Parents own their children through NodeOf and mostly read them
 * through Operand, which skips the virtual call for constants and parameters. Types are settled
 * when the tree is built; from then on the casts are unchecked, so a node has to be built with
 * operands of exactly the type it names. Evaluation is const throughout and takes its inputs from
 * the Frame.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/expr/Node.h"
#include "platform/expr/ObjectValue.h"
#include "platform/expr/detail/Casts.h"

namespace tobrins::platform::expr::detail {

// Owned and const: once a node is in the tree, its parent can evaluate it but not change it.
template <typename T>
using NodeOf = std::unique_ptr<const TypedNode<T>>;

// Takes the typed face of a node whose type the binder has checked.
template <typename T>
NodeOf<T> Typed(std::unique_ptr<Node> node) {
    // The cast is not checked at run time; a node that yields another type gives undefined
    // behavior. release() passes ownership straight to the new pointer.
    return NodeOf<T>(static_cast<const TypedNode<T>*>(node.release()));
}

// IsConstant() is the cue on which Operand and MemberAccess cast a node to ConstantNode without a
// check, so another node class must not answer true.
template <typename T>
class ConstantNode final : public TypedNode<T> {
public:
    ConstantNode(ExprType type, std::size_t position, T value)
        : TypedNode<T>(type, position), value_(std::move(value)) {}
    T Eval(const Frame&) const override { return value_; }
    bool IsConstant() const override { return true; }
    const T& Value() const { return value_; }

private:
    T value_;
};

template <typename T>
class ParameterNode final : public TypedNode<T> {
public:
    ParameterNode(ExprType type, std::size_t position, std::size_t index)
        : TypedNode<T>(type, position), index_(index) {}
    // The frame holds untyped pointers: the argument at this index has to exist and point to a T,
    // or the read is undefined. The value is copied out, so the caller's argument stays as it was.
    T Eval(const Frame& frame) const override { return *static_cast<const T*>(frame.arguments[index_]); }
    std::size_t Index() const { return index_; }

private:
    std::size_t index_;
};

// An operand of an operation. Literals and parameters, the leaves of nearly every formula, are
// read in place rather than through a call of their node: evaluation cost is dominated by
// those calls.
template <typename T>
class Operand {
public:
    // The kind of source is settled once, here, so the dynamic_cast is paid when the tree is built
    // and not at evaluation.
    explicit Operand(NodeOf<T> node) : node_(std::move(node)) {
        if (node_->IsConstant()) {
            source_ = Source::Constant;
            constant_ = static_cast<const ConstantNode<T>&>(*node_).Value();
        } else if (const auto* parameter = dynamic_cast<const ParameterNode<T>*>(node_.get())) {
            source_ = Source::Parameter;
            index_ = parameter->Index();
        }
    }

    T Get(const Frame& frame) const {
        switch (source_) {
            case Source::Constant:
                return constant_;
            case Source::Parameter:
                return *static_cast<const T*>(frame.arguments[index_]);
            case Source::Node:
                break;
        }
        // Reached for operands that must be computed, such as calls, conversions and nested
        // operations.
        return node_->Eval(frame);
    }

private:
    enum class Source { Node, Constant, Parameter };

    NodeOf<T> node_;
    Source source_ = Source::Node;
    std::size_t index_ = 0;
    // Filled for a constant source and otherwise left at its default, which means T has to be
    // default constructible.
    T constant_{};
};

template <typename To, typename From>
class ConvertNode final : public TypedNode<To> {
public:
    ConvertNode(ExprType type, std::size_t position, NodeOf<From> operand)
        : TypedNode<To>(type, position), operand_(std::move(operand)) {}
    // The range is tested at evaluation, so a narrowing can throw an EvaluationError for one frame
    // and succeed for the next.
    To Eval(const Frame& frame) const override { return ConvertValue<To>(operand_.Get(frame)); }

private:
    Operand<From> operand_;
};

// Op supplies a static Apply, so the operation is bound at compile time and adds no virtual call.
template <typename T, typename Op>
class UnaryNode final : public TypedNode<T> {
public:
    UnaryNode(ExprType type, std::size_t position, NodeOf<T> operand)
        : TypedNode<T>(type, position), operand_(std::move(operand)) {}
    T Eval(const Frame& frame) const override { return Op::Apply(operand_.Get(frame)); }

private:
    Operand<T> operand_;
};

// Both operands of type T; the result R is T for arithmetic and bool for comparisons.
template <typename R, typename T, typename Op>
class BinaryNode final : public TypedNode<R> {
public:
    BinaryNode(ExprType type, std::size_t position, NodeOf<T> left, NodeOf<T> right)
        : TypedNode<R>(type, position), left_(std::move(left)), right_(std::move(right)) {}
    R Eval(const Frame& frame) const override {
        // Left before right, whatever order the compiler gives function arguments: registered
        // functions may have effects.
        T left = left_.Get(frame);
        // If the left operand throws, the right one is never evaluated.
        return Op::Apply(left, right_.Get(frame));
    }

private:
    Operand<T> left_;
    Operand<T> right_;
};

class AndNode final : public TypedNode<bool> {
public:
    AndNode(std::size_t position, NodeOf<bool> left, NodeOf<bool> right)
        : TypedNode<bool>(ExprType::Bool(), position), left_(std::move(left)), right_(std::move(right)) {}
    // The right operand is read just when the left is true. A null test on the left can thus guard
    // a member read on the right, which would throw for a null object.
    bool Eval(const Frame& frame) const override { return left_.Get(frame) && right_.Get(frame); }

private:
    Operand<bool> left_;
    Operand<bool> right_;
};

class OrNode final : public TypedNode<bool> {
public:
    OrNode(std::size_t position, NodeOf<bool> left, NodeOf<bool> right)
        : TypedNode<bool>(ExprType::Bool(), position), left_(std::move(left)), right_(std::move(right)) {}
    // The right operand is skipped once the left is true, together with its errors and effects.
    bool Eval(const Frame& frame) const override { return left_.Get(frame) || right_.Get(frame); }

private:
    Operand<bool> left_;
    Operand<bool> right_;
};

template <typename T>
class ConditionalNode final : public TypedNode<T> {
public:
    ConditionalNode(ExprType type, std::size_t position, NodeOf<bool> condition, NodeOf<T> whenTrue,
                    NodeOf<T> whenFalse)
        : TypedNode<T>(type, position),
          condition_(std::move(condition)),
          whenTrue_(std::move(whenTrue)),
          whenFalse_(std::move(whenFalse)) {}
    T Eval(const Frame& frame) const override {
        // Evaluates the chosen branch alone, so an error in the other one does not surface. Both
        // branches already have type T; a conversion has to be a node inside the branch.
        return condition_.Get(frame) ? whenTrue_.Get(frame) : whenFalse_.Get(frame);
    }

private:
    Operand<bool> condition_;
    Operand<T> whenTrue_;
    Operand<T> whenFalse_;
};

// Objects are equal when they are the same object (or both null).
class SameObjectNode final : public TypedNode<bool> {
public:
    SameObjectNode(std::size_t position, bool equal, NodeOf<ObjectValue> left, NodeOf<ObjectValue> right)
        : TypedNode<bool>(ExprType::Bool(), position),
          equal_(equal),
          left_(std::move(left)),
          right_(std::move(right)) {}
    bool Eval(const Frame& frame) const override {
        // With equal_ false the result is turned round: two nulls compare equal, so "not equal"
        // gives false. Both temporaries, with their owners, live until the comparison is done, so
        // an object made by one side cannot be freed and its address reused by the other.
        return (left_->Eval(frame).object == right_->Eval(frame).object) == equal_;
    }

private:
    bool equal_;
    NodeOf<ObjectValue> left_;
    NodeOf<ObjectValue> right_;
};

// Has the static Apply that BinaryNode expects of an Op, here with strings on both sides and as
// the result.
struct ConcatOp {
    static std::string Apply(const std::string& left, const std::string& right) { return left + right; }
};

}  // namespace tobrins::platform::expr::detail
