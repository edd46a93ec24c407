#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/CompiledExpression.h"
#include "platform/expr/Environment.h"
#include "platform/expr/ExprType.h"

namespace tobrins::platform::expr {

// The untyped core of Compile (Compile.h): parses `text`, binds it against the parameters and
// the environment and converts it to `result`. Throws CompileError.
class Compiler {
public:
    static std::shared_ptr<const CompiledExpression> Compile(std::string_view text,
                                                             const std::vector<std::string>& parameterNames,
                                                             const std::vector<ExprType>& parameterTypes,
                                                             const ExprType& result,
                                                             const Environment& environment);
};

}  // namespace tobrins::platform::expr
