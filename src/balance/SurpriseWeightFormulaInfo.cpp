/*
 * Compiles a weight text into a callable with nine inputs by passing the engine a signature and
 * its parameter names.
 */
#include "balance/SurpriseWeightFormulaInfo.h"

#include <cstdint>

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

meta::surprise::SurpriseService::WeightFunction SurpriseWeightFormulaInfo::ParseWeightFormula(
    const std::string& formula) const {
    // Five integers come first, then four floats; the names below keep that order, so reorder both
    // lists together.
    return engine_.ParseAsDelegate<float(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                         float, float, float, float)>(
        formula,
        {"gemsPoints", "runesPoints", "paymentPoints", "magicPoints", "totalPoints", "rewardHistoryLength",
         "rewardHistoryCount", "openingHistoryLength", "openingHistoryCount"});
}

}  // namespace tobrins::balance
