/*
 * Shortens large amounts by cutting their decimal text instead of dividing, so both overloads
 * share one path. Negative amounts fall below the threshold and are written in full, so no sign
 * reaches Shorten.
 */
#include "common/IntegersFormatter.h"

#include <array>
#include <cstddef>

namespace tobrins::common {

namespace {

constexpr std::size_t kSuffixCount = 100;
constexpr std::int32_t kShortFrom = 100000;

// The index is the power of 1000, so 5 is AA, 31 is BA and 99 is DQ.
const std::array<std::string, kSuffixCount>& Suffixes() {
    static const std::array<std::string, kSuffixCount> suffixes = [] {
        std::array<std::string, kSuffixCount> table{"", "K", "M", "B", "T"};
        std::size_t next = 5;
        for (char first = 'A'; first <= 'Z' && next < kSuffixCount; ++first) {
            for (char second = 'A'; second <= 'Z' && next < kSuffixCount; ++second) {
                table[next++] = std::string{first, second};
            }
        }
        return table;
    }();
    return suffixes;
}

// The decimal text of an amount of at least 100000 (six digits or more).
std::string Shorten(const std::string& digits) {
    const std::size_t length = digits.size();
    // 1234567 has lead 1 and power 2 and gives 1.23M; 123456 has lead 3 and power 1 and gives
    // 123.45K.
    std::size_t lead = length % 3 == 0 ? 3 : length % 3;
    std::size_t power = (length - lead) / 3;
    if (power >= kSuffixCount) {
        // Past the table the last suffix stays and its multiple takes the extra digits.
        power = kSuffixCount - 1;
        // 301 digits would need power 100; with 99 the lead becomes 4.
        lead = length - 3 * power;
    }
    std::string text;
    text.reserve(lead + 3 + 2);
    text.append(digits, 0, lead);
    const char first = digits[lead];
    const char second = digits[lead + 1];
    // A trailing zero is dropped, an inner one kept: 1050000 gives 1.05M, 1500000 gives 1.5M and
    // 1000000 gives 1M.
    if (second != '0') {
        text += '.';
        text += first;
        text += second;
    } else if (first != '0') {
        text += '.';
        text += first;
    }
    text += Suffixes()[power];
    return text;
}

}  // namespace

std::string IntegersFormatter::ToString(const platform::numeric::BigInteger& amount) {
    std::string digits = amount.ToString();
    return amount < kShortFrom ? digits : Shorten(digits);
}

std::string IntegersFormatter::ToString(std::int32_t value) {
    std::string digits = std::to_string(value);
    return value < kShortFrom ? digits : Shorten(digits);
}

}  // namespace tobrins::common
