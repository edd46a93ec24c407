#pragma once

#include "config/UniversalRewardType.h"
#include "field/MysteryBarrelType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::field {

// What a mystery barrel brings: the reward kind, its amount (or the level of a tobrin or dynamite)
// and the kind of barrel it came from.
struct MysteryBarrelRewardData {
    config::UniversalRewardType WrappedEntityType = config::UniversalRewardType::None;
    platform::numeric::BigInteger Value;
    MysteryBarrelType Type = MysteryBarrelType::Undefined;
};

}  // namespace tobrins::field
