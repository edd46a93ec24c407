/*
 * Works out the bonus part of a reward, without the base itself.
 */
#include "events/EventBonusAmount.h"

#include "common/BigIntExtensions.h"

namespace tobrins::events {

platform::numeric::BigInteger EventBonusAmount::BonusOf(const platform::numeric::BigInteger& base,
                                                        float eventBonus) {
    // Written as a negated comparison so that NaN, like zero and negative bonuses, gives 0.
    if (!(eventBonus > 0.0f)) {
        return platform::numeric::BigInteger(0);
    }
    return ::tobrins::common::BigIntExtensions::MultiplyBonus(base, static_cast<double>(eventBonus));
}

}  // namespace tobrins::events
