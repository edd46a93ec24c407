#pragma once

#include <cstddef>
#include <string>

#include "common/RareItemType.h"
#include "config/UniversalRewardType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::eventrewards {

// One kind of the magic-level bonus of an event's rewards, summed over a claim (display data, not
// the saved resource record of the same name).
struct ResourceData {
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    // Scroll counts per scroll type, in the order the types were first added.
    platform::json::OrderedMap<::tobrins::common::RareItemType, platform::numeric::BigInteger>
        RarityCountMapping;
    // Copies per card id, in the order the cards were first added.
    platform::json::OrderedMap<std::string, platform::numeric::BigInteger> CardCountMapping;
    // The sum of a plain kind.
    platform::numeric::BigInteger Amount;
    std::string SpriteKey;
    std::string NameKey;

    friend bool operator==(const ResourceData&, const ResourceData&) = default;

    std::size_t Hash() const;
    // "ResourceData { Type = Gem, RarityCountMapping = {}, CardCountMapping = {}, Amount = 7, ... }"
    std::string ToString() const;
};

}  // namespace tobrins::meta::eventrewards
