/*
 * Works out how many cones a drop gives by running the formula text of the player's active line
 * through the formula engine. GetCones gathers the line, its config and the premium modifier,
 * compiles the text with ParseConesAmountFormula, calls the result and turns the float into a safe
 * whole count. Config and player data come through the stored functions on each call, so nothing
 * is cached between drops.
 */
#include "balance/ConesFormulaInfo.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "balance/IFormulaEngine.h"
#include "config/ConesConfig.h"
#include "platform/log/Logger.h"
#include "userdata/ConesUserData.h"

namespace tobrins::balance {

ConesFormulaInfo::ConesFormulaInfo(const IFormulaEngine& engine,
                                   std::function<const config::ConesConfig&()> conesConfig,
                                   std::function<const PremiumConfigs&()> premiumConfigs,
                                   std::function<const userdata::ConesUserData&()> conesData)
    : engine_(engine),
      conesConfig_(std::move(conesConfig)),
      premiumConfigs_(std::move(premiumConfigs)),
      conesData_(std::move(conesData)) {}

ConesFormulaInfo::ConesFunction ConesFormulaInfo::ParseConesAmountFormula(const std::string& formula) const {
    // The names bind to the arguments by position, so their order must match both the signature
    // and the call in GetCones.
    return engine_.ParseAsDelegate<float(std::int32_t, std::int32_t, float, std::int32_t)>(
        formula, {"workerLevel", "entityLevel", "conesPremiumMultiplier", "conesTimerInterval"});
}

std::int32_t ConesFormulaInfo::GetCones(std::int32_t workerLevel, std::int32_t entityLevel,
                                        std::int32_t interval) const {
    const userdata::ConesUserData& cones = conesData_();
    if (!cones.HasActiveLine()) {
        return 0;
    }
    const std::string& lineId = cones.Line().Line;
    const config::ConesConfig& config = conesConfig_();
    const auto line = config.Lines.find(lineId);
    if (line == config.Lines.end()) {
        return 0;
    }
    // The premium's cones modifier as it stands (not plus one), only for a line that applies it.
    float premiumMultiplier = 0.0f;
    // Without an applicable, active and configured premium the formula still runs and sees a
    // multiplier of 0.
    if (config.IsLogicWithPremium(lineId) && cones.Line().IsPremiumActive()) {
        const PremiumConfigs& premiums = premiumConfigs_();
        if (const auto premium = premiums.find(line->second.PremiumConfigId); premium != premiums.end()) {
            premiumMultiplier = premium->second.ConesModifier;
        }
    }
    float amount = 0.0f;
    // Covers compiling as well as evaluating, so a bad formula costs one drop and does not throw
    // into the caller.
    try {
        amount = ParseConesAmountFormula(line->second.FormulaForConesIssue)(workerLevel, entityLevel,
                                                                            premiumMultiplier, interval);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Cones> The cones formula of line {} failed: {}", lineId, error.what());
        return 0;
    }
    const float rounded = std::ceil(amount);
    // Written as a negated comparison so that NaN also ends here; a plain "rounded <= 0" would let
    // it through to the cast.
    if (!(rounded > 0.0f)) {
        return 0;
    }
    // The int32 maximum becomes 2147483648 as a float, so >= catches every value whose cast would
    // be undefined.
    if (rounded >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace tobrins::balance
