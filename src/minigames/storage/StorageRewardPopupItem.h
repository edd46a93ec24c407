#pragma once

#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::minigames::storage {

// One line of a storage prize's reward popup, as the popup's item creator makes it.
struct StorageRewardPopupItem {
    enum class Kind {
        // "+" and the readable amount, the sprite and the kind's name (or NameKey when set).
        Resource,
        // A tobrin of level Amount, with the sprite and the name NameKey.
        Worker,
        // Amount copies of the card CardId.
        Card,
    };

    Kind ItemKind = Kind::Resource;
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    platform::numeric::BigInteger Amount{0};
    std::string SpriteKey;
    std::string NameKey;
    std::string CardId;

    friend bool operator==(const StorageRewardPopupItem&, const StorageRewardPopupItem&) = default;
};

}  // namespace tobrins::minigames::storage
