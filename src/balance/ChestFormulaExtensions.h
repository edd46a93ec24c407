#pragma once

#include <cstdint>
#include <vector>

#include "balance/IChestFormulaInfo.h"
#include "config/ChestCardsRewardInfo.h"
#include "config/ChestConfig.h"
#include "config/GuaranteedCardsRewardInfo.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// The amounts of a chest config, evaluated through the chest formula service. A formula the config
// lacks (where it needs one) is logged and counts as 0; a formula that does not compile is the
// formula service's failure.
struct ChestFormulaExtensions {
    // The random cards: the formula's count plus the magic-level bonus, ceiling(count x bonus).
    // Counts beyond the 32-bit range saturate.
    static config::ChestCardsRewardInfo GetCardsCount(const config::ChestConfig& chestConfig,
                                                      IChestFormulaInfo& engine, float magicLevelBonus);
    // The guaranteed cards per rarity, in config order, with the same bonus.
    static std::vector<config::GuaranteedCardsRewardInfo> GetGuaranteedCardCounts(
        const config::ChestConfig& chestConfig, IChestFormulaInfo& engine, float magicLevelBonus);

    static platform::numeric::BigInteger GetElixirRandomMin(const config::ChestConfig& chestConfig,
                                                            IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetElixirRandomMax(const config::ChestConfig& chestConfig,
                                                            IChestFormulaInfo& engine);
    // 0 for a chest without jetton formulas.
    static platform::numeric::BigInteger GetJettonRandomMin(const config::ChestConfig& chestConfig,
                                                            IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetJettonRandomMax(const config::ChestConfig& chestConfig,
                                                            IChestFormulaInfo& engine);
    static platform::numeric::BigInteger GetScrollCount(const config::ChestConfig& chestConfig,
                                                        IChestFormulaInfo& engine);

    // The drop chance as a probability in [0, 1]: the formula's percent divided by 100.
    static float GetScrollsDropChance(const config::ChestConfig& chestConfig, IChestFormulaInfo& engine,
                                      std::int32_t giveCount, std::int32_t historyLength);
    static float GetJettonsDropChance(const config::ChestConfig& chestConfig, IChestFormulaInfo& engine,
                                      std::int32_t giveCount, std::int32_t historyLength);
};

}  // namespace tobrins::balance
