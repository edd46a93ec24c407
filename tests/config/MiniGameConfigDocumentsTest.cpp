/*
 * Checks the mini game documents shipped in the content pack, for the main game and the desert
 * event alike, and the cross references inside them. The same code reads both modes, so each
 * directory must hold a complete pair of storage and shop documents.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigDocumentKeys.h"
#include "config/JettonsShopConfig.h"
#include "config/JettonsShopConfigExtensions.h"
#include "config/VudovoravConfig.h"
#include "config/VudovoravConfigExtensions.h"
#include "meta/StorageMiniGameConfig.h"

namespace tobrins::config::minigameconfigdocumentstest {

using meta::StorageMiniGameConfig;

using test_support::ReadCheckedDocument;

TEST(MiniGameConfigDocumentsTest, EachModeHasAStorageGameAndAJettonsShop) {
    for (const std::string directory : {"1.0/main/", "1.0/events/Desert/"}) {
        SCOPED_TRACE(directory);
        const auto storage =
            ReadCheckedDocument<StorageMiniGameConfig>(directory + "StorageMiniGameConfig.json");
        EXPECT_GT(storage->Columns * storage->Rows, 0);
        EXPECT_GT(storage->Cost, 0);
        EXPECT_FALSE(storage->UltimatePrizes.empty());
        EXPECT_GE(storage->BasicPrizes.size(), 5u);
        EXPECT_FALSE(storage->UltimatePrizeDropFormula.empty());

        const auto shop = ReadCheckedDocument<JettonsShopConfig>(directory + "JettonsShopConfig.json");
        EXPECT_TRUE(JettonsShopConfigExtensions::IsValid(shop.get()));
        for (const auto& [id, slot] : shop->Slots) {
            // A slot repeats its key as its id and names its group; both must resolve within the
            // same shop.
            EXPECT_EQ(slot.SlotId, id);
            EXPECT_TRUE(shop->Groups.contains(slot.Group)) << id;
            EXPECT_GT(slot.Limit, 0) << id;
        }
        // Index 99 is meant to lie past the end, so clamping has to give the last extra reward.
        const auto last = JettonsShopConfigExtensions::GetExtraRewardClamped(*shop, 99);
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->first, shop->ExtraRewards.back());
    }
}

TEST(MiniGameConfigDocumentsTest, TheVudovoravGameHasItsLevels) {
    const auto config = ReadCheckedDocument<VudovoravConfig>("1.0/global/VudovoravConfig.json");
    EXPECT_EQ(config->Global.MegaCoinValue, 10);
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        // Listing a level that the config lacks gives no parts, so this covers both a missing
        // level and an empty one.
        EXPECT_FALSE(VudovoravConfigExtensions::ListObjects(*config, level).empty());
    }
    EXPECT_EQ(config->Points.at(VudovoravCollectorResourceType::MegaCoins), 10);
}

}  // namespace tobrins::config::minigameconfigdocumentstest
