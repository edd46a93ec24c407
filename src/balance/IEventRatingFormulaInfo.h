#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles a live event's rating formula: the rating earned by the minutes played.
class IEventRatingFormulaInfo {
public:
    using RatingFunction = std::function<platform::numeric::BigInteger(double minutes)>;

    virtual ~IEventRatingFormulaInfo() = default;

    // Parameter "minutes".
    virtual RatingFunction ParseRatingFormula(const std::string& formula) const = 0;

protected:
    IEventRatingFormulaInfo() = default;
    IEventRatingFormulaInfo(const IEventRatingFormulaInfo&) = default;
    IEventRatingFormulaInfo& operator=(const IEventRatingFormulaInfo&) = default;
};

}  // namespace tobrins::balance
