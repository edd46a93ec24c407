#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::state {

// What formulas see of the mode's configs as "configs": the balance configs themselves, read
// through the container at every call (a reload replaces them in place). A member inside a config
// is readable once its own config marks it.
template <int = 0>
inline void Describe(platform::reflect::TypeBuilder<SpecificConfigContainer>& type) {
    using C = SpecificConfigContainer;
    type.Name("SpecificConfigContainer")
        .AllFormulaReadable()
        .Property("Parameters", &C::Parameters)
        .Property("Shafts", &C::Shafts)
        .Property("ShaftBonusLevels", &C::ShaftBonusLevels)
        .Property("Zones", &C::Zones)
        .Property("BuyWorker", &C::BuyWorker)
        .Property("DamageAndHealth", &C::DamageAndHealth)
        .Property("MysteryBarrel", &C::MysteryBarrel)
        .Property("RewardFromRockFill", &C::RewardFromRockFill)
        .Property("CoinRewardsFromRockFill", &C::CoinRewardsFromRockFill)
        .Property("FreeChest", &C::FreeChest)
        .Property("Wheel", &C::Wheel)
        .Property("MiniGame", &C::MiniGame)
        .Property("StorageMiniGame", &C::StorageMiniGame);
}

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::SpecificConfigContainer)
