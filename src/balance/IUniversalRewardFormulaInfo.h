#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the amounts of rewards (resource values) and the levels of rewarded tobrins; neither
// kind has parameters.
class IUniversalRewardFormulaInfo {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~IUniversalRewardFormulaInfo() = default;

    virtual std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const = 0;
    virtual std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const = 0;

protected:
    IUniversalRewardFormulaInfo() = default;
    IUniversalRewardFormulaInfo(const IUniversalRewardFormulaInfo&) = default;
    IUniversalRewardFormulaInfo& operator=(const IUniversalRewardFormulaInfo&) = default;
};

}  // namespace tobrins::balance
