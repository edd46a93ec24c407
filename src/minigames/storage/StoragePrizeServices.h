#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/RarityType.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/HistoryData.h"

namespace tobrins::minigames::storage {

// What the storage game pays its prizes through. The roots bind each to the mode's services (the
// resource giver with the source text "warehouse_mini_game", the chest service with the chest
// source MiniGame, the barrel spawner, the time acceleration, the random cards and the card
// container, the scrolls split); tests bind fakes. A missing function pays nothing.
struct StoragePrizeServices {
    using BigInteger = platform::numeric::BigInteger;

    std::function<void(const BigInteger&)> GiveGems;
    std::function<void(const BigInteger&)> GiveElixir;
    // Jettons won as a prize (analytics source Undefined).
    std::function<void(const BigInteger&)> GiveJettons;
    std::function<void(const BigInteger&)> GiveCrystals;
    // Rolls and pays the chest; throws for a chest the mode does not know.
    std::function<meta::chests::ChestOpenData(const std::string& chestId)> GiveChest;
    // False when no barrel place is free.
    std::function<bool(std::int32_t level)> SpawnWorkerBarrel;
    std::function<void(std::int64_t seconds)> AccelerateTime;
    // Rolls count cards against the field's rarity history (which it updates): card id, copies.
    std::function<std::vector<std::pair<std::string, std::int32_t>>(
        std::int32_t count, userdata::HistoryData<common::RarityType>& history)>
        RollRandomCards;
    // Unlocks the card and adds the copies to it.
    std::function<void(const std::string& cardId, std::int32_t copies)> GiveCard;
    // Splits scrolls into amounts per rare item type: (type name, scroll icon key, title key, amount).
    struct TypedScrolls {
        // The rare item type's number, for the giver.
        std::int32_t Type = 0;
        std::string TypeName;
        std::string IconKey;
        std::string TitleKey;
        BigInteger Amount{0};
    };
    std::function<std::vector<TypedScrolls>(const BigInteger&)> SplitScrolls;
    std::function<void(const TypedScrolls&)> GiveScrolls;
};

}  // namespace tobrins::minigames::storage
