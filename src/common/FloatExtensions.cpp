#include "common/FloatExtensions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "common/BigIntExtensions.h"

namespace tobrins::common {

namespace {

// |value| * 100 rounded half away from zero, from the value's first seven significant digits
// (what a single-precision number can be trusted with), so that 0.125 gives 13 and 1.005 gives
// 101 as they read, not as their binary values would round.
std::uint64_t HundredthsOf(float value) {
    const std::string scientific = fmt::format("{:.6e}", std::fabs(static_cast<double>(value)));
    // "d.dddddde+XX"
    std::uint64_t digits = 0;
    for (const char c : scientific.substr(0, 8)) {
        if (c != '.') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    const int exponent = std::atoi(scientific.c_str() + 9);
    // value * 100 = digits * 10^(exponent - 4)
    const int shift = exponent - 4;
    if (shift >= 0) {
        std::uint64_t result = digits;
        for (int i = 0; i < shift; ++i) {
            result *= 10;
        }
        return result;
    }
    if (-shift > 18) {
        return 0;
    }
    std::uint64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) {
        divisor *= 10;
    }
    std::uint64_t result = digits / divisor;
    if ((digits % divisor) * 2 >= divisor) {
        ++result;
    }
    return result;
}

}  // namespace

std::string FloatExtensions::ToReadable(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value >= 1000.0f) {
        return BigIntExtensions::ToReadable(
            platform::numeric::BigInteger::FromDouble(std::trunc(static_cast<double>(value))));
    }
    const std::uint64_t hundredths = HundredthsOf(value);
    std::string text = value < 0.0f && hundredths != 0 ? "-" : "";
    text += std::to_string(hundredths / 100);
    const auto fraction = static_cast<unsigned>(hundredths % 100);
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

std::int32_t FloatExtensions::ToPercent(float value) {
    const float scaled = value * 100.0f;
    if (std::isnan(scaled)) {
        return 0;
    }
    // The default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(scaled));
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace tobrins::common
