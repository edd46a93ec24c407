#pragma once

#include "balance/MysteryBarrelType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// What a mystery barrel brings: the reward kind, its amount (or the level of a tobrin or dynamite)
// and the kind of barrel it came from.
struct MysteryBarrelRewardData {
    config::UniversalRewardType WrappedEntityType = config::UniversalRewardType::None;
    platform::numeric::BigInteger Value;
    MysteryBarrelType Type = MysteryBarrelType::Undefined;
};

}  // namespace tobrins::balance
