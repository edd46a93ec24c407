#pragma once

#include "common/EntityType.h"

namespace tobrins::balance {

// The field's side of a rock reward: makes a new entity of a kind when the balance settles that
// kind. A new entity draws its identity from the shared random source, so the moment it is made is
// part of the seeded order of draws: the balance asks once the kind is drawn and before anything
// of the reward is valued; the older fixed weights ask for every candidate before their draw.
class IRockRewardEntities {
public:
    virtual ~IRockRewardEntities() = default;

    // Coin, Elixir, Gem, Crystal, Key, Crown or Chest.
    virtual void Make(common::EntityType kind) = 0;

protected:
    IRockRewardEntities() = default;
    IRockRewardEntities(const IRockRewardEntities&) = default;
    IRockRewardEntities& operator=(const IRockRewardEntities&) = default;
};

}  // namespace tobrins::balance
