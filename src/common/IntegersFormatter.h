#pragma once

#include <cstdint>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::common {

// The short text of an amount: whole numbers below 100000, then the leading group of digits with
// up to two cut (never rounded) decimals and a suffix for the power of 1000: K, M, B, T, then
// AA, AB, ... up to DQ (1000^99). Amounts beyond that keep DQ and show more leading digits.
struct IntegersFormatter {
    static std::string ToString(const platform::numeric::BigInteger& amount);
    static std::string ToString(std::int32_t value);
};

}  // namespace tobrins::common
