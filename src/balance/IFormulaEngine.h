#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "balance/FormulaException.h"
#include "platform/expr/Compile.h"
#include "platform/expr/Environment.h"
#include "platform/expr/Function.h"

namespace tobrins::balance {

// Compiles formula texts of the configs into typed functions over named parameters and the
// game's registered variables. Compiling is expensive: callers keep what they get.
class IFormulaEngine {
public:
    virtual ~IFormulaEngine() = default;

    // Compiles `expression` into a function of the signature R(Args...); the i-th name of
    // `parameterNames` names the i-th input. Every call compiles anew. A text that does not compile
    // throws FormulaException; errors while the function later runs reach its caller unchanged.
    template <typename Signature>
    platform::expr::Function<Signature> ParseAsDelegate(
        std::string_view expression, const std::vector<std::string>& parameterNames) const {
        return Parse<Signature>(expression, &parameterNames);
    }

    // A function without inputs; the error message then shows no list of names ("null").
    template <typename Signature>
    platform::expr::Function<Signature> ParseAsDelegate(std::string_view expression) const {
        return Parse<Signature>(expression, nullptr);
    }

protected:
    IFormulaEngine() = default;
    IFormulaEngine(const IFormulaEngine&) = default;
    IFormulaEngine& operator=(const IFormulaEngine&) = default;

    // The variables, functions and types formulas compiled now see.
    virtual const platform::expr::Environment& FormulaEnvironment() const = 0;

private:
    template <typename Signature>
    platform::expr::Function<Signature> Parse(std::string_view expression,
                                              const std::vector<std::string>* parameterNames) const {
        static const std::vector<std::string> kNoNames;
        try {
            return platform::expr::Compile<Signature>(
                expression, parameterNames != nullptr ? *parameterNames : kNoNames, FormulaEnvironment());
        } catch (const std::exception& error) {
            throw FormulaException::ForCompile(expression, parameterNames, error.what());
        }
    }
};

}  // namespace tobrins::balance
