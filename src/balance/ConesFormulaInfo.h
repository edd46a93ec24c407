#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/ConesPremiumConfig.h"
#include "platform/expr/Function.h"

namespace tobrins::config {
struct ConesConfig;
}
namespace tobrins::userdata {
class ConesUserData;
}

namespace tobrins::balance {

class IFormulaEngine;

// How many cones one drop of a mining tobrin yields, by the active line's formula.
class ConesFormulaInfo {
public:
    using ConesFunction = platform::expr::Function<float(std::int32_t, std::int32_t, float, std::int32_t)>;
    using PremiumConfigs = config::ConesPremiumConfigs;

    ConesFormulaInfo(const IFormulaEngine& engine, std::function<const config::ConesConfig&()> conesConfig,
                     std::function<const PremiumConfigs&()> premiumConfigs,
                     std::function<const userdata::ConesUserData&()> conesData);

    // Cones of one drop: the line's formula rounded up to a whole number, never below 0; 0 without
    // an active line or its config. Compiles the formula on every call; a formula that does not
    // compile or fails is logged and drops nothing.
    std::int32_t GetCones(std::int32_t workerLevel, std::int32_t entityLevel, std::int32_t interval) const;

    // Inputs "workerLevel", "entityLevel", "conesPremiumMultiplier", "conesTimerInterval"; throws
    // FormulaException for a text that does not compile.
    ConesFunction ParseConesAmountFormula(const std::string& formula) const;

private:
    const IFormulaEngine& engine_;
    std::function<const config::ConesConfig&()> conesConfig_;
    std::function<const PremiumConfigs&()> premiumConfigs_;
    std::function<const userdata::ConesUserData&()> conesData_;
};

}  // namespace tobrins::balance
