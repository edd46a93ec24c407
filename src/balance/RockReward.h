#pragma once

#include <optional>
#include <string>

#include "common/EntityType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// What filled rock or an in-rock item turns into, as the balance settles it: the kind of field
// entity and what it holds. The field makes the entity and puts this in it.
struct RockReward {
    // Coin, Elixir, Gem, Crystal, Key, Crown or Chest.
    common::EntityType Kind{};
    // The resource's amount. A crown the main game's weights draw has none: it stays worth 0 and
    // of no known origin.
    std::optional<platform::numeric::BigInteger> Amount;
    // The chest's id, for a chest.
    std::string ChestId;
};

}  // namespace tobrins::balance
