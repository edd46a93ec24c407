/*
 * Finds a callable's result and argument types at compile time: a class type goes through its call
 * operator, and the member forms are reduced to the plain function pointer form, which defines
 * both aliases.
 */
#pragma once

#include <tuple>

namespace tobrins::platform::expr::detail {

// The signature of a function pointer, a lambda or another callable with one call operator.
template <typename F>
struct FunctionTraits : FunctionTraits<decltype(&F::operator())> {};

// Arguments keep their const and references; CarrierOf strips them later.
template <typename R, typename... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<A...>;
};
// noexcept is part of a function's type, so it needs a form of its own.
template <typename R, typename... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FunctionTraits<R (C::*)(A...)> : FunctionTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

}  // namespace tobrins::platform::expr::detail
