#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::events {

// The one arithmetic of an event reward's magic-level bonus, shared by what the views announce
// and what the claim pays: the base times the event bonus (a fraction, taken to four decimals),
// rounded up whenever a remainder is left.
struct EventBonusAmount {
    static platform::numeric::BigInteger BonusOf(const platform::numeric::BigInteger& base, float eventBonus);
};

}  // namespace tobrins::events
