#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/expr/Compiler.h"
#include "platform/expr/Environment.h"
#include "platform/expr/Function.h"
#include "platform/expr/detail/CppTypes.h"
#include "platform/expr/detail/KindTraits.h"

namespace tobrins::platform::expr {

namespace detail {

template <typename T>
constexpr bool IsSignatureType =
    IsPlainValue<std::remove_cvref_t<T>> && !std::is_volatile_v<std::remove_reference_t<T>>;

}  // namespace detail

// Compiles `text` into a function of the signature R(Args...); the i-th of `parameterNames`
// names the i-th input. Inputs and result are bool, std::int32_t, std::int64_t, float, double,
// numeric::BigInteger or std::string (inputs also as const references). The formula's value
// converts to R as Conversions allows. Throws CompileError.
//
//     auto fill = Compile<float(double, float, float)>(
//         "1.0/fillTime * (1 + cardBonus) * (1 + zoneBonus)", {"fillTime", "cardBonus", "zoneBonus"}, env);
//     float rate = fill(20.0, 0.5f, 0.0f);
template <typename Signature>
Function<Signature> Compile(std::string_view text, const std::vector<std::string>& parameterNames,
                            const Environment& environment);

template <typename Signature>
struct CompileSignature;

template <typename R, typename... Args>
struct CompileSignature<R(Args...)> {
    static_assert(detail::IsSignatureType<R> && !std::is_reference_v<R>,
                  "a formula gives bool, int32, int64, float, double, BigInteger or string");
    static_assert((detail::IsSignatureType<Args> && ...),
                  "formula inputs are bool, int32, int64, float, double, BigInteger or string");

    static Function<R(Args...)> Run(std::string_view text, const std::vector<std::string>& parameterNames,
                                    const Environment& environment) {
        const std::vector<ExprType> types{detail::ExprTypeOf<Args>()...};
        return Function<R(Args...)>(
            Compiler::Compile(text, parameterNames, types, detail::ExprTypeOf<R>(), environment));
    }
};

template <typename Signature>
Function<Signature> Compile(std::string_view text, const std::vector<std::string>& parameterNames,
                            const Environment& environment) {
    return CompileSignature<Signature>::Run(text, parameterNames, environment);
}

}  // namespace tobrins::platform::expr
