#pragma once

#include <cstdint>

#include "common/ShaftType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// The elixir of a shaft's bonus level, by the formula chosen for the player's level.
class IShaftBonusLevelFormulaInfo {
public:
    virtual ~IShaftBonusLevelFormulaInfo() = default;

    // Chooses, and saves with the player's data, which elixir formula the next level uses: run
    // when the player leaves the level through the portal.
    virtual void ChooseFormulaIndexOnNextLevel() = 0;
    // The elixir of a bonus level of that shaft type at that shaft level. Compiles on every call.
    virtual platform::numeric::BigInteger ElixirRewardFormulaResult(common::ShaftType shaftType,
                                                                    std::int32_t shaftLevel) const = 0;

protected:
    IShaftBonusLevelFormulaInfo() = default;
    IShaftBonusLevelFormulaInfo(const IShaftBonusLevelFormulaInfo&) = default;
    IShaftBonusLevelFormulaInfo& operator=(const IShaftBonusLevelFormulaInfo&) = default;
};

}  // namespace tobrins::balance
