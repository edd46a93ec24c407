#pragma once

#include <cstdint>
#include <string>

namespace tobrins::common {

struct FloatExtensions {
    // Below 1000: at most two decimals, trailing zeros dropped, "." as the decimal point whatever
    // the locale, halves rounded away from zero (999.999 gives "1000"). From 1000: the whole part
    // as an amount text (1234.9 gives "1234", 150000.7 gives "150K"). "NaN", "Infinity" and
    // "-Infinity" for values that are not numbers.
    static std::string ToReadable(float value);

    // value * 100 in single precision, rounded to the nearest whole number with halves to the even
    // one (0.125 gives 12, 0.375 gives 38). Clamped to the 32-bit range; NaN gives 0.
    static std::int32_t ToPercent(float value);
};

}  // namespace tobrins::common
