/*
 * Implements the reward formula interface over a shared engine; the two parsers differ in the
 * result type of the callable they return.
 */
#pragma once

#include "balance/IUniversalRewardFormulaInfo.h"

namespace tobrins::balance {

class FormulaEngine;

class UniversalRewardFormulaInfo final : public IUniversalRewardFormulaInfo {
public:
    explicit UniversalRewardFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override;
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override;

private:
    // Not owned; it must outlive this object.
    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
