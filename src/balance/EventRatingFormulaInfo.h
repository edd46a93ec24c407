/*
 * Parses event rating formulas through an engine held by reference, so the engine must outlive
 * this object and its parsing calls.
 */
#pragma once

#include "balance/IEventRatingFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

class EventRatingFormulaInfo final : public IEventRatingFormulaInfo {
public:
    explicit EventRatingFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    RatingFunction ParseRatingFormula(const std::string& formula) const override;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
