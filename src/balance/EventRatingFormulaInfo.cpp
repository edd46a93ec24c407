/*
 * Compiles a rating formula into a callable whose one double argument the formula text reads as
 * "minutes".
 */
#include "balance/EventRatingFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

EventRatingFormulaInfo::RatingFunction EventRatingFormulaInfo::ParseRatingFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<platform::numeric::BigInteger(double)>(formula, {"minutes"});
}

}  // namespace tobrins::balance
