#pragma once

#include <string_view>
#include <utility>

#include "platform/numeric/BigInteger.h"

namespace tobrins::promotions {

// A whole-number range written in configs as "n" or "a-b"; an empty text is [0, 0]. Text that
// does not fit is logged and gives [0, 0].
class PromotionRange {
public:
    using BigInteger = platform::numeric::BigInteger;

    PromotionRange() = default;
    PromotionRange(BigInteger min, BigInteger max) : min_(std::move(min)), max_(std::move(max)) {}

    static PromotionRange CreateRange(std::string_view text);

    // With a minimum of 0 a value of 0 or below counts as 0.
    bool InRange(const BigInteger& value) const;

    const BigInteger& Min() const { return min_; }
    const BigInteger& Max() const { return max_; }

    friend bool operator==(const PromotionRange&, const PromotionRange&) = default;

private:
    BigInteger min_;
    BigInteger max_;
};

}  // namespace tobrins::promotions
