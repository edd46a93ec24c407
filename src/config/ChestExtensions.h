#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/IChestFormulaInfo.h"
#include "common/ChestVisualType.h"
#include "config/ChestCardsRewardInfo.h"
#include "config/ChestConfig.h"
#include "config/GuaranteedCardsRewardInfo.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

// The amounts of a chest config, evaluated through the chest formula service, and the names and
// analytics ids of the chest looks. A formula the config lacks (where it needs one) is logged and
// counts as 0; a formula that does not compile is the formula service's failure.
struct ChestExtensions {
    // "ChestName" with the look's member name: ChestNameWooden.
    static std::string GetNameToken(common::ChestVisualType type);
    // The look's id in analytics; -1 (logged) for a value that is no look.
    static std::int32_t ChestVisualTypeToAnalytics(common::ChestVisualType type);

    // The random cards: the formula's count plus the magic-level bonus, ceiling(count x bonus).
    // Counts beyond the 32-bit range saturate.
    static ChestCardsRewardInfo GetCardsCount(const ChestConfig& chestConfig,
                                              balance::IChestFormulaInfo& engine, float magicLevelBonus);
    // The guaranteed cards per rarity, in config order, with the same bonus.
    static std::vector<GuaranteedCardsRewardInfo> GetGuaranteedCardCounts(const ChestConfig& chestConfig,
                                                                          balance::IChestFormulaInfo& engine,
                                                                          float magicLevelBonus);

    static platform::numeric::BigInteger GetElixirRandomMin(const ChestConfig& chestConfig,
                                                            balance::IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetElixirRandomMax(const ChestConfig& chestConfig,
                                                            balance::IChestFormulaInfo& engine);
    // 0 for a chest without jetton formulas.
    static platform::numeric::BigInteger GetJettonRandomMin(const ChestConfig& chestConfig,
                                                            balance::IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetJettonRandomMax(const ChestConfig& chestConfig,
                                                            balance::IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetScrollCount(const ChestConfig& chestConfig,
                                                        balance::IChestFormulaInfo& engine);

    // The drop chance as a probability in [0, 1]: the formula's percent divided by 100.
    static float GetScrollsDropChance(const ChestConfig& chestConfig, balance::IChestFormulaInfo& engine,
                                      std::int32_t giveCount, std::int32_t historyLength);
    static float GetJettonsDropChance(const ChestConfig& chestConfig, balance::IChestFormulaInfo& engine,
                                      std::int32_t giveCount, std::int32_t historyLength);
};

}  // namespace tobrins::config
