#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/expr/ExprType.h"
#include "platform/expr/Node.h"

namespace tobrins::platform::expr {

// The typed tree of one compiled text; immutable, shared by the copies of its Function.
class CompiledExpression {
public:
    CompiledExpression(std::string text, ExprType formulaType, std::unique_ptr<Node> root)
        : text_(std::move(text)), formulaType_(formulaType), root_(std::move(root)) {}

    const std::string& Text() const { return text_; }
    // The type of the formula's own value, before it was converted to the requested result.
    const ExprType& FormulaType() const { return formulaType_; }
    const Node& Root() const { return *root_; }

private:
    std::string text_;
    ExprType formulaType_;
    std::unique_ptr<Node> root_;
};

}  // namespace tobrins::platform::expr
