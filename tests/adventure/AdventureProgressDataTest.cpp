/*
 * Pins how the adventure progress record counts, stores and reads back a player's progress. The
 * record is changed through its fields and counting calls, saved through a proxy to
 * adventureData.json, and loaded again to be checked through a read-only view. Stored rewards are
 * keyed by a cell name such as 4_17, and the view hands one out after checking its kind and
 * usability. Damaged rewards are dropped on load with an error log while the rest of the record
 * survives.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureProgressData.h"
#include "adventure/BonusRewardsData.h"
#include "platform/json/Json.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using config::UniversalRewardType;
using meta::rewards::UniversalRewardConfig;

// Builds a usable reward, with an amount formula and a multiplier of 1. Tests that need an
// unusable one spoil a single field of this result, so a failure points at that field.
UniversalRewardConfig FixedReward(UniversalRewardType type, std::string value, std::string id = {}) {
    return UniversalRewardConfig(type, std::move(value), "adventureStandard", std::move(id),
                                 common::RarityType::Rare, common::RareItemType::Undefined, std::nullopt,
                                 1.0F, common::AdventureVisualTypes::Maya);
}

class AdventureProgressDataTest : public userdata::test_support::RecordFixture {};

// The total and the per-zone map must move together: excavating in zones 3, 3 and 1 gives a total
// of 3 and the counts 3:2 and 1:1. A claim has its own counters and leaves these as they were.
TEST_F(AdventureProgressDataTest, AFreshRecordCountsExcavationsAndClaimsByZone) {
    AdventureProgressData record;
    EXPECT_TRUE(record.NeedToCheckMigration);
    EXPECT_TRUE(record.UseOldMapAndRewards);
    EXPECT_EQ(record.BonusRewardsData.InitialCompassesCount, -1);

    record.OnNewExcavated(3);
    record.OnNewExcavated(3);
    record.OnNewExcavated(1);
    record.OnNewClaimed(3);

    EXPECT_EQ(record.ExcavatedObjectCount, 3U);
    EXPECT_EQ(record.ExcavatedRewardsByZone, (AdventureProgressData::ZoneCounters{{3, 2}, {1, 1}}));
    EXPECT_EQ(record.ClaimedRewardsCount, 1U);
    EXPECT_EQ(record.ClaimedRewardsByZone, (AdventureProgressData::ZoneCounters{{3, 1}}));
}

// The answer is an index into the targets, while the claimed set holds target values. With 25
// collected and 10 claimed, the answer is 1, the index of 20. Exactly 30 reaches the target 30, a
// gap comes before later targets (20 alone claimed gives 0), and -1 means that nothing reached is
// left to claim.
TEST(BonusRewardsDataTest, TheFirstReachedTargetNotYetClaimedAnswers) {
    struct Case {
        std::int64_t collected;
        std::set<std::int32_t> claimed;
        std::int32_t expected;
    };
    const std::vector<std::int32_t> targets{10, 20, 30};
    for (const Case& c : std::vector<Case>{
             {25, {10}, 1},
             {25, {10, 20}, -1},
             {5, {}, -1},
             {30, {}, 0},
             {30, {20}, 0},
             {30, {10, 20}, 2},
             {1000, {10, 20, 30}, -1},
         }) {
        BonusRewardsData data;
        data.ClaimedRewards = c.claimed;
        EXPECT_EQ(data.HasUnclaimedRewards(c.collected, targets), c.expected) << "collected " << c.collected;
    }
}

TEST_F(AdventureProgressDataTest, TheFileHoldsPlainJsonAndReadsBackWhole) {
    {
        auto proxy = Load<AdventureProgressData>();
        AdventureProgressData& record = proxy->ReadWrite();
        record.UseOldMapAndRewards = false;
        record.NeedToCheckMigration = false;
        record.OnNewExcavated(2);
        record.OnNewClaimed(2);
        record.BonusRewardsData.InitialCompassesCount = 12;
        record.BonusRewardsData.ClaimedRewards = {10, 30};
        config::ContentConfig ticket;
        ticket.RewardType = UniversalRewardType::PremiumPass;
        ticket.Amount = "1";
        record.BoughtPremiumsInfo.insert_or_assign(2, AdventurePremiumPassData{"pass_2", 2, {ticket}});
        record.CalculatedRewards.insert_or_assign(
            "4_17", FixedReward(UniversalRewardType::Chest, "1", "Iron_chest_main"));
        // A default-built reward is not usable; saving still keeps it and marks it as corrupted.
        record.CalculatedRewards.insert_or_assign("3_9", UniversalRewardConfig());
        record.AdventureShown.SetValue(true);
        record.HasUnlockedEntity.SetValue(true);
        proxy->ForceSave();
    }

    const std::optional<std::string> text = Read(Root() / "adventureData.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find("$type"), std::string::npos);
    platform::json::Value document = platform::json::Parse(*text);
    EXPECT_EQ(platform::json::Dump(document["AdventureShown"]), R"({"Value":true,"HasValue":true})");
    platform::json::Value& chest = document["CalculatedRewards"]["4_17"];
    // Enum values are stored as numbers: Chest is 2, and so is Rare in the next check. Renumbering
    // either enum would change the meaning of files already saved.
    EXPECT_EQ(platform::json::Dump(chest["Type"]), "2");
    EXPECT_EQ(platform::json::Dump(chest["Rarity"]), "2");
    EXPECT_EQ(platform::json::Dump(chest["IsCorrupted"]), "false");
    EXPECT_EQ(platform::json::Dump(document["CalculatedRewards"]["3_9"]["IsCorrupted"]), "true");
    // JSON object names are strings, so zone 2 becomes a quoted key that loading must turn back
    // into an integer.
    EXPECT_EQ(platform::json::Dump(document["ExcavatedRewardsByZone"]), R"({"2":1})");

    auto reloaded = Load<AdventureProgressData>();
    const AdventureProgressData::ReadOnly& view = reloaded->ReadOnly();
    EXPECT_FALSE(view.UseOldMapAndRewards());
    EXPECT_FALSE(view.NeedToCheckMigration());
    EXPECT_EQ(view.ExcavatedObjectCount(), 1U);
    EXPECT_EQ(view.ClaimedRewardsByZone(), (AdventureProgressData::ZoneCounters{{2, 1}}));
    EXPECT_EQ(view.BonusRewardsData().InitialCompassesCount, 12);
    EXPECT_EQ(view.BonusRewardsData().ClaimedRewards, (std::set<std::int32_t>{10, 30}));
    ASSERT_EQ(view.BoughtPremiumsInfo().size(), 1U);
    EXPECT_EQ(view.BoughtPremiumsInfo().find(2)->second.RewardsToGive.size(), 1U);
    EXPECT_TRUE(view.AdventureShown().Value());
    EXPECT_TRUE(view.HasUnlockedEntity().Value());
    EXPECT_EQ(view.TryGetPreCalculatedReward("4_17", UniversalRewardType::Chest),
              FixedReward(UniversalRewardType::Chest, "1", "Iron_chest_main"));
}

TEST_F(AdventureProgressDataTest, AStoredRewardIsUsedOnlyForItsKindAndWhenUsable) {
    AdventureProgressData record;
    record.CalculatedRewards.insert_or_assign("1_5", FixedReward(UniversalRewardType::Gem, "40"));
    UniversalRewardConfig noAmount = FixedReward(UniversalRewardType::Chest, "1", "Iron_chest_main");
    // This reward and the next keep the kind Chest, so a refusal can come only from the missing
    // formula or the zero multiplier.
    noAmount.ValueFormula.reset();
    record.CalculatedRewards.insert_or_assign("2_5", noAmount);
    UniversalRewardConfig noMultiplier = FixedReward(UniversalRewardType::Chest, "1", "Iron_chest_main");
    noMultiplier.Multiplier = 0.0F;
    record.CalculatedRewards.insert_or_assign("3_5", noMultiplier);
    // The record is moved into the view, so its entries have to be added before this point.
    const AdventureProgressData::ReadOnly view(
        std::make_shared<const AdventureProgressData>(std::move(record)));

    EXPECT_TRUE(view.TryGetPreCalculatedReward("1_5", UniversalRewardType::Gem).has_value());
    // The map changed under the stored reward: the cell now holds a chest.
    EXPECT_FALSE(view.TryGetPreCalculatedReward("1_5", UniversalRewardType::Chest).has_value());
    EXPECT_FALSE(view.TryGetPreCalculatedReward("2_5", UniversalRewardType::Chest).has_value());
    EXPECT_FALSE(view.TryGetPreCalculatedReward("3_5", UniversalRewardType::Chest).has_value());
    EXPECT_FALSE(view.TryGetPreCalculatedReward("9_9", UniversalRewardType::Gem).has_value());
}

TEST_F(AdventureProgressDataTest, AnEditedFileKeepsWhatIsSoundAndDropsRewardsOfUnknownKinds) {
    // Entry 1_1 has an unknown kind and 2_1 an unknown visual type, so both are dropped. Entry 3_1
    // leaves out fields such as Rarity and still loads. Kind 0 is Gem, as the lookup of 3_1 below
    // shows.
    Write(Root() / "adventureData.json",
          R"({"ExcavatedObjectCount":7,"UseOldMapAndRewards":false,)"
          R"("CalculatedRewards":{"1_1":{"Type":99,"ValueFormula":"5","Multiplier":1},)"
          R"("2_1":{"Type":0,"ValueFormula":"5","Multiplier":1,"Rarity":0,"AdventureVisualType":42},)"
          R"("3_1":{"Type":0,"ValueFormula":"5","Multiplier":1}},)"
          R"("HasUnlockedEntity":{"Value":true}})");

    auto proxy = Load<AdventureProgressData>();
    const AdventureProgressData::ReadOnly& view = proxy->ReadOnly();
    EXPECT_EQ(view.ExcavatedObjectCount(), 7U);
    EXPECT_FALSE(view.UseOldMapAndRewards());
    EXPECT_TRUE(view.HasUnlockedEntity().Value());
    // Counted on the record itself, which shows that bad entries are removed on load and not
    // merely refused at lookup.
    EXPECT_EQ(view.Data().CalculatedRewards.size(), 1U);
    EXPECT_TRUE(view.TryGetPreCalculatedReward("3_1", UniversalRewardType::Gem).has_value());
    EXPECT_TRUE(log_.Contains("Adventure> The stored reward of cell 1_1", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("Adventure> The stored reward of cell 2_1", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::adventure
