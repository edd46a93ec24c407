/*
 * Makes a C++ function pointer or lambda callable from formulas. MakeCallable reads the signature
 * through FunctionTraits and builds a TypedCallable, which describes the parameter and result
 * types to the rest of the engine. Its Bind turns argument nodes into a CallNode, and that node
 * evaluates them into carriers, converts the carriers to the C++ parameters, calls the function
 * and converts the result back. The function object is shared between the callable and its nodes,
 * so a bound formula can outlive the callable.
 */
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/expr/Callable.h"
#include "platform/expr/EvaluationError.h"
#include "platform/expr/detail/CppTypes.h"
#include "platform/expr/detail/FunctionTraits.h"
#include "platform/expr/detail/Nodes.h"

namespace tobrins::platform::expr::detail {

// Hands an evaluated argument to the C++ parameter A.
template <typename A>
decltype(auto) ToParameter(CarrierOf<A>& value, const std::string& function) {
    using V = std::remove_cvref_t<A>;
    if constexpr (IsPlainValue<V>) {
        // Returns an rvalue reference into the tuple held by Call: a by-value string parameter can
        // take the buffer over, and a const reference stays valid during the call.
        return std::move(value);
    } else if constexpr (IsEnumValue<V>) {
        return static_cast<V>(value);
    } else {
        // The parameter is a C++ reference and cannot express null, so a null object ends in an
        // error that names the function.
        if (value.object == nullptr) {
            throw EvaluationError("null passed to '" + function + "'");
        }
        // The pointer is untyped, so it has to be the address of the V part itself. That is why
        // ObjectMemberNode walks a derived object up to its declared class first.
        return *static_cast<const V*>(value.object);
    }
}

template <typename R>
CarrierOf<R> FromResult(R&& result) {
    using V = std::remove_cvref_t<R>;
    if constexpr (IsEnumValue<V>) {
        return static_cast<std::int64_t>(result);
    } else {
        // A result returned by value is moved; one returned by reference is copied, so the carrier
        // does not depend on the function's own storage.
        return std::forward<R>(result);
    }
}

template <typename F, typename R, typename... A>
class CallNode final : public TypedNode<CarrierOf<R>> {
public:
    CallNode(ExprType type, std::size_t position, std::shared_ptr<const F> function, std::string name,
             std::vector<std::unique_ptr<Node>> arguments)
        : TypedNode<CarrierOf<R>>(type, position), function_(std::move(function)), name_(std::move(name)) {
        // Expects one node per parameter, in order and already converted to the parameter's
        // carrier type; neither the count nor the types are checked here.
        Take(std::move(arguments), std::index_sequence_for<A...>{});
    }

    CarrierOf<R> Eval(const Frame& frame) const override {
        return Call(frame, std::index_sequence_for<A...>{});
    }

private:
    template <std::size_t... I>
    void Take(std::vector<std::unique_ptr<Node>> arguments, std::index_sequence<I...>) {
        ((std::get<I>(arguments_) = Typed<CarrierOf<A>>(std::move(arguments[I]))), ...);
    }

    // The braces around the tuple's initializers fix the order from left to right, which a plain
    // argument list would not. For f(a, b), a is fully evaluated before b starts.
    template <std::size_t... I>
    CarrierOf<R> Call(const Frame& frame, std::index_sequence<I...>) const {
        // Evaluated into locals first so that objects a getter made live through the call.
        std::tuple<CarrierOf<A>...> values{std::get<I>(arguments_)->Eval(frame)...};
        (void)values;
        // Null objects are refused here, after all arguments have been evaluated, so their effects
        // have already happened.
        return FromResult<R>((*function_)(ToParameter<A>(std::get<I>(values), name_)...));
    }

    std::shared_ptr<const F> function_;
    std::string name_;
    std::tuple<NodeOf<CarrierOf<A>>...> arguments_;
};

template <typename F, typename R, typename... A>
class TypedCallable final : public Callable {
public:
    // The parameter and result types come from the C++ signature through ExprTypeOf, which rejects
    // a type formulas cannot carry at compile time.
    TypedCallable(std::string name, F function, bool pure)
        : Callable(std::move(name), {ExprTypeOf<A>()...}, ExprTypeOf<R>(), pure),
          function_(std::make_shared<const F>(std::move(function))) {}

    // Makes a new node per call site; the nodes share function_, so state captured by reference or
    // pointer is common to them.
    std::unique_ptr<Node> Bind(std::vector<std::unique_ptr<Node>> arguments,
                               std::size_t position) const override {
        return std::make_unique<CallNode<F, R, A...>>(Result(), position, function_, Name(),
                                                      std::move(arguments));
    }

private:
    std::shared_ptr<const F> function_;
};

// Unpacks the argument tuple back into a parameter pack, which TypedCallable needs and a tuple
// cannot supply directly.
template <typename F, typename Arguments>
struct CallableFor;
template <typename F, typename... A>
struct CallableFor<F, std::tuple<A...>> {
    using Type = TypedCallable<F, typename FunctionTraits<F>::Result, A...>;
};

// A callable formulas can use, from a function pointer or a lambda whose parameters and result
// are types formulas carry (see CppTypes.h); registered classes are taken as const T&.
template <typename F>
std::shared_ptr<const Callable> MakeCallable(std::string name, F function, bool pure = false) {
    using Decayed = std::decay_t<F>;
    using Traits = FunctionTraits<Decayed>;
    static_assert(!std::is_void_v<typename Traits::Result>, "a formula function must return a value");
    // An object result would need an ObjectValue with its type and owner, and FromResult builds
    // none.
    static_assert(!IsObjectValue<std::remove_cvref_t<typename Traits::Result>>,
                  "a formula function returns a plain value or an enumeration");
    using Made = typename CallableFor<Decayed, typename Traits::Arguments>::Type;
    return std::make_shared<const Made>(std::move(name), Decayed(std::move(function)), pure);
}

}  // namespace tobrins::platform::expr::detail
