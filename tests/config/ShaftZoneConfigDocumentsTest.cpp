/*
 * Cross-checks the shaft, zone, chest and portal documents of each listed mode against one
 * another. The chest ids, card ids and shafts of a mode are read first, because the later tables
 * are compared with them. The tables that exist once per mode come next, then those that exist
 * once per variant. A failed EXPECT lets the run go on, so one run can report several mismatches,
 * and the scoped traces name the mode, level and variant of each.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ConfigDocumentKeys.h"
#include "config/BuyWorkerConfig.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "field/ShaftActivationChestRewardsConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ZonesConfig.h"
#include "meta/PortalRewardConfig.h"

namespace tobrins::config::shaftzoneconfigdocumentstest {

using field::ShaftActivationChestRewardsConfig;
using field::ShaftAutomateRequirementsConfig;
using field::ZonesConfig;
using meta::PortalRewardConfig;

using common::ShaftType;
using test_support::DocumentIds;
using test_support::ReadCheckedDocument;

// One row of the test. The counts are compared exactly, so adding a level or a shaft to a mode's
// documents means changing its row as well.
struct ModeCase {
    // Must end with a slash, since file names are appended as they are: "1.0/main/" and
    // "ChestsConfig.json".
    const char* directory;
    // The complexity names of the mode's zone, shaft-bonus and automation variants.
    std::set<std::string> variants;
    // Levels are numbered from 1 up to and including this value.
    int levels;
    std::size_t shaftCount;
};

// The production side of each mode: every shaft the other tables name exists, every level has its
// zones, bonus levels, activation chest and portal reward, and every chest and card they pay exists.
TEST(ShaftZoneConfigDocumentsTest, EachModesShaftsZonesAndPortalsFitTogether) {
    const ModeCase modes[] = {
        {"1.0/main/", {"default"}, 3, 7},
        {"1.0/events/Desert/", {"easy", "hard"}, 1, 5},
    };
    for (const ModeCase& mode : modes) {
        SCOPED_TRACE(mode.directory);
        const std::string directory = mode.directory;
        const std::set<std::string> chests = DocumentIds(directory + "ChestsConfig.json");
        const std::set<std::string> cards = DocumentIds(directory + "CardsConfig.json");

        const auto shafts = ReadCheckedDocument<ShaftsConfig>(directory + "ShaftsConfig.json");
        EXPECT_EQ(shafts->size(), mode.shaftCount);
        EXPECT_GT(shafts->at(ShaftType::First).BaseIncome, 0);
        EXPECT_GT(shafts->at(ShaftType::First).FillTime, 0.0);
        EXPECT_FALSE(shafts->at(ShaftType::First).IncomeFormula.empty());

        const auto dust = ReadCheckedDocument<ShaftBonusLevelMagicDustFormulasConfig>(
            directory + "ShaftBonusLevelMagicDustFormulasConfig.json");
        // One weight for each bonus level formula of the first shaft, so the two lists have to
        // change length together.
        EXPECT_EQ(dust->FormulasMagicDustFromChestDecreasingWeights.size(),
                  dust->ShaftBonusLevelFormulas.at(ShaftType::First).size());

        const auto activation = ReadCheckedDocument<ShaftActivationChestRewardsConfig>(
            directory + "ShaftActivationChestRewardsConfig.json");
        const auto portals = ReadCheckedDocument<PortalRewardConfig>(directory + "PortalRewardConfig.json");
        const auto buyWorker = ReadCheckedDocument<BuyWorkerConfig>(directory + "BuyWorkerConfig.json");
        EXPECT_GT(buyWorker->PriceStartValue, 0);
        // Strictly above 1, so a multiplier of exactly 1.0 fails.
        EXPECT_GT(buyWorker->PriceMultiplier, 1.0F);

        // Runs 1, 2, 3 for main and just 1 for Desert.
        for (int level = 1; level <= mode.levels; ++level) {
            SCOPED_TRACE(level);
            EXPECT_TRUE(chests.contains(activation->at(level)));
            for (const std::string& chest : portals->at(level).ChestIds) {
                EXPECT_TRUE(chests.contains(chest)) << chest;
            }
            for (const std::string& card : portals->at(level).CardIds) {
                EXPECT_TRUE(cards.contains(card)) << card;
            }
        }

        // The variant is part of the file name: Desert reads ZonesConfig.easy.json and
        // ZonesConfig.hard.json, main reads ZonesConfig.default.json.
        for (const std::string& variant : mode.variants) {
            SCOPED_TRACE(variant);
            const auto zones =
                ReadCheckedDocument<ZonesConfig>(directory + "ZonesConfig." + variant + ".json");
            const auto bonus = ReadCheckedDocument<ShaftBonusLevelsConfig>(
                directory + "ShaftBonusLevelsConfig." + variant + ".json");
            const auto automate = ReadCheckedDocument<ShaftAutomateRequirementsConfig>(
                directory + "ShaftAutomateRequirementsConfig." + variant + ".json");
            EXPECT_EQ(static_cast<int>(zones->size()), mode.levels);
            EXPECT_EQ(static_cast<int>(bonus->Levels.size()), mode.levels);
            for (const auto& [level, levelZones] : *zones) {
                EXPECT_TRUE(levelZones.contains(0)) << level;  // the zone a level starts in
                for (const auto& [zone, info] : levelZones) {
                    // A zone may go without a chest: an empty id passes, while a filled one has to
                    // be in the chest document.
                    EXPECT_TRUE(info.ChestId.empty() || chests.contains(info.ChestId)) << info.ChestId;
                }
            }
            for (const auto& [shaft, requirements] : *automate) {
                EXPECT_TRUE(shafts->contains(shaft));
                // One requirement per level of the mode: it is looked up by the player's level.
                EXPECT_EQ(static_cast<int>(requirements.size()), mode.levels);
            }
            for (const auto& [level, levelShafts] : bonus->Levels) {
                for (const auto& [shaft, bonusLevels] : levelShafts) {
                    EXPECT_TRUE(shafts->contains(shaft));
                    // A level need not list every shaft, but a shaft it does list needs at least
                    // one bonus level.
                    EXPECT_FALSE(bonusLevels.empty());
                }
            }
            std::vector<ShaftBonusLevelConfig> firstShaft;
            // Checks that the lookup finds an entry for level 1 and the first shaft; what it puts
            // into firstShaft is not examined.
            EXPECT_TRUE(bonus->TryGetShaftBonusLevelConfigs(1, ShaftType::First, firstShaft));
        }
    }
}

}  // namespace tobrins::config::shaftzoneconfigdocumentstest
