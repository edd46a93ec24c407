/*
 * Maps a reward kind to the live resource object in the player's records, once for writing and
 * once for reading. Gems, crowns, compasses, mystery pages and crystals come from the global
 * records, while elixir, jettons and coins come from the mode's. Both lookups return references
 * into those records, so a change made through the writable one acts directly on the player's
 * data.
 */
#include "meta/rewards/ResourceUtility.h"

#include <stdexcept>
#include <string>

#include "meta/rewards/RewardKindName.h"
#include "userdata/GlobalRecords.h"
#include "userdata/ModeRecords.h"

namespace tobrins::meta::rewards {

namespace resource_utility {

// Marked noreturn so that the switches below need no return value after their default branch.
[[noreturn]] void ThrowUnknown(config::UniversalRewardType type) {
    throw std::invalid_argument("Unknown UniversalRewardType: " + RewardKindName(type));
}

}  // namespace resource_utility

// Call this only to change something, since ReadWrite is what marks a record for saving.
userdata::ResourceBase& ResourceUtility::GetResourceReadWrite(config::UniversalRewardType type) {
    using Kind = config::UniversalRewardType;
    switch (type) {
        case Kind::Gem:
            return global_.HardResource().ReadWrite();
        case Kind::Elixir:
            return mode_.Resource().ReadWrite().Elixirs;
        case Kind::Jetton:
            return mode_.Resource().ReadWrite().Jettons;
        case Kind::Coin:
            return mode_.Resource().ReadWrite().Soft;
        case Kind::MysteryPage:
            return global_.GlobalResources().ReadWrite().MysteryPages;
        case Kind::Crystal:
            return global_.GlobalResources().ReadWrite().Crystals;
        case Kind::Crown:
            return global_.CrownResource().ReadWrite();
        case Kind::Compass:
            return global_.CompassResource().ReadWrite();
        default:
            resource_utility::ThrowUnknown(type);
    }
}

const userdata::IReadOnlyResource& ResourceUtility::GetResourceReadOnly(
    config::UniversalRewardType type) const {
    using Kind = config::UniversalRewardType;
    switch (type) {
        case Kind::Gem:
            return global_.HardResource().ReadOnly();
        case Kind::Elixir:
            return mode_.Resource().ReadOnly().Elixirs;
        case Kind::Jetton:
            return mode_.Resource().ReadOnly().Jettons;
        case Kind::Coin:
            return mode_.Resource().ReadOnly().Soft;
        case Kind::Crown:
            return global_.CrownResource().ReadOnly();
        case Kind::Compass:
            return global_.CompassResource().ReadOnly();
        // Mystery pages and crystals throw here although the writable lookup knows them, so
        // ResourceTaker::IsEnough answers false for both.
        default:
            resource_utility::ThrowUnknown(type);
    }
}

}  // namespace tobrins::meta::rewards
