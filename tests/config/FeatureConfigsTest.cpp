/*
 * Checks how feature configs read from JSON, what a few of their methods answer, and that the
 * documents of the default pack agree with each other. Most tests pass a small inline document to
 * Read and compare fields, with a log capture alive during the read because a skipped entry leaves
 * no trace except its message. The wheel slot tests depend on the shared Locale instance, which
 * their fixture fills beforehand. The last test loads pack documents through ReadPackDocument and
 * follows the keys that link one table to another.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "PackDocumentSupport.h"
#include "common/LocaleTestSupport.h"
#include "config/FreeChestConfig.h"
#include "config/IconsConfig.h"
#include "config/MiniGameConfig.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "config/MysteryBarrelConfigs.h"
#include "config/NotificationsConfig.h"
#include "config/UIUnlockConfigs.h"
#include "config/WheelConfig.h"
#include "meta/SurpriseConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {

using meta::SurpriseConfig;
using meta::SurpriseOpeningType;
using meta::SurprisePointsData;
namespace {

namespace json = platform::json;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using test_support::ReadPackDocument;

using test_support::Read;

class WheelSlotTest : public common::testsupport::LocaleTest {
protected:
    // GoogleTest builds a new fixture for every test, so the table is loaded again each time and a
    // test may clear the locale without affecting the next one. The first row names the columns,
    // and {0} stands for the first argument: 100 in "{0} gems" gives "100 gems".
    WheelSlotTest() {
        InitTable("key;en\nWheelGem;{0} gems\nWheelTobrinLvl;Tobrin of level {0}\nWheelTime;{0} of time\n",
                  "en");
    }
};

TEST_F(WheelSlotTest, KindsWithAnIconHaveTheirOwnTextAndOthersShowTheAmount) {
    struct Case {
        UniversalRewardType type;
        std::string_view icon;
        std::string_view description;  // of the argument 100
    };
    // Coin and Chest have neither an icon key nor a text in the table, so their description is the
    // bare argument.
    const Case cases[] = {
        {UniversalRewardType::Gem, "game.header-panel.icon.gem", "100 gems"},
        {UniversalRewardType::Worker, "worker_icon", "Tobrin of level 100"},
        {UniversalRewardType::TimePotion, "time_potion", "100 of time"},
        {UniversalRewardType::Coin, "", "100"},
        {UniversalRewardType::Chest, "", "100"},
    };
    for (const Case& test : cases) {
        WheelConfig::WheelSlot slot;
        slot.Type = test.type;
        EXPECT_EQ(slot.IconKey(), test.icon) << static_cast<int>(test.type);
        EXPECT_EQ(slot.Description({100}), test.description) << static_cast<int>(test.type);
    }
    WheelConfig::WheelSlot coin;
    coin.Type = UniversalRewardType::Coin;
    // Without an argument there is no amount to show, and the text is empty instead of the call
    // failing.
    EXPECT_EQ(coin.Description({}), "");
}

TEST_F(WheelSlotTest, WithoutAStringTableTheTextIsItsKey) {
    // Has to come after the fixture's constructor, which has just filled the instance.
    common::Locale::ClearInstance();
    // No Type is set, yet the key is WheelGem, so a default slot counts as a Gem slot. The
    // argument 5 does not appear, because the key has no placeholder to put it in.
    WheelConfig::WheelSlot gem;
    EXPECT_EQ(gem.Description({5}), "WheelGem");
}

TEST(WheelConfigTest, ASlotWithoutAKindIsLeftOutWithAWheelError) {
    ScopedLogCapture capture;
    // Slot 1 has no type and slot 2 has an unknown one; both are dropped, and the slots behind
    // them move up. The Worker slot with index 3 therefore ends up at position 1, so a position in
    // Slots equals the slot's Index only when nothing was dropped.
    const auto wheel = Read<WheelConfig>(R"({"maxAdsLaunchCount": 3, "slots": [
        {"index": 0, "type": "Gem", "value": "5", "weight": 2.5},
        {"index": 1, "value": "7"},
        {"index": 2, "type": "Diamonds", "value": "9"},
        {"index": 3, "type": "Worker", "value": "2", "weight": 1}
    ]})");
    EXPECT_EQ(wheel.MaxAdsLaunchCount, 3);
    ASSERT_EQ(wheel.Slots.size(), 2u);
    EXPECT_EQ(wheel.Slots[0], (WheelConfig::WheelSlot{0, UniversalRewardType::Gem, "5", 2.5f}));
    EXPECT_EQ(wheel.Slots[1].Type, UniversalRewardType::Worker);
    // One error for each dropped slot. For the unknown type the message also carries the text that
    // was not recognised, which is how the bad entry can be found in the document.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains("Wheel> ", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Diamonds", LogLevel::Error));
}

// Above Level the button is open and below it closed, whatever the tutorial has reached. On Level
// itself it stays closed only while the tutorial flag is on, a sequence is named and its reached
// step is below Step: with Step 3, having reached 2 keeps it closed and having reached 3 opens it.
TEST(UIUnlockConfigTest, TheLevelDecidesAndOnTheLevelItselfTheTutorialMayHoldTheButtonBack) {
    UIUnlockConfig config;
    config.Level = 5;
    config.Sequence = "S";
    config.Step = 3;
    const std::map<std::string, std::int32_t> none;
    const std::map<std::string, std::int32_t> atTwo{{"S", 2}};
    const std::map<std::string, std::int32_t> atThree{{"S", 3}};
    // Progress in another sequence does not count, however far it went: "T" at 9 leaves "S"
    // unreached, the same as an empty map.
    const std::map<std::string, std::int32_t> otherOnly{{"T", 9}};
    struct Case {
        std::int32_t level;
        bool tutorial;
        const std::map<std::string, std::int32_t>* reached;
        bool unlocked;
    };
    const Case cases[] = {
        {6, true, &none, true},       {4, false, &atThree, false}, {5, false, &none, true},
        {5, true, &atTwo, false},     {5, true, &atThree, true},   {5, true, &none, false},
        {5, true, &otherOnly, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(config.IsButtonUnlocked(test.level, test.tutorial, *test.reached), test.unlocked)
            << "level " << test.level << ", tutorial " << test.tutorial;
    }
    // With no sequence named there is nothing to wait for, so reaching the level is enough even
    // with the tutorial flag on and no steps reached.
    config.Sequence.clear();
    EXPECT_TRUE(config.IsButtonUnlocked(5, true, none));
    EXPECT_EQ(config.UnlockLevel(), 5);
}

TEST(UIUnlockConfigTest, ButtonsAreKeyedByNameAndAnUnknownButtonIsSkipped) {
    ScopedLogCapture capture;
    // A key may be a button's name or its number, and "13" reads as DailyTasks. The unknown
    // "Teleport" costs only its own entry and is logged as a warning, not as an error.
    const auto unlocks = Read<UIUnlockConfigs>(R"({
        "Wheel": {"level": 2, "sequence": "wheel_intro", "step": 1, "state": true},
        "Teleport": {"level": 1},
        "13": {"level": 3}
    })");
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks.at(UIButtons::Wheel).Sequence, "wheel_intro");
    EXPECT_TRUE(unlocks.at(UIButtons::Wheel).State);
    EXPECT_FALSE(unlocks.at(UIButtons::Wheel).StateBeforeUnlock);
    EXPECT_EQ(unlocks.at(UIButtons::DailyTasks).Level, 3);
    EXPECT_TRUE(capture.Contains("Teleport", LogLevel::Warning));
}

TEST(MysteryBarrelConfigTest, RewardsWithoutAKindAreLeftOutAndTheRestReadByLevel) {
    ScopedLogCapture capture;
    // A reward's type may also be given as a number, and 0 reads as Gem. The second instant reward
    // has a weight but no type, so of the two only the Coin one is kept.
    const auto barrels = Read<MysteryBarrelConfigs>(R"({"mysteryBarrel": {"2": {
        "generationTime": 300, "trashRewardCoins": "10",
        "instantRewards": [{"type": "Coin", "weightFormula": "60", "valueFormula": "50"}, {"weightFormula": "1"}],
        "adsRewards": [{"type": 0, "weightFormula": "5"}]
    }}})");
    ASSERT_TRUE(barrels.MysteryBarrelLevelConfigs.contains(2));
    const MysteryBarrelLevelConfig& level = barrels.MysteryBarrelLevelConfigs.at(2);
    EXPECT_EQ(level.GenerationTime, 300);
    EXPECT_EQ(level.TrashRewardCoins, "10");
    ASSERT_EQ(level.InstantRewards.size(), 1u);
    EXPECT_EQ(level.InstantRewards[0].ToString(), "[Type:Coin WeightFormula:60 ValueFormula:50]");
    ASSERT_EQ(level.AdsRewards.size(), 1u);
    // A value formula left out reads as empty text.
    EXPECT_EQ(level.AdsRewards[0].ToString(), "[Type:Gem WeightFormula:5 ValueFormula:]");
    // The single error belongs to the reward without a type, so the missing value formula of the
    // ads reward is not reported as one.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("MysteryBarrel> ", LogLevel::Error));
}

TEST(SurpriseConfigTest, NumberedTablesReadAndARewardWithoutAKindIsLeftOut) {
    ScopedLogCapture capture;
    // The keys are numbers written as text and become integers. The price of 30 digits is far
    // beyond 64 bits and has to come back digit for digit, while the range "[100+" is kept as
    // plain text.
    const auto surprise = Read<SurpriseConfig>(R"({
        "rewardOpenPrice": {"1": {"type": "Free"}, "3": {"type": "Gems", "value": 123456789012345678901234567890}},
        "points": {"gems": [{"range": "[100+", "points": 1}]},
        "probabilities": {"0": {"1": "60", "2": "40"}},
        "rewards": {"0": {"1": {"type": "Chest", "id": "iron_chest", "value": 1}, "2": {"id": "nothing"}}}
    })");
    EXPECT_EQ(surprise.RewardOpenPrice.at(1).Type, SurpriseOpeningType::Free);
    EXPECT_EQ(surprise.RewardOpenPrice.at(3).Value.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(surprise.Points.Gems, (std::vector<SurprisePointsData>{{"[100+", 1}}));
    EXPECT_TRUE(surprise.Points.Runes.empty());
    // Reading does not compare the tables: the weight "40" for reward 2 stays although reward 2
    // itself is dropped below for having no type. That kind of mismatch is what the pack test
    // looks for.
    EXPECT_EQ(surprise.Probabilities.at(0).at(2), "40");
    const auto& rewards = surprise.Rewards.at(0);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.at(1).Type, UniversalRewardType::Chest);
    EXPECT_EQ(rewards.at(1).Id, "iron_chest");
    EXPECT_TRUE(capture.Contains("Surprise> ", LogLevel::Error));
}

TEST(SidebarConfigTest, EachButtonIsReadUnderItsOwnName) {
    // Containers may be given by name or by number, here 4 for DownRight, and keep their order. A
    // button the document leaves out keeps its default values, as Wheel does, without the read
    // failing.
    const auto icons = Read<IconsConfig>(R"({"icons": {
        "Mail": {"priority": 1, "containers": ["TopLeft"]},
        "RubyPromotion": {"priority": 13, "containers": ["TopRight", 4]}
    }})");
    EXPECT_EQ(icons.Icons.Mail, (SidebarButtonConfig{1, {ButtonsContainerType::TopLeft}}));
    EXPECT_EQ(icons.Icons.RubyPromotion,
              (SidebarButtonConfig{13, {ButtonsContainerType::TopRight, ButtonsContainerType::DownRight}}));
    EXPECT_EQ(icons.Icons.Wheel, SidebarButtonConfig{});
}

TEST(FeatureConfigsPackTest, TheDefaultPackReadsAndHoldsTogether) {
    const auto wheel = ReadPackDocument<WheelConfig>("1.0/main/WheelConfig.json");
    EXPECT_EQ(wheel.Slots.size(), 8u) << "one slot per segment of the wheel";
    for (std::size_t index = 0; index < wheel.Slots.size(); ++index) {
        // A slot dropped while reading would shift the ones after it, so comparing Index with the
        // position catches a gap as well as a wrong order.
        EXPECT_EQ(wheel.Slots[index].Index, static_cast<std::int32_t>(index));
        EXPECT_GT(wheel.Slots[index].Weight, 0.0f);
    }

    // Both modes hold the same set of documents under the same file names, so the loop only
    // changes the directory. The mode is added to the failure messages to tell which one broke.
    for (const std::string mode : {"main", "events/Desert"}) {
        const std::string dir = "1.0/" + mode + "/";
        const auto barrels = ReadPackDocument<MysteryBarrelConfigs>(dir + "MysteryBarrelConfigs.json");
        ASSERT_TRUE(barrels.MysteryBarrelLevelConfigs.contains(1)) << mode;
        for (const auto& [level, barrel] : barrels.MysteryBarrelLevelConfigs) {
            EXPECT_GT(barrel.GenerationTime, 0) << mode << " " << level;
            EXPECT_FALSE(barrel.InstantRewards.empty()) << mode << " " << level;
        }
        EXPECT_EQ(ReadPackDocument<FreeChestConfig>(dir + "FreeChestConfig.json").DefaultChestId,
                  "wooden_chest");
        EXPECT_GT(ReadPackDocument<MiniGameConfig>(dir + "MiniGameConfig.json").FreeJettonsReward, 0);
        const auto surprise = ReadPackDocument<SurpriseConfig>(dir + "SurpriseConfig.json");
        // Each box (by the order it is opened in) that has weights has its price, and every reward a
        // weight names is configured on every surprise level.
        EXPECT_FALSE(surprise.Rewards.empty()) << mode;
        // The first key is the box, and the keys inside chances are reward indexes. In the small
        // document of the surprise test, box 0 weighs rewards 1 and 2 while level 0 keeps only
        // reward 1, so the check for reward 2 would fail here. A reward dropped for lacking a type
        // is thus found as well.
        for (const auto& [opening, chances] : surprise.Probabilities) {
            EXPECT_TRUE(surprise.RewardOpenPrice.contains(opening)) << mode << " box " << opening;
            for (const auto& [level, rewards] : surprise.Rewards) {
                for (const auto& [index, weight] : chances) {
                    EXPECT_TRUE(rewards.contains(index))
                        << mode << " level " << level << " reward " << index << " (" << weight << ")";
                }
            }
        }
        const auto unlocks = ReadPackDocument<UIUnlockConfigs>(dir + "UIUnlockConfigs.json");
        EXPECT_TRUE(unlocks.contains(UIButtons::Shop)) << mode;
        EXPECT_FALSE(ReadPackDocument<NotificationsConfig>(dir + "NotificationsConfig.json").Shafts.empty())
            << mode;
    }
    EXPECT_EQ(
        ReadPackDocument<NotificationsConfig>("1.0/main/NotificationsConfig.json").Shafts.at(1).ShaftType,
        common::ShaftType::Third);

    const auto icons = ReadPackDocument<IconsConfig>("1.0/global/IconsConfig.json");
    // The buttons are separate members and not entries of a map, so they are listed by hand. A
    // button added to the config is checked only once it is added to this list too.
    const SidebarButtonConfig* all[] = {
        &icons.Icons.Mail,         &icons.Icons.DoubleIncome,   &icons.Icons.MiniGame,
        &icons.Icons.PiggyBank,    &icons.Icons.ChainPromotion, &icons.Icons.DelayedRewards,
        &icons.Icons.Promotion,    &icons.Icons.Offerwall,      &icons.Icons.Adventure,
        &icons.Icons.DailyTasks,   &icons.Icons.Wheel,          &icons.Icons.JettonsShop,
        &icons.Icons.RubyPromotion};
    for (const SidebarButtonConfig* button : all) {
        // The button does not know its own name, so the priority is printed to help find it.
        EXPECT_FALSE(button->Containers.empty()) << button->Priority;
    }
    const auto campaigns =
        ReadPackDocument<MysteryBarrelCampaignConfigs>("1.0/global/MysteryBarrelCampaignConfigs.json");
    // An assertion, not an expectation, because the next lines index the first element.
    ASSERT_EQ(campaigns.OverrideConfigs.size(), 1u);
    EXPECT_TRUE(campaigns.OverrideConfigs[0].Campaigns.contains("casual"));
    EXPECT_EQ(campaigns.OverrideConfigs[0].OverridedConfigForMain.GenerationTime, 240);
}

}  // namespace
}  // namespace tobrins::config
