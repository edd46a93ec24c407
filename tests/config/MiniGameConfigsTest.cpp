/*
 * Checks the rules of the mini game configs on small documents written in the tests: defaults that
 * survive a partial object, the order in which level parts are listed, the grouping of resource
 * kinds, the dropping of unreadable prizes and the clamping of shop rewards. Documents are parsed
 * from JSON, then passed to the extension functions under test. Cases that lose or miss data also
 * check the log, since the returned value alone would not show what went wrong.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/ConfigUtility.h"
#include "config/JettonsShopConfig.h"
#include "config/JettonsShopConfigExtensions.h"
#include "config/StorageMiniGameUniversalRewardTypeExtensions.h"
#include "config/VudovoravCollectorResourceTypeExtensions.h"
#include "config/VudovoravConfig.h"
#include "config/VudovoravConfigExtensions.h"
#include "meta/StorageMiniGameConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::minigameconfigstest {

using meta::StorageMiniGameConfig;
using meta::StorageMiniGameRewardConfig;

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using Resource = VudovoravCollectorResourceType;

// A document that does not parse gives a default config, so the test then fails on its own
// expectations instead of reading an empty optional.
VudovoravConfig ReadVudovorav(const std::string& text) {
    const std::optional<VudovoravConfig> config = platform::json::FromJson<VudovoravConfig>(text);
    return config ? *config : VudovoravConfig{};
}

// The kinds and sizes of a sequence of parts, as "Heap:2".
std::vector<std::string> Describe(const VudovoravObjectSequence& parts) {
    // Turns the parts into plain text so that a whole sequence can be compared in one step, with a
    // readable difference on failure.
    std::vector<std::string> described;
    for (const VudovoravEmptyConfig& part : parts) {
        // The parts are seen through their base type, so the kind has to be found by casting.
        // Empty is the fallback, as the base is what remains when no cast succeeds.
        const char* kind = dynamic_cast<const VudovoravVaultConfig*>(&part)       ? "Vault"
                           : dynamic_cast<const VudovoravHeapConfig*>(&part)      ? "Heap"
                           : dynamic_cast<const VudovoravCollectorConfig*>(&part) ? "Collector"
                           : dynamic_cast<const VudovoravUpgradeConfig*>(&part)   ? "Upgrade"
                                                                                  : "Empty";
        described.push_back(std::string(kind) + ":" + std::to_string(part.Size));
    }
    return described;
}

TEST(VudovoravConfigTest, AGeneralObjectWithOneKeyKeepsTheOtherDefaults) {
    const VudovoravConfig config = ReadVudovorav(R"({"general": {"megaCoinValue": 25}})");
    EXPECT_EQ(config.Global.MegaCoinValue, 25);
    // Naming one key of the general object must not reset its neighbours to zero.
    EXPECT_FLOAT_EQ(config.Global.TimerBaseValue, 30.0F);
    EXPECT_FLOAT_EQ(config.Global.TimerBoostSeconds, 20.0F);
    EXPECT_FLOAT_EQ(config.Global.SpeedBoostSeconds, 5.0F);
    EXPECT_FLOAT_EQ(config.Global.SpeedBoostMultiplier, 1.5F);
    EXPECT_FLOAT_EQ(config.Global.MagnetBoostSeconds, 5.0F);
    EXPECT_FLOAT_EQ(config.Global.MagnetBoostForce, 200.0F);
}

// The order of keys in the document plays no part: the first stretch names its heap before its
// empty part, yet the empty part is listed first.
TEST(VudovoravConfigExtensionsTest, ALevelListsThePartsOfEachStretchInTheirFixedOrder) {
    const VudovoravConfig config = ReadVudovorav(R"({"levels": {"1": [
        {"heap": {"size": 2, "resources": {"Coins": 3}}, "empty": {}},
        {},
        {"vault": {"size": 4}, "collector": {"coins": 5}, "upgrade": {"coinsList": [1, 2]}, "empty": {"size": 3}},
        {"heap": {"resources": {"Rubies": 1}}}]}})");
    const VudovoravObjectSequence parts = VudovoravConfigExtensions::ListObjects(config, 1);
    // The first stretch gives Empty:1 and Heap:2, the second nothing, the third Empty:3,
    // Upgrade:1, Collector:1 and Vault:4, and the last Heap:1. A part without a size counts as 1.
    const std::vector<std::string> expected = {"Empty:1",     "Heap:2",  "Empty:3", "Upgrade:1",
                                               "Collector:1", "Vault:4", "Heap:1"};
    EXPECT_EQ(Describe(parts), expected);
    EXPECT_EQ(Describe(parts), expected);  // every walk starts again from the first stretch

    const auto& stretches = config.Levels.at(1);
    EXPECT_EQ(Describe(VudovoravConfigExtensions::ListObjects(stretches[0])),
              (std::vector<std::string>{"Empty:1", "Heap:2"}));
    // A stretch without any parts is allowed and simply adds nothing to its level.
    EXPECT_TRUE(VudovoravConfigExtensions::ListObjects(stretches[1]).empty());
    EXPECT_EQ(stretches[2].Upgrade->UpgradeCoins, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(stretches[0].Heap->Resources.at(Resource::Coins), 3);
}

// A level that is absent and a level that is empty both list nothing, and only the log tells them
// apart: level 3 is an error, level 2 is not.
TEST(VudovoravConfigExtensionsTest, ALevelTheConfigDoesNotHaveIsLoggedAndHasNoParts) {
    const VudovoravConfig config = ReadVudovorav(R"({"levels": {"1": [{"empty": {}}], "2": []}})");
    ScopedLogCapture log;
    EXPECT_TRUE(VudovoravConfigExtensions::ListObjects(config, 3).empty());
    EXPECT_TRUE(log.Contains("Vudovorav> Vudovorav level config not found. Level: 3", LogLevel::Error));
    // Cleared so that the count below belongs to level 2 alone.
    log.Clear();
    EXPECT_TRUE(VudovoravConfigExtensions::ListObjects(config, 2).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(VudovoravCollectorResourceTypeExtensionsTest, EveryKindIsACoinABoosterOrAReward) {
    struct Case {
        Resource type;
        bool coin;
        bool booster;
    };
    // The last row casts the number 16 to the type. Like Undefined, it is neither a coin nor a
    // booster.
    const Case cases[] = {
        {Resource::Undefined, false, false},
        {Resource::Coins, true, false},
        {Resource::MegaCoins, true, false},
        {Resource::CommonRunes, false, false},
        {Resource::UncommonRunes, false, false},
        {Resource::RareRunes, false, false},
        {Resource::LegendaryRunes, false, false},
        {Resource::Rubies, false, false},
        {Resource::Dust, false, false},
        {Resource::Tokens, false, false},
        {Resource::Scrolls, false, false},
        {Resource::Books, false, false},
        {Resource::TimeBoost, false, true},
        {Resource::SpeedBoost, false, true},
        {Resource::MagnetBoost, false, true},
        {Resource::Crystalls, false, false},
        {static_cast<Resource>(16), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(VudovoravCollectorResourceTypeExtensions::IsCoin(c.type), c.coin);
        EXPECT_EQ(VudovoravCollectorResourceTypeExtensions::IsBooster(c.type), c.booster);
        // Reward is defined as whatever is left over, so Undefined and 16 count as rewards too. A
        // caller that must exclude them has to test for that itself, and a new coin or booster
        // kind must be added to its own group or it will pass as a reward.
        EXPECT_EQ(VudovoravCollectorResourceTypeExtensions::IsRewardResource(c.type), !c.coin && !c.booster);
    }
}

TEST(StorageMiniGameConfigTest, OnlyDynamiteIsABooster) {
    // Walks the numbers from 0 up to and including None, so kinds numbered in between are covered
    // without being listed here.
    for (int value = 0; value <= static_cast<int>(UniversalRewardType::None); ++value) {
        const auto type = static_cast<UniversalRewardType>(value);
        EXPECT_EQ(StorageMiniGameUniversalRewardTypeExtensions::IsBooster(type),
                  type == UniversalRewardType::Dynamite || type == UniversalRewardType::DynamiteBundle)
            << value;
    }
}

// A bad entry costs only itself: the rest of its list is still read, in order, and the document as
// a whole is accepted.
TEST(StorageMiniGameConfigTest, APrizeWithoutAKnownKindOrACardPrizeWithoutARarityIsLeftOut) {
    ScopedLogCapture log;
    // The raw string needs its delimiter j, because the formula bi(100) is followed by a quote,
    // and that pair would end a plain raw string in the middle of the document.
    const std::optional<StorageMiniGameConfig> config = platform::json::FromJson<StorageMiniGameConfig>(R"j({
        "columns": 4, "rows": 3, "cost": 2,
        "ultimatePrizes": [{"rewardType": "Chest", "chestId": "golden_chest"}, {"rewardType": "Treasure"}],
        "basicPrizes": [
            {"typeNumber": 1, "rewardType": "Coins", "valueFormula": "bi(100)"},
            {"typeNumber": 2, "rewardType": "RandomCard", "rarity": "Rare"},
            {"typeNumber": 3, "rewardType": "RandomCard"},
            {"typeNumber": 4, "chestId": "wooden_chest"},
            {"typeNumber": 5, "rewardType": "Dynamite"}]})j");
    ASSERT_TRUE(config.has_value());
    // Fatal, as the next line indexes the list.
    ASSERT_EQ(config->UltimatePrizes.size(), 1u);
    EXPECT_EQ(config->UltimatePrizes[0].ChestId, "golden_chest");
    std::vector<std::int32_t> kept;
    for (const StorageMiniGameRewardConfig& prize : config->BasicPrizes) {
        kept.push_back(prize.TypeNumber);
    }
    // Prize 3 is a random card without a rarity and prize 4 has no kind, so 1, 2 and 5 remain.
    // Prize 5 needs neither an id nor a formula to be kept.
    EXPECT_EQ(kept, (std::vector<std::int32_t>{1, 2, 5}));
    EXPECT_EQ(config->BasicPrizes[0].RewardType, UniversalRewardType::Coin);  // the old name still reads
    EXPECT_EQ(config->BasicPrizes[1].RarityType, common::RarityType::Rare);
    // One error for the unknown Treasure among the ultimate prizes and one each for basic prizes 3
    // and 4.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(
        log.Contains("StorageMiniGame> $.ultimatePrizes[1]: Entry 1 of a list of StorageMiniGameRewardConfig "
                     "cannot be read",
                     LogLevel::Error));
}

// Read from the content pack, the line of a left-out prize says in which file and where it is.
TEST(StorageMiniGameConfigTest, ALeftOutPrizeOfAPackDocumentNamesTheFileAndThePlace) {
    ScopedLogCapture log;
    // The line breaks and spaces of this text matter: the bad prize starts on the fourth line
    // after four spaces, which is the 4:5 expected in the log.
    const std::shared_ptr<StorageMiniGameConfig> config = ConfigUtility::Parse<StorageMiniGameConfig>(
        "{\n  \"ultimatePrizes\": [\n    {\"rewardType\": \"Chest\", \"chestId\": \"c\"},\n    "
        "{\"rewardType\": \"Treasure\"}]}",
        "configs/1.0/StorageMiniGameConfig.json", "StorageMiniGameConfig_1.0.asset");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->UltimatePrizes.size(), 1u);
    // The line gives the place twice, as line and column for an editor and as a JSON path,
    // followed by the asset name passed to Parse.
    EXPECT_TRUE(
        log.Contains("StorageMiniGame> configs/1.0/StorageMiniGameConfig.json:4:5 $.ultimatePrizes[1] "
                     "(StorageMiniGameConfig_1.0.asset): Entry 1 of a list of StorageMiniGameRewardConfig "
                     "cannot be read",
                     LogLevel::Error))
        << (log.Messages().empty() ? std::string() : log.Messages().back().text);
}

// The rewards are worth 10, 20, 30 and so on, so the amount alone shows which entry was returned.
JettonsShopConfig ShopWithExtraRewards(int count) {
    JettonsShopConfig config;
    for (int index = 0; index < count; ++index) {
        JettonsShopExtraReward reward;
        reward.Jettons = 10 * (index + 1);
        config.ExtraRewards.push_back(reward);
    }
    return config;
}

TEST(JettonsShopConfigExtensionsTest, TheExtraRewardIndexIsClampedIntoTheList) {
    struct Case {
        std::int32_t index;
        std::int32_t jettons;
        bool clamped;
    };
    // Index 2 and index 3 both give 30; only the flag tells a true hit on the last entry from a
    // clamped one. The limits of the integer type show that no arithmetic on the index overflows
    // into a wrong entry.
    const Case cases[] = {
        {7, 30, true},
        {3, 30, true},
        {2, 30, false},
        {1, 20, false},
        {0, 10, false},
        {-1, 10, true},
        {std::numeric_limits<std::int32_t>::max(), 30, true},
        {std::numeric_limits<std::int32_t>::min(), 10, true},
    };
    const JettonsShopConfig config = ShopWithExtraRewards(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto reward = JettonsShopConfigExtensions::GetExtraRewardClamped(config, c.index);
        ASSERT_TRUE(reward.has_value());
        EXPECT_EQ(reward->first.Jettons, c.jettons);
        EXPECT_EQ(reward->second, c.clamped);
    }
}

// With nothing to clamp to, even index 0 has no answer, so the result is an empty optional and
// callers must check it before use.
TEST(JettonsShopConfigExtensionsTest, AShopWithoutExtraRewardsIsLoggedAndGivesNone) {
    ScopedLogCapture log;
    EXPECT_EQ(JettonsShopConfigExtensions::GetExtraRewardClamped(JettonsShopConfig{}, 0), std::nullopt);
    EXPECT_TRUE(log.Contains("JettonsShop> The jettons shop has no extra rewards", LogLevel::Error));
}

TEST(JettonsShopConfigExtensionsTest, AShopIsValidWithASlot) {
    // A null shop is an accepted argument and counts as not valid, so a caller can pass the result
    // of a failed load directly.
    EXPECT_FALSE(JettonsShopConfigExtensions::IsValid(nullptr));
    JettonsShopConfig config = ShopWithExtraRewards(2);
    // Extra rewards alone do not make a shop valid.
    EXPECT_FALSE(JettonsShopConfigExtensions::IsValid(&config));
    // A slot with nothing but default values is enough: validity asks whether there is a slot, not
    // whether its contents make sense.
    config.Slots.insert_or_assign("gems", JettonsShopSlot{});
    EXPECT_TRUE(JettonsShopConfigExtensions::IsValid(&config));
}

}  // namespace tobrins::config::minigameconfigstest
