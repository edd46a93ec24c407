/*
 * Declares one parse operation for each kind of mystery barrel formula, each turning a config text
 * into a typed function that the caller evaluates later with its own numbers. Inputs bind by
 * position, and the order differs between interfaces: the reward weight takes historyLength before
 * givenCount, while IHistoryWeightFormulaInfo takes givenCount first. The operations are not
 * const, so an implementation may change its own state while parsing.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the mystery barrel's formulas: which kind of barrel comes, what it holds and how much.
class IMysteryBarrelFormulaInfo {
public:
    using BigInteger = platform::numeric::BigInteger;
    using WorkerCountFunction =
        std::function<BigInteger(float minLevelOfFieldWorker, float levelOfPaidWorker)>;
    using EmergencyChanceFunction = std::function<float(float workerLevelDelta)>;
    using BarrelChanceFunction = std::function<float(float fourHourCount, float oneHourCount)>;
    using AmountFunction = std::function<BigInteger()>;
    using RewardWeightFunction =
        std::function<float(float historyLength, float givenCount, float workerDelta)>;
    using CoefficientFunction = std::function<float()>;

    virtual ~IMysteryBarrelFormulaInfo() = default;

    // Parameters "minLevelOfFieldWorker", "levelOfPaidWorker". Compiled on every call.
    virtual WorkerCountFunction ParseWorkerCountFormula(const std::string& formula) = 0;
    // Parameter "workerLevelDelta".
    virtual EmergencyChanceFunction ParseIsEmergencyBarrelFormula(const std::string& formula) = 0;
    // Parameters "fourHourCount", "oneHourCount".
    virtual BarrelChanceFunction ParseIsAdsBarrelFormula(const std::string& formula) = 0;
    // Same inputs in the same order as the ads formula. Both are floats, so swapped arguments
    // would still compile and give a wrong chance.
    virtual BarrelChanceFunction ParseIsRegularBarrelFormula(const std::string& formula) = 0;
    virtual AmountFunction ParseTrashRewardCoinsFormula(const std::string& formula) = 0;
    // Parameters "historyLength", "givenCount", "workerDelta".
    virtual RewardWeightFunction ParseRewardWeightFormula(const std::string& formula) = 0;
    // Takes no parameters, so the text can use only what the formula environment itself offers.
    virtual CoefficientFunction ParseCoefficient(const std::string& formula) = 0;

protected:
    IMysteryBarrelFormulaInfo() = default;
    IMysteryBarrelFormulaInfo(const IMysteryBarrelFormulaInfo&) = default;
    IMysteryBarrelFormulaInfo& operator=(const IMysteryBarrelFormulaInfo&) = default;
};

}  // namespace tobrins::balance
