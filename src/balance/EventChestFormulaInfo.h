/*
 * Declares the chest crown formula parser, a thin layer over a formula engine that it only
 * references, so the engine must outlive it.
 */
#pragma once

#include "balance/IEventChestFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

// Exists in live events only.
class EventChestFormulaInfo final : public IEventChestFormulaInfo {
public:
    explicit EventChestFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    AmountFunction ParseCrownFormula(const std::string& formula) const override;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
