#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/expr/Callable.h"
#include "platform/expr/detail/TypedCallable.h"

namespace tobrins::platform::expr {

// A named set of static functions. Formulas call them by type name ("Ext.Scale(x, 2)"); once the
// type is added to an Environment, also as methods on a value whose type is that of the first
// parameter ("x.Scale(2)"), the value becoming the first argument. Functions of one name are
// overloads, chosen by the argument types.
class ReferencedType {
public:
    explicit ReferencedType(std::string name) : name_(std::move(name)) {}

    // `function`: a function pointer or lambda (see detail/TypedCallable.h for the types).
    template <typename F>
    ReferencedType& Function(std::string name, F function) {
        return Add(detail::MakeCallable(std::move(name), std::move(function)));
    }

    // A function that depends on its arguments only, so calls with constant arguments may be
    // computed when the formula compiles.
    template <typename F>
    ReferencedType& PureFunction(std::string name, F function) {
        return Add(detail::MakeCallable(std::move(name), std::move(function), true));
    }

    // Replaces a function of the same name and parameter types.
    ReferencedType& Add(std::shared_ptr<const Callable> function);

    const std::string& Name() const { return name_; }
    std::vector<const Callable*> Find(std::string_view name) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<const Callable>> functions_;
};

}  // namespace tobrins::platform::expr
