#pragma once

#include <string>

#include "balance/IRewardFromRockFillFormulaInfo.h"

namespace tobrins::balance {

// The live event's rock rewards: the crowns of crowns in rock and of random drops, besides the
// main game's rock formulas.
class IEventRewardFromRockFormulaInfo : public IRewardFromRockFillFormulaInfo {
public:
    virtual AmountFunction ParseCrownInRockFormula(const std::string& formula) const = 0;
    virtual AmountFunction ParseRandomDropCrownFormula(const std::string& formula) const = 0;
};

}  // namespace tobrins::balance
