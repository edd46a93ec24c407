/*
 * Parses scrolls formulas through a formula engine that is held by reference, so the engine must
 * outlive this object.
 */
#pragma once

#include "balance/IRandomScrollsFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

class RandomScrollsFormulaInfo final : public IRandomScrollsFormulaInfo {
public:
    explicit RandomScrollsFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    ScrollsFunction ParseRandomScrollsFormula(const std::string& formula) const override;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
