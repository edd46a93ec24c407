#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/Callable.h"
#include "platform/expr/Environment.h"
#include "platform/expr/ExprType.h"
#include "platform/expr/Node.h"
#include "platform/expr/SyntaxNode.h"

namespace tobrins::platform::expr {

// Turns a parsed expression into typed nodes: resolves every name once (parameters first,
// then variables, then types), picks overloads, inserts conversions and computes constant
// parts. Throws CompileError.
class Binder {
public:
    Binder(std::string_view text, const std::vector<std::string>& parameterNames,
           const std::vector<ExprType>& parameterTypes, const Environment& environment);

    std::unique_ptr<Node> Bind(const SyntaxNode& node) const;

private:
    std::unique_ptr<Node> Literal(const SyntaxNode& node) const;
    std::unique_ptr<Node> Name(const SyntaxNode& node) const;
    std::unique_ptr<Node> Member(const SyntaxNode& node) const;
    std::unique_ptr<Node> Call(const SyntaxNode& node) const;
    std::unique_ptr<Node> Unary(const SyntaxNode& node) const;
    std::unique_ptr<Node> Binary(const SyntaxNode& node) const;
    std::unique_ptr<Node> Conditional(const SyntaxNode& node) const;
    std::unique_ptr<Node> Cast(const SyntaxNode& node) const;

    // A name that is neither a parameter nor a variable and names a referenced type (or Math).
    const ReferencedType* StaticType(const SyntaxNode& node) const;
    bool IsValueName(std::string_view name) const;

    std::unique_ptr<Node> Invoke(const std::vector<const Callable*>& candidates, const std::string& display,
                                 std::vector<std::unique_ptr<Node>> arguments, std::size_t position) const;

    std::string Source(const SyntaxNode& node) const;

    std::string_view text_;
    const std::vector<std::string>& parameterNames_;
    const std::vector<ExprType>& parameterTypes_;
    const Environment& environment_;
};

}  // namespace tobrins::platform::expr
