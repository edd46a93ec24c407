#pragma once

#include <string>

#include "meta/surprise/SurpriseService.h"

namespace tobrins::balance {

class IFormulaEngine;

// Compiles the weight formulas of the surprise's boxes.
class SurpriseWeightFormulaInfo {
public:
    explicit SurpriseWeightFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    // Parameters "gemsPoints", "runesPoints", "paymentPoints", "magicPoints", "totalPoints" (32-bit
    // integers), then "rewardHistoryLength", "rewardHistoryCount", "openingHistoryLength",
    // "openingHistoryCount"; throws FormulaException for a text that does not compile.
    meta::surprise::SurpriseService::WeightFunction ParseWeightFormula(const std::string& formula) const;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
