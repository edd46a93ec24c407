#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/ChestHistoryData.h"
#include "balance/IChestFormulaInfo.h"
#include "common/RarityType.h"
#include "config/CardConfig.h"
#include "platform/json/OrderedMap.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/HistoryData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct ChestConfig;
class CardDropChances;
}  // namespace tobrins::config
namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::balance {

class CardInfoProvider;
class FormulaEngine;

// Which cards a random card reward gives. A rarity is rolled for every card, weighted by the
// rarity formulas and a history of earlier rolls so that a rarity long absent grows likelier;
// then the rarities become card ids: one uniform pick per card on balances before 2.7.0, else
// grouped picks that spread the common cards over a few kinds and remember which kinds came.
// The card histories of "chestHistory.json" are extended through its read-write access. Nothing
// is caught here: formula errors reach the caller.
class RandomCardsService {
public:
    // The bound of the rarity histories.
    static constexpr int RarityHistoryMaxLength = 100;

    RandomCardsService(const CardInfoProvider& cards, FormulaEngine& formulaEngine,
                       userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersion,
                       userdata::IUserDataProxy<ChestHistoryData>& chestHistory,
                       IChestFormulaInfo& chestFormulas, platform::device::RandomSource& random);
    RandomCardsService(const RandomCardsService&) = delete;
    RandomCardsService& operator=(const RandomCardsService&) = delete;

    // cardsCount cards of the chest, one id per card (an id repeats for several copies), with the
    // rarity history given. slotsTaken: the reward slots the chest's other contents fill;
    // guaranteedCardsIds: the ids the chest gives anyway, which count among the kinds shown. Fewer
    // ids come back when every weight of a roll is 0.
    std::vector<std::string> GetRandomCards(std::int32_t cardsCount,
                                            userdata::HistoryData<common::RarityType>& history,
                                            const config::ChestConfig& chest, std::int32_t slotsTaken,
                                            const std::vector<std::string>& guaranteedCardsIds);
    // cardsCount cards by the drop chances given, as copies per card id.
    platform::json::OrderedMap<std::string, std::int32_t> GetRandomCardsGroups(
        std::int32_t cardsCount, const config::CardDropChances& dropChances,
        userdata::HistoryData<common::RarityType>& history);
    // One card of the set by the formula's weights (how often its id is in the history, the
    // history's length, the size of the set); the picked id joins the history. None when the set
    // is empty or every weight is 0.
    std::optional<config::CardConfig> TryGetCardAndUpdateHistory(
        const std::vector<config::CardConfig>& cardsSet, const IChestFormulaInfo::CardChanceFunction& formula,
        userdata::HistoryData<std::string>& history);

    // Card ids read as whole numbers, ascending; an id that is no number orders after those that
    // are, by its text.
    static bool CardIdBefore(const std::string& left, const std::string& right);

private:
    struct RandomCardsData;
    using RandomisationData = platform::json::OrderedMap<common::RarityType, RandomCardsData>;

    RandomisationData GetRandomisationData(const config::CardDropChances& dropChances) const;
    std::vector<common::RarityType> GetRandomCardsRarities(std::int32_t cardsTotal,
                                                           userdata::HistoryData<common::RarityType>& history,
                                                           const RandomisationData& data);
    std::vector<std::string> GetRandomCardsWithHistory(common::RarityType rarity, std::int32_t count,
                                                       const std::vector<config::CardConfig>& cards,
                                                       const config::ChestConfig& chest);
    std::vector<std::string> GetCommonRandomCards(std::int32_t cardsCount,
                                                  const std::vector<config::CardConfig>& cards,
                                                  const config::ChestConfig& chest, std::int32_t slotsTaken);
    const std::string& UniformPick(const std::vector<config::CardConfig>& cards);
    bool IsOldBalance() const;

    const CardInfoProvider& cards_;
    FormulaEngine& formulaEngine_;
    userdata::IUserDataProxy<userdata::BalanceVersionData>& balanceVersion_;
    userdata::IUserDataProxy<ChestHistoryData>& chestHistory_;
    IChestFormulaInfo& chestFormulas_;
    platform::device::RandomSource& random_;
};

}  // namespace tobrins::balance
