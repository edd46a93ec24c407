#pragma once

#include <cstddef>

#include "platform/expr/ExprType.h"

namespace tobrins::platform::expr {

// The inputs of one call of a compiled function: a pointer to each argument, by position.
struct Frame {
    const void* const* arguments = nullptr;
};

// One node of a compiled expression. Its type is fixed when it is built; TypedNode<T> (T the
// C++ type of that kind, detail/KindTraits.h) evaluates it.
class Node {
public:
    Node(ExprType type, std::size_t position) : type_(type), position_(position) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const ExprType& Type() const { return type_; }
    // Where in the text the node starts (its operator for operations), for compile errors.
    std::size_t Position() const { return position_; }

    // A literal or a frozen value: the same result on every call, and no failure.
    virtual bool IsConstant() const { return false; }

private:
    ExprType type_;
    std::size_t position_;
};

template <typename T>
class TypedNode : public Node {
public:
    using Node::Node;
    virtual T Eval(const Frame& frame) const = 0;
};

}  // namespace tobrins::platform::expr
