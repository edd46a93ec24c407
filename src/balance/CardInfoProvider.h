#pragma once

#include <cstdint>
#include <string>

namespace tobrins::balance {

// Everything the game asks about the player's cards.
//
// Declared here with what the shaft bonus-level choice asks; the card sums, upgrade costs and
// views come with the card balance.
class CardInfoProvider {
public:
    virtual ~CardInfoProvider() = default;

    // False when the card cannot reach the level, or is not found; otherwise whether the elixir
    // held pays every level up to it.
    virtual bool HasEnoughElixirsToUpgrade(const std::string& id, std::int32_t targetLevel) const = 0;

protected:
    CardInfoProvider() = default;
    CardInfoProvider(const CardInfoProvider&) = default;
    CardInfoProvider& operator=(const CardInfoProvider&) = default;
};

}  // namespace tobrins::balance
