#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the amounts of live-event reward lines (crowns, keys and the rest).
class IEventCrownRewardFormulaInfo {
public:
    using AmountFunction = std::function<platform::numeric::BigInteger()>;

    virtual ~IEventCrownRewardFormulaInfo() = default;

    virtual AmountFunction ParseAmountFormula(const std::string& formula) const = 0;

protected:
    IEventCrownRewardFormulaInfo() = default;
    IEventCrownRewardFormulaInfo(const IEventCrownRewardFormulaInfo&) = default;
    IEventCrownRewardFormulaInfo& operator=(const IEventCrownRewardFormulaInfo&) = default;
};

}  // namespace tobrins::balance
