/*
 * Turns formula text into a shared, immutable typed tree in a fixed sequence: check the parameter
 * lists, parse, bind names and types, check the result type, convert the root. The checks made
 * here throw CompileError at position 0, since they concern the whole call or formula rather than
 * one place in the text.
 */
#include "platform/expr/Compiler.h"

#include <utility>

#include "platform/expr/Binder.h"
#include "platform/expr/CompileError.h"
#include "platform/expr/Conversions.h"
#include "platform/expr/Parser.h"

namespace tobrins::platform::expr {

std::shared_ptr<const CompiledExpression> Compiler::Compile(std::string_view text,
                                                            const std::vector<std::string>& parameterNames,
                                                            const std::vector<ExprType>& parameterTypes,
                                                            const ExprType& result,
                                                            const Environment& environment) {
    if (parameterNames.size() != parameterTypes.size()) {
        throw CompileError(0, std::to_string(parameterNames.size()) + " parameter names for " +
                                  std::to_string(parameterTypes.size()) + " inputs");
    }
    for (std::size_t i = 0; i < parameterNames.size(); ++i) {
        if (parameterNames[i].empty()) {
            throw CompileError(0, "parameter " + std::to_string(i + 1) + " has no name");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (parameterNames[j] == parameterNames[i]) {
                throw CompileError(0, "the parameter name '" + parameterNames[i] + "' is given twice");
            }
        }
    }

    const std::unique_ptr<SyntaxNode> syntax = Parser::Parse(text);
    std::unique_ptr<Node> root = Binder(text, parameterNames, parameterTypes, environment).Bind(*syntax);
    // Copied before Apply replaces the root, so an int formula compiled for a double result still
    // reports int as its FormulaType().
    const ExprType type = root->Type();
    if (!Conversions::IsResult(type, result)) {
        // A double formula with an int result fails IsResult but passes IsExplicit, so the message
        // hints at a cast.
        const bool castWouldDo = Conversions::IsExplicit(type, result);
        throw CompileError(0, "the formula gives " + type.Name() + ", which does not convert to " +
                                  result.Name() + (castWouldDo ? " without a cast" : ""));
    }
    // Function casts the root to the TypedNode of its result's carrier, so the root must have the
    // type `result` from here on.
    root = Conversions::Apply(std::move(root), result);
    return std::make_shared<const CompiledExpression>(std::string(text), type, std::move(root));
}

}  // namespace tobrins::platform::expr
