/*
 * Declares the crown reward formula parser, which keeps only a reference to the formula engine and
 * so must not outlive it.
 */
#pragma once

#include "balance/IEventCrownRewardFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

class EventCrownRewardFormulaInfo final : public IEventCrownRewardFormulaInfo {
public:
    explicit EventCrownRewardFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    AmountFunction ParseAmountFormula(const std::string& formula) const override;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
