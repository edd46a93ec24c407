#pragma once

#include <string>
#include <vector>

#include "common/RareItemType.h"
#include "config/UniversalRewardType.h"
#include "meta/eventrewards/ResourceData.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
class CardsConfig;
struct ChestRewardsBase;
}  // namespace tobrins::config

namespace tobrins::meta::eventrewards {

// The part of an event claim's rewards that the player's magic level added, summed per kind: one
// for the key rewards and one for the crown rewards of a claim. The payout records the very bonus
// it credits, so what the popup shows under the rewards is what was paid. Writes nothing into the
// player's data.
class GiveEventBonusRewardsData {
public:
    // A zero amount leaves no entry.
    void AddGem(const platform::numeric::BigInteger& amount);
    void AddElixir(const platform::numeric::BigInteger& amount);
    void AddMysteryPage(const platform::numeric::BigInteger& amount);
    void AddCrystal(const platform::numeric::BigInteger& amount);
    void AddCrowns(const platform::numeric::BigInteger& amount);
    void AddJettons(const platform::numeric::BigInteger& amount);
    void AddCompass(const platform::numeric::BigInteger& amount);
    // A zero count is recorded: the card still shows, with 0.
    void AddCard(const std::string& cardId, const platform::numeric::BigInteger& count);
    void AddScroll(::tobrins::common::RareItemType type, const platform::numeric::BigInteger& count);
    // The bonus part of a rolled chest: crowns, elixirs, jettons, then each card and scroll type
    // (its no-ads seconds are not summed).
    void AddChest(const config::ChestRewardsBase& bonus);

    bool IsEmpty() const { return entries_.empty(); }

    // One entry per plain kind and per card, ordered by how the bonus row shows them (chests and
    // pages first, common cards and the rest last); equal priorities keep the order of first
    // addition, the cards before the other kinds.
    // The card rarities are read from cards.
    std::vector<ResourceData> GetBonusRewards(const config::CardsConfig& cards) const;

private:
    void AddAmount(config::UniversalRewardType type, const platform::numeric::BigInteger& amount);
    ResourceData& Entry(config::UniversalRewardType type);

    platform::json::OrderedMap<config::UniversalRewardType, ResourceData> entries_;
};

}  // namespace tobrins::meta::eventrewards
