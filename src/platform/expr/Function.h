#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/expr/CompiledExpression.h"
#include "platform/expr/Node.h"
#include "platform/expr/detail/CppTypes.h"

namespace tobrins::platform::expr {

template <typename Signature>
class Function;

// A compiled formula, called like a function of its signature. Cheap to copy (the copies share
// the compiled tree) and to call: no parsing and no lookup by name happen on a call. Calls may
// throw EvaluationError, or whatever a registered function throws. A default-made Function is
// empty; calling it throws std::bad_function_call.
template <typename R, typename... Args>
class Function<R(Args...)> {
    using Result = detail::CarrierOf<R>;

public:
    Function() = default;
    explicit Function(std::shared_ptr<const CompiledExpression> compiled)
        : compiled_(std::move(compiled)), root_(static_cast<const TypedNode<Result>*>(&compiled_->Root())) {}

    R operator()(Args... args) const {
        if (root_ == nullptr) {
            throw std::bad_function_call();
        }
        if constexpr (sizeof...(Args) == 0) {
            return root_->Eval(Frame{});
        } else {
            const void* const arguments[] = {static_cast<const void*>(std::addressof(args))...};
            return root_->Eval(Frame{arguments});
        }
    }

    explicit operator bool() const { return root_ != nullptr; }

    // The type of the formula's own value, before conversion to R; null for an empty Function.
    ExprType FormulaType() const { return compiled_ ? compiled_->FormulaType() : ExprType::Null(); }

    // The text it was compiled from; empty for an empty Function.
    const std::string& Text() const {
        static const std::string kNone;
        return compiled_ ? compiled_->Text() : kNone;
    }

private:
    std::shared_ptr<const CompiledExpression> compiled_;
    const TypedNode<Result>* root_ = nullptr;
};

}  // namespace tobrins::platform::expr
