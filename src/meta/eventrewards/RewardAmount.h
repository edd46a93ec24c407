#pragma once

#include <cstddef>
#include <string>
#include <tuple>

#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::eventrewards {

// What one event reward line pays: the line's own amount and what the magic level adds to it.
class RewardAmount {
public:
    RewardAmount() = default;
    RewardAmount(platform::numeric::BigInteger total, platform::numeric::BigInteger base,
                 platform::numeric::BigInteger bonus)
        : totalAmount_(std::move(total)), baseAmount_(std::move(base)), bonusAmount_(std::move(bonus)) {}

    const platform::numeric::BigInteger& TotalAmount() const { return totalAmount_; }
    const platform::numeric::BigInteger& BaseAmount() const { return baseAmount_; }
    const platform::numeric::BigInteger& BonusAmount() const { return bonusAmount_; }

    // total, base, bonus
    std::tuple<platform::numeric::BigInteger, platform::numeric::BigInteger, platform::numeric::BigInteger>
    Deconstruct() const {
        return {totalAmount_, baseAmount_, bonusAmount_};
    }

    friend bool operator==(const RewardAmount&, const RewardAmount&) = default;
    std::size_t Hash() const;
    // "RewardAmount { TotalAmount = 17, BaseAmount = 15, BonusAmount = 2 }"
    std::string ToString() const;

private:
    platform::numeric::BigInteger totalAmount_;
    platform::numeric::BigInteger baseAmount_;
    platform::numeric::BigInteger bonusAmount_;
};

}  // namespace tobrins::meta::eventrewards
