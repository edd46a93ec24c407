/*
 * Turns prize chance formulas, given as text, into callables that take both counts as floats and
 * return a float, so parsing is separate from evaluation.
 */
#pragma once

#include <functional>
#include <string>

namespace tobrins::balance {

// Compiles the storage mini-game's prize chances.
class IStorageMiniGameFormulaInfo {
public:
    using ChanceFunction = std::function<float(float givenCount, float historyLength)>;

    virtual ~IStorageMiniGameFormulaInfo() = default;

    // Parameters "givenCount", "historyLength".
    virtual ChanceFunction ParseUltimatePrizeDropChance(const std::string& formula) const = 0;
    virtual ChanceFunction ParseDropChance(const std::string& formula) const = 0;

protected:
    // Protected like the copy operations below, so only derived classes can construct or copy this
    // base.
    IStorageMiniGameFormulaInfo() = default;
    IStorageMiniGameFormulaInfo(const IStorageMiniGameFormulaInfo&) = default;
    IStorageMiniGameFormulaInfo& operator=(const IStorageMiniGameFormulaInfo&) = default;
};

}  // namespace tobrins::balance
