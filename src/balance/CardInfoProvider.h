#pragma once

#include "balance/CardViewModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CardType.h"
#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "config/CardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
class CardsConfig;
class CardsUpgradeCostsConfig;
class CardsUpgradeRewardsConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class CardResource;
class IMechanicsDataProvider;
class ResourceBase;
}  // namespace tobrins::userdata

namespace tobrins::balance {

// Everything the game asks about the player's cards that is a number: the summed parameters that
// shafts, tobrins, the cannon and damage multiply with, what an upgrade costs and what is missing,
// the card collections by rarity and a random card id of a rarity. It has no state of its own.
//
// The card views and parameter texts come with the card windows. The two questions the shaft
// bonus-level choice and the tobrin numbers ask are virtual, so that their tests can answer them.
class CardInfoProvider {
public:
    struct UpgradeInfo {
        std::int32_t CurrentCards = 0;
        std::int32_t TargetCards = 0;
        std::int32_t UpgradePrice = 0;

        friend bool operator==(const UpgradeInfo&, const UpgradeInfo&) = default;
    };
    // Copies of the card and elixir; negative where an amount is short (or, for what is missing,
    // where there is a surplus).
    struct Resources {
        platform::numeric::BigInteger Cards;
        platform::numeric::BigInteger Elixir;

        friend bool operator==(const Resources&, const Resources&) = default;
    };

    // resources: the mode's resource record (the cards and the elixir held); the three configs are
    // the mode's, which a reload fills anew in place.
    CardInfoProvider(userdata::IUserDataProxy<userdata::ResourceData>& resources,
                     userdata::IMechanicsDataProvider& mechanics, const config::CardsConfig& cards,
                     const config::CardsUpgradeCostsConfig& upgradeCosts,
                     const config::CardsUpgradeRewardsConfig& upgradeRewards);
    virtual ~CardInfoProvider() = default;
    CardInfoProvider(const CardInfoProvider&) = delete;
    CardInfoProvider& operator=(const CardInfoProvider&) = delete;

    const config::CardsConfig& CardsConfig() const;

    // The sum of the current parameters (at level - 1, clamped into the list) of the given cards
    // the player has found. A card the player's records lack is logged and adds nothing.
    float CalculateParameter(const std::vector<config::CardConfig>& cards) const;
    float CalculateParameter_Sum(const std::vector<config::CardConfig>& cards) const {
        return CalculateParameter(cards);
    }
    virtual float CalculateParameter(common::CardType type) const;
    float CalculateParameter(common::ShaftType shaftType) const;
    // max(sum of the Common cards, 1) x max(sum of the Uncommon cards, 1).
    float CalculateParameter_Multiple(const std::vector<config::CardConfig>& cards) const;
    // The cards managing the shaft type, by rarity.
    std::vector<config::CardConfig> GetCardsForShaft(common::ShaftType shaftType) const;

    // At the card's level, not-found cards answering zeros.
    UpgradeInfo GetCardUpgradeInfo(const std::string& id) const;
    // Zeros for a locked card, a not-found one when checked, an unknown one, or a level at or past
    // the rarity's maximum.
    UpgradeInfo GetCardUpgradeInfoForLevel(const std::string& id, std::int32_t level,
                                           bool needToCheckNotFound) const;
    // True when the card has no level above its own to buy: at or past its rarity's highest level
    // (a rarity without upgrade costs has none), or a card the configs or records do not know. Its
    // upgrade info is all zeros then, which must not read as a free upgrade.
    bool IsAtTopLevel(const std::string& id) const;
    // What is left of the copies and the elixir held after paying every level from the card's up
    // to targetLevel; none for an empty id or a card not found.
    std::optional<Resources> TryGetRemainingResourcesAfterUpgrade(const std::string& id,
                                                                  std::int32_t targetLevel) const;
    bool CanBeUpgradedToLevel(const std::string& id, std::int32_t targetLevel) const;
    bool HasEnoughCardToUpgrade(const std::string& id, std::int32_t targetLevel) const;
    // False when the card cannot reach the level, or is not found; otherwise whether the elixir
    // held pays every level up to it.
    virtual bool HasEnoughElixirsToUpgrade(const std::string& id, std::int32_t targetLevel) const;
    // The amounts still needed to reach targetLevel, whatever the card's state.
    Resources GetMissingResourcesToUpgrade(const std::string& id, std::int32_t targetLevel) const;
    // Each resource short for the card's next level, copies first, then elixir, with the amount
    // missing; empty for a card the records lack or one at its top level.
    using AbsentResources = std::vector<std::pair<userdata::ResourceBase*, platform::numeric::BigInteger>>;
    AbsentResources GetAbsentResourcesForCardUpgrade(const std::string& id) const;
    // The id the records keep this very card under; none for a card that is not theirs.
    std::optional<std::string> GetCardId(const userdata::CardResource& card) const;
    // The costs of the levels from max(fromLevel, 1) to toLevel - 1; reaching level 1 takes one
    // copy.
    Resources GetResourcesToUpgrade(common::RarityType rarity, std::int32_t fromLevel,
                                    std::int32_t toLevel) const;
    // Every copy the player ever put into the card: those held and those its levels took.
    platform::numeric::BigInteger GetCardsTotal(const config::CardConfig& card) const;
    // 0 while the magic level is locked; by default at the card's level.
    platform::numeric::BigInteger GetCardUpgradeCrystalReward(
        const std::string& id, std::optional<std::int32_t> cardLevel = {}) const;

    std::map<common::CardType, platform::numeric::BigInteger> GetCumulativeCardsValueByRarity(
        common::RarityType rarity) const;
    std::map<common::CardType, std::int32_t> GetCardsLevelByRarity(common::RarityType rarity) const;
    std::vector<config::CardConfig> GetFoundAndNotFoundCards() const;
    // A uniformly drawn card of the rarity among those found or not found yet, or among all cards
    // of the rarity when none is (logged). None, logged, when the configs have no card of it.
    std::optional<std::string> GetRandomCardId(common::RarityType rarity) const;

    // The card's parameter as its views write it, now and after the next upgrade: a found card's
    // value at its level (clamped into the list), a card not found yet 0 now and its first value
    // next; each put into the card's parameter format. An unknown id, or a card without values,
    // gives empty texts.
    struct ParameterTexts {
        std::string Current;
        std::string Next;
        friend bool operator==(const ParameterTexts&, const ParameterTexts&) = default;
    };
    ParameterTexts GetCardParameterInfo(const std::string& id) const;
    // The parameter text at the level before the card's, written as GetCardParameterInfo writes
    // its texts; 0 before a card's first level.
    std::string GetCardPreviousParameterInfo(const std::string& id) const;
    // A parameter value as a text of its card type: shares in percent, spawn times in minutes or
    // in words.
    static std::string GetCardParameterString(float value, common::CardType type);

    bool IsNewMarkerVisible(const std::string& id) const;
    // A new view model of the card as the player holds it (a card the records lack reads as
    // locked). Throws std::out_of_range for an id the cards config does not know.
    CardViewModel GetCardViewModel(const std::string& id) const;
    // The level whose portal unlocks a card, which a locked card's view names. The main game sets
    // it; in a live event none is set, and the views show no unlock level.
    using UnlockLevelSource = std::function<std::int32_t(const std::string& id)>;
    void SetUnlockLevelSource(UnlockLevelSource source) { unlockLevel_ = std::move(source); }
    // A view model of every card of the cards config, in config order.
    std::vector<CardViewModel> GetAllCards() const;
    // The stand-in of a card drawn at random of the rarity: id "Random", never found, not clickable.
    // Its locked text shows in the main game only.
    CardViewModel GetRandomCardViewModel(common::RarityType rarity, bool isMainGame = true) const;
    static std::string GetCardNotFoundDescriptionLocaleKey(common::CardType type);
    static bool IsCardAvailableInAdventure(common::CardType type);
    static bool IsCardGrayedOut(common::RarityType rarity, std::int32_t displayedLevel);

protected:
    // For test doubles that answer the virtual questions themselves.
    CardInfoProvider() = default;

private:
    const userdata::CardResource* FindCard(const std::string& id) const;
    platform::numeric::BigInteger ElixirsHeld() const;
    Resources WalkUpgrade(const std::string& id, std::int32_t fromLevel, std::int32_t targetLevel,
                          Resources start, bool needToCheckNotFound) const;

    userdata::IUserDataProxy<userdata::ResourceData>* resources_ = nullptr;
    userdata::IMechanicsDataProvider* mechanics_ = nullptr;
    const config::CardsConfig* cards_ = nullptr;
    const config::CardsUpgradeCostsConfig* upgradeCosts_ = nullptr;
    const config::CardsUpgradeRewardsConfig* upgradeRewards_ = nullptr;
    UnlockLevelSource unlockLevel_;
};

}  // namespace tobrins::balance
