#pragma once

#include <cstdint>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::tutorial {

// What the grant activities ask of the game's shop, card, payout, doubled-income and free-chest
// services; the scene's root answers it over them.
class ITutorialGrants {
public:
    // What a card still lacks to reach a level; zero or less is enough.
    struct Missing {
        platform::numeric::BigInteger Cards;
        platform::numeric::BigInteger Elixir;
    };

    virtual ~ITutorialGrants() = default;

    // Adds free potions to the shop slot and saves the shop record at once. An unknown slot throws.
    virtual void AddFreeTimePotions(const std::string& slotId, std::int32_t count) = 0;
    virtual Missing MissingToUpgrade(const std::string& cardId, std::int32_t level) const = 0;
    // A payout of elixir without source, with its sound.
    virtual void GiveElixir(const platform::numeric::BigInteger& amount) = 0;
    virtual void MakeDoubleIncomeFree() = 0;
    // The free chests' queue and its history cleared and the queue filled again.
    virtual void ResetFreeChestQueue() = 0;
    // The newest chest of the queue waits one recovery time from now, with its content rolled anew.
    virtual void LockTheNewestFreeChest() = 0;
    virtual void UnlockAllFreeChests() = 0;
};

}  // namespace tobrins::tutorial
