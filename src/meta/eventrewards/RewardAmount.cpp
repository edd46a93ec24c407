/*
 * Hashes a reward amount and writes it as text, both from the total, the base and the bonus in
 * that order.
 */
#include "meta/eventrewards/RewardAmount.h"

namespace tobrins::meta::eventrewards {

std::size_t RewardAmount::Hash() const {
    std::size_t seed = totalAmount_.Hash();
    // Pointers, since an initializer list of values would copy both numbers.
    for (const platform::numeric::BigInteger* part : {&baseAmount_, &bonusAmount_}) {
        seed ^= part->Hash() + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

std::string RewardAmount::ToString() const {
    return "RewardAmount { TotalAmount = " + totalAmount_.ToString() +
           ", BaseAmount = " + baseAmount_.ToString() + ", BonusAmount = " + bonusAmount_.ToString() + " }";
}

}  // namespace tobrins::meta::eventrewards
