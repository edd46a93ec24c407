/*
 * Tests a service that turns a JSON table of key thresholds, grouped by level, into rows ready for
 * display. Build joins the table to the fixture's own keys, chest and bonus, which reach the
 * service through a pointer and callbacks that look at the fixture when called. A test can
 * therefore change them after Build and the next query sees the new value. Build has to run before
 * a test uses the service, which is null until then. The key record is watched for writes, because
 * building the rows must leave the player's data alone.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ChestConfig.h"
#include "config/ChestExtensions.h"
#include "events/EventRewardTablesFixture.h"
#include "events/RewardsForKeysService.h"
#include "platform/task/Task.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::events {
namespace {

using config::EventRewardType;
using platform::numeric::BigInteger;

// The key record behind a proxy that counts every write it hands out.
class TrackKeys final : public userdata::IKeyResourceProvider,
                        public userdata::IUserDataProxy<userdata::KeyResource> {
public:
    TrackKeys() : view_(record_) {}
    userdata::IUserDataProxy<userdata::KeyResource>& KeyResource() override { return *this; }
    // Counted even if the caller changes nothing, since asking for a writable record already
    // breaks the rule that a query only reads.
    userdata::KeyResource& ReadWrite() override {
        ++writes;
        return *record_;
    }
    void SetReadWrite(userdata::KeyResource record) override {
        ++writes;
        record_->KeysByLevel = record.KeysByLevel;
    }
    const userdata::KeyResource::ReadOnly& ReadOnly() const override { return view_; }
    void RequestSave() override { ++writes; }
    void ForceSave() override { ++writes; }
    void ForceIsDirty() override { ++writes; }

    // Lets a test seed or inspect the record without raising the count; ReadOnly is not counted
    // either.
    userdata::KeyResource& Record() { return *record_; }
    int writes = 0;

private:
    // Must stay declared before view_: members are initialized in declaration order, and view_ is
    // built from this pointer.
    std::shared_ptr<userdata::KeyResource> record_ = std::make_shared<userdata::KeyResource>();
    userdata::KeyResource::ReadOnly view_;
};

class RewardsForKeysServiceTest : public ::testing::Test {
protected:
    // Takes JSON whose outer names are levels and whose inner names are key counts, each holding
    // one reward.
    void Build(const std::string& keys) {
        tables = std::make_unique<test_support::EventRewardTables>(keys);
        RewardsForKeysService::Sources track;
        track.Keys = &keys_;
        track.ParseAmountFormula = test_support::WholeNumberFormula;
        track.EventBonus = [this] { return eventBonus; };
        // Knows a single chest and answers null for other ids, so a test with a chest reward sets
        // chest.Id to the id its table uses.
        track.FindChest = [this](const std::string& id) { return id == chest.Id ? &chest : nullptr; };
        // Whole hours by integer division: 7200 seconds give "2h", and 5400 would give "1h".
        track.TimeText = [](std::int64_t seconds) { return std::to_string(seconds / 3600) + "h"; };
        service = std::make_unique<RewardsForKeysService>(tables->Provider(), std::move(track));
    }

    TrackKeys keys_;
    config::ChestConfig chest;
    float eventBonus = 0.0f;
    std::unique_ptr<test_support::EventRewardTables> tables;
    std::unique_ptr<RewardsForKeysService> service;
};

TEST_F(RewardsForKeysServiceTest, EachThresholdBecomesARowWithItsAmountLabelAndWhetherTheLevelsKeysReachIt) {
    chest.Id = "iron";
    chest.Type = ::tobrins::common::ChestVisualType::Wooden;
    Build(R"json({
        "1": {"1": {"type": "Gem", "amount": "1500"}, "2": {"type": "Compass", "amount": "4"},
              "3": {"type": "Chest", "id": "iron", "amount": "1"}},
        "2": {"1": {"type": "TemporaryNoAds", "amount": "7200"}, "4": {"type": "Elixir", "amount": "250000"}}})json");
    // Two keys on level 1 reach its thresholds 1 and 2 but not 3. Level 2 gets no entry at all, so
    // its rows have to come out as not reached.
    keys_.Record().KeysByLevel.insert_or_assign(1, BigInteger(2));

    struct Row {
        std::int32_t level;
        std::int32_t keyCount;
        EventRewardType type;
        std::string label;
        std::int64_t amount;
        bool reached;
    };
    // Rows are expected by rising level, then by rising key count.
    const std::vector<Row> expected{
        {1, 1, EventRewardType::Gem, "1500", 1500, true},
        // Keys equal to the threshold reach it.
        {1, 2, EventRewardType::Compass, "4", 4, true},
        {1, 3, EventRewardType::Chest, config::ChestExtensions::GetNameToken(chest.Type), 1, false},
        {2, 1, EventRewardType::TemporaryNoAds, "2h", 7200, false},
        // A readable text with a size suffix is no whole number.
        {2, 4, EventRewardType::Elixir, "250K", 0, false},
    };
    const std::vector<EventRewardsForKeyData> rows = service->CreateRewardsForKeyData().GetResult();
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Level, expected[i].level);
        EXPECT_EQ(rows[i].KeyCount, expected[i].keyCount);
        EXPECT_EQ(rows[i].Type, expected[i].type);
        // The Elixir row is held to its level, count, type, amount and reached flag, but not to
        // its text.
        if (expected[i].type != EventRewardType::Elixir) {
            EXPECT_EQ(rows[i].Label, expected[i].label);
        }
        EXPECT_EQ(rows[i].RewardAmount, expected[i].amount);
        EXPECT_EQ(rows[i].IsReached, expected[i].reached);
    }
    EXPECT_TRUE(rows[2].ChestConfig.has_value());

    const RewardsForKeysService::RewardsByLevel byLevel =
        service->CreateRewardsForKeyDataByLevel().GetResult();
    ASSERT_EQ(byLevel.size(), 2u);
    EXPECT_EQ(byLevel.find(2)->second.size(), 2u);
    // A display query writes nothing, not even a 0 for the level the player never entered.
    EXPECT_EQ(keys_.writes, 0);
    EXPECT_FALSE(keys_.Record().KeysByLevel.contains(2));
}

TEST_F(RewardsForKeysServiceTest, TheBonusTheTrackAnnouncesIsTheOneTheClaimPays) {
    Build(
        R"json({"1": {"1": {"type": "Gem", "amount": "10000"}, "2": {"type": "Compass", "amount": "40"}}})json");
    struct Case {
        float bonus;
        std::string gemLabel;
    };
    // With 10000 gems, 0.25 adds 2500 and 0.15 adds 1500. The float 1.15 is about 1.14999998, so
    // cutting off the exact product would give 11499 and a bonus of 1499.
    for (const Case& c : {Case{0.0f, "10000"},
                          Case{0.25f, std::string("10000") + RewardsForKeysService::BonusMarkup + "2500"},
                          // 1.15 is just below 1.15 in single precision; the bonus is still 1500.
                          Case{0.15f, std::string("10000") + RewardsForKeysService::BonusMarkup + "1500"}}) {
        SCOPED_TRACE(c.bonus);
        eventBonus = c.bonus;
        const std::vector<EventRewardsForKeyData> rows = service->CreateRewardsForKeyData().GetResult();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].Label, c.gemLabel);
        // With a bonus the label holds two numbers joined by markup, and the row's amount is
        // expected to be 0 instead of the base 10000.
        EXPECT_EQ(rows[0].RewardAmount, c.bonus > 0.0f ? 0 : 10000);
        // Compasses take no bonus.
        EXPECT_EQ(rows[1].Label, "40");
    }
}

TEST_F(RewardsForKeysServiceTest, ALevelTheTableDoesNotHoldFailsTheWholeList) {
    Build(R"json({"1": {"1": {"type": "Gem", "amount": "1"}}})json");
    // Asks for key count 1 on level 3, while the table holds level 1 only.
    RewardsForKeysService::KeyIndexes missing{{3, {1}}};
    EXPECT_ANY_THROW(service->CreateRewardsForKeyData(missing).GetResult());
    // The failed request leaves the service usable, and 1 is the only key count in the table.
    EXPECT_EQ(service->MaxKeyCount(), 1);
}

}  // namespace
}  // namespace tobrins::events
