/*
 * Declares how a crown formula text becomes a function without inputs that yields a BigInteger; a
 * caller can keep that function and evaluate it repeatedly.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the crowns of a live event's chest.
class IEventChestFormulaInfo {
public:
    using AmountFunction = std::function<platform::numeric::BigInteger()>;

    virtual ~IEventChestFormulaInfo() = default;

    virtual AmountFunction ParseCrownFormula(const std::string& formula) const = 0;

protected:
    // Protected, so outside code cannot copy or assign through the base and slice an
    // implementation.
    IEventChestFormulaInfo() = default;
    IEventChestFormulaInfo(const IEventChestFormulaInfo&) = default;
    IEventChestFormulaInfo& operator=(const IEventChestFormulaInfo&) = default;
};

}  // namespace tobrins::balance
