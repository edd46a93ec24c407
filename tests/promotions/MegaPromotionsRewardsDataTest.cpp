#include "promotions/MegaPromotionsRewardsData.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionBonusRewardConfig.h"
#include "promotions/MegaPromotionBonusStripState.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/MegaPromotionsConfig.h"
#include "promotions/PromotionsData.h"

namespace tobrins::promotions {
namespace {

using State = MegaPromotionRewardState;

MegaPromotionBonusRewardsConfig Rewards(std::initializer_list<std::int64_t> timesToNext) {
    MegaPromotionBonusRewardsConfig config;
    for (const std::int64_t time : timesToNext) {
        MegaPromotionBonusRewardConfig reward;
        reward.Amount = "10";
        reward.TimeToNextReward = time;
        config.push_back(reward);
    }
    return config;
}

std::vector<State> States(const MegaPromotionsRewardsData& slots) {
    std::vector<State> states;
    for (const MegaPromotionRewardData& slot : slots) {
        states.push_back(slot.State);
    }
    return states;
}

constexpr std::int64_t T = 1'000'000;

// The slots of a mega promotion started at T with rewards taking 0, 60 and 60 seconds.
MegaPromotionsRewardsData StartedAtT(const MegaPromotionBonusRewardsConfig& config) {
    MegaPromotionsRewardsData slots;
    EXPECT_TRUE(slots.UpdateRewardsData(config, T));
    return slots;
}

TEST(MegaPromotionsRewardsDataTest, AStartOpensTheFirstRewardAndChainsTheSecondFromItsOpening) {
    const MegaPromotionBonusRewardsConfig config = Rewards({0, 60, 60});
    MegaPromotionsRewardsData slots = StartedAtT(config);
    EXPECT_EQ(States(slots), (std::vector{State::Open, State::Opening, State::Closed}));
    EXPECT_EQ(slots[0].OpenEndTime, T);
    EXPECT_EQ(slots[1].OpenEndTime, T + 60);

    // The end second itself is not yet past.
    EXPECT_FALSE(slots.UpdateRewardsData(config, T + 60));
    EXPECT_EQ(slots[1].State, State::Opening);
    // Two rewards wait: the third stays Closed however long the player is away.
    EXPECT_TRUE(slots.UpdateRewardsData(config, T + 61));
    EXPECT_EQ(States(slots), (std::vector{State::Open, State::Open, State::Closed}));
    EXPECT_FALSE(slots.UpdateRewardsData(config, T + 86'400));
    EXPECT_EQ(slots[2].State, State::Closed);
}

TEST(MegaPromotionsRewardsDataTest, AClaimThatLeavesOneRewardWaitingStartsTheNextTimerFromTheClaim) {
    const MegaPromotionBonusRewardsConfig config = Rewards({0, 60, 60});
    MegaPromotionsRewardsData slots = StartedAtT(config);
    slots.UpdateRewardsData(config, T + 61);

    // The claim of reward 0 at T+500, as the controller does it: the timer first, then the claim.
    slots.TryStartTimerLoop(config, T + 500);
    slots[0].State = State::Claimed;
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open, State::Opening}));
    EXPECT_EQ(slots[2].OpenEndTime, T + 560);
    EXPECT_FALSE(slots.UpdateRewardsData(config, T + 560));
    EXPECT_TRUE(slots.UpdateRewardsData(config, T + 561));
    EXPECT_EQ(slots[2].State, State::Open);

    // With one reward Open the timer loop starts nothing.
    MegaPromotionsRewardsData single = StartedAtT(config);
    single.TryStartTimerLoop(config, T + 10);
    EXPECT_EQ(single[1].OpenEndTime, T + 60);
    EXPECT_EQ(single[2].State, State::Closed);
}

TEST(MegaPromotionsRewardsDataTest, AfterAnAbsenceEachCheckOpensOneMoreRewardUntilTwoWait) {
    const MegaPromotionBonusRewardsConfig config = Rewards({0, 60, 60, 60});
    MegaPromotionsRewardsData slots = StartedAtT(config);
    // Reward 0 claimed at once; the player then leaves for a day.
    slots[0].State = State::Claimed;
    const std::int64_t back = T + 86'400;

    EXPECT_TRUE(slots.UpdateRewardsData(config, back));
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open, State::Opening, State::Closed}));
    // Chained from the scheduled opening, not from the return.
    EXPECT_EQ(slots[2].OpenEndTime, T + 120);

    EXPECT_TRUE(slots.UpdateRewardsData(config, back + 1));
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open, State::Open, State::Closed}));
    EXPECT_FALSE(slots.UpdateRewardsData(config, back + 2));
}

TEST(MegaPromotionsRewardsDataTest, ASingleRewardOpensAtOnceAndNoTimerEverStarts) {
    const MegaPromotionBonusRewardsConfig config = Rewards({0});
    MegaPromotionsRewardsData slots = StartedAtT(config);
    EXPECT_EQ(States(slots), std::vector{State::Open});
    slots.TryStartTimerLoop(config, T + 1);
    slots[0].State = State::Claimed;
    EXPECT_FALSE(slots.UpdateRewardsData(config, T + 1000));
    EXPECT_TRUE(slots.IsAllClaimed());

    // No rewards at all: nothing to open, and all of nothing is claimed.
    MegaPromotionsRewardsData none;
    EXPECT_FALSE(none.UpdateRewardsData({}, T));
    EXPECT_TRUE(none.IsAllClaimed());
    EXPECT_FALSE(none.IsAnyCanClaimed());
}

TEST(MegaPromotionsRewardsDataTest, TheSlotsFollowAConfigThatGrowsOrShrinks) {
    MegaPromotionsRewardsData slots = StartedAtT(Rewards({0, 60}));
    slots[0].State = State::Claimed;
    slots.UpdateRewardsData(Rewards({0, 60}), T + 61);
    ASSERT_EQ(States(slots), (std::vector{State::Claimed, State::Open}));

    // A longer list: the new slot is appended Closed, then started from the last opening.
    EXPECT_TRUE(slots.UpdateRewardsData(Rewards({0, 60, 30}), T + 62));
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open, State::Opening}));
    EXPECT_EQ(slots[2].OpenEndTime, T + 90);

    // A shorter one cuts from the end; the cut alone is no change.
    EXPECT_FALSE(slots.UpdateRewardsData(Rewards({0, 60}), T + 63));
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open}));
}

TEST(MegaPromotionsRewardsDataTest, OpenAllOpensEveryUnclaimedSlotAndTheQueriesFindThem) {
    MegaPromotionsRewardsData slots = StartedAtT(Rewards({0, 60, 60, 60}));
    slots[0].State = State::Claimed;
    slots.OpenAll();
    EXPECT_EQ(States(slots), (std::vector{State::Claimed, State::Open, State::Open, State::Open}));
    // A slot that never started keeps its zero time.
    EXPECT_EQ(slots[3].OpenEndTime, 0);
    EXPECT_TRUE(slots.IsAnyCanClaimed());
    EXPECT_FALSE(slots.IsAllClaimed());
    EXPECT_EQ(slots.CountOf(State::Open), 3);
    EXPECT_EQ(slots.FirstElementWithState(State::Open), 1);
    EXPECT_EQ(slots.LastElementWithState(State::Open), 3);
    EXPECT_EQ(slots.FirstElementWithState(State::Opening), -1);
    EXPECT_EQ(slots.LastElementWithState(State::Opening), -1);
}

TEST(MegaPromotionsRewardsDataTest, TheSlotsAreSavedAsAListOfStatesByName) {
    PromotionsData record;
    MegaPromotionsRewardsData slots = StartedAtT(Rewards({0, 60}));
    record.ActiveMegaPromotionsRewardData.insert_or_assign("mega_1", slots);
    const std::string json = platform::json::ToJson(record);
    EXPECT_NE(
        json.find(R"("ActiveMegaPromotionsRewardData":{"mega_1":[{"State":"Open","OpenEndTime":1000000},)"
                  R"({"State":"Opening","OpenEndTime":1000060}]})"),
        std::string::npos)
        << json;
    const std::optional<PromotionsData> back = platform::json::FromJson<PromotionsData>(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);

    // A slot or list that does not read costs only itself: the slot stays Closed, so its line restarts,
    // and the rest of the record is kept.
    const std::optional<PromotionsData> odd = platform::json::FromJson<PromotionsData>(
        R"({"ActiveMegaPromotions": {"mega_1": {"Id": "mega_1"}},
            "ActiveMegaPromotionsRewardData": {"mega_1": [{"State": "Bogus", "OpenEndTime": 5}], "mega_2": 7}})");
    ASSERT_TRUE(odd.has_value());
    EXPECT_TRUE(odd->ActiveMegaPromotions.contains("mega_1"));
    EXPECT_EQ(odd->ActiveMegaPromotionsRewardData.at("mega_1"),
              (MegaPromotionsRewardsData{{State::Closed, 5}}));
}

TEST(MegaPromotionsRewardsDataTest, TheConfigsReadInFileOrderAndBadRewardsAreLeftOut) {
    const std::optional<MegaPromotionsConfig> megas = platform::json::FromJson<MegaPromotionsConfig>(R"({
        "mega_b": {"id": "mega_b", "startTimestamp": 10, "endTimestamp": 20, "level": 3,
                   "timeToShowOnLevelStart": 3600, "promotions": ["p1", "p2"], "iconName": "icon",
                   "backgroundName": "bg"},
        "mega_a": {"id": "mega_a"}})");
    ASSERT_TRUE(megas.has_value());
    ASSERT_EQ(megas->size(), 2U);
    EXPECT_EQ(megas->begin()->first, "mega_b");
    const MegaPromotionConfig& b = megas->at("mega_b");
    EXPECT_EQ(b.EndTimestamp, 20);
    EXPECT_EQ(b.StartLevel, 3);
    EXPECT_EQ(b.TimeBeforeNextAutoShow, 3600);
    EXPECT_EQ(b.Promotions, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(b.BackgroundSpriteName, "bg");

    const std::optional<MegaPromotionsBonusRewardsConfig> rewards =
        platform::json::FromJson<MegaPromotionsBonusRewardsConfig>(R"({"mega_b": [
        {"rewardType": "Gem", "rewardAmount": "5", "timeToNext": 0},
        {"rewardAmount": "5", "timeToNext": 60},
        {"rewardType": "Coin", "rewardAmount": "5", "timeToNext": -60},
        {"rewardType": "Chest", "rewardId": "chest_1", "rewardAmount": "1", "timeToNext": 120}]})");
    ASSERT_TRUE(rewards.has_value());
    const MegaPromotionBonusRewardsConfig& list = rewards->at("mega_b");
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].RewardType, config::UniversalRewardType::Chest);
    EXPECT_EQ(list[1].RewardQueryId, "chest_1");
    EXPECT_EQ(list[1].TimeToNextReward, 120);
}

MegaPromotionsRewardsData Slots(std::initializer_list<State> states) {
    MegaPromotionsRewardsData slots;
    for (const State state : states) {
        slots.push_back({state, 0});
    }
    return slots;
}

TEST(MegaPromotionsRewardsDataTest, ThePopupPageHoldsTheRewardAfterTheLastClaimOrTheFirstClaimableOne) {
    constexpr State C = State::Closed;
    constexpr State Og = State::Opening;
    constexpr State O = State::Open;
    constexpr State Cl = State::Claimed;
    struct Case {
        MegaPromotionsRewardsData slots;
        BonusRewardMetaData expected;
    };
    const Case cases[] = {
        {Slots({}), {-1, 0, 0, 0, false}},
        {Slots({O, Og, C, C, C, C}), {1, 0, 6, 0, false}},
        // The last claim on the first page: the next page holds the reward after it.
        {Slots({Cl, Cl, Cl, O, Og, C}), {4, 3, 6, 3, false}},
        // The reward after the last claim is still on the first page.
        {Slots({Cl, Cl, O, Og, C, C}), {3, 0, 6, 2, false}},
        // An earlier claimable reward wins over a later claim.
        {Slots({O, Cl, Cl, Cl, O, C}), {-1, 0, 6, 3, false}},
        // Nothing Open or Opening: the first page.
        {Slots({Cl, Cl, Cl, Cl, C, C}), {-1, 0, 6, 4, false}},
        {Slots({Cl, Cl, Cl, Cl, O, O}), {-1, 3, 6, 4, true}},
        {Slots({Cl, Cl, Cl, Cl, Cl, Cl}), {-1, 0, 6, 6, true}},
        // A list of four ends on a page of one.
        {Slots({Cl, Cl, Cl, O}), {-1, 3, 4, 3, true}},
    };
    for (const Case& c : cases) {
        const BonusRewardMetaData data = BonusRewardMetaData::FromSlots(c.slots);
        EXPECT_EQ(data, c.expected) << "slots " << c.slots.size() << ", claimed " << c.expected.ClaimedCount
                                    << ", start " << data.ElementToViewStart << ", timer "
                                    << data.ElementIndexToTimerView;
    }
    BonusRewardMetaData lastPage;
    lastPage.ElementToViewStart = 3;
    EXPECT_EQ(lastPage.PageEnd(4), 4U);
    EXPECT_EQ(lastPage.PageEnd(9), 6U);
    EXPECT_EQ(lastPage.PageEnd(2), 2U);
}

TEST(MegaPromotionsRewardsDataTest, TheStripShowsAClaimButtonOnOpenRewardsAndAChecksOnClaimedOnes) {
    using Strip = MegaPromotionBonusStripState;
    const MegaPromotionsRewardsData slots =
        Slots({State::Claimed, State::Claimed, State::Claimed, State::Claimed, State::Open, State::Opening,
               State::Closed});
    const BonusRewardMetaData page = BonusRewardMetaData::FromSlots(slots);
    ASSERT_EQ(page.ElementToViewStart, 3);
    const Strip strip = Strip::Of(slots, page);
    EXPECT_EQ(strip.Points[0], (Strip::Point{3, 4, false, true, true}));
    EXPECT_EQ(strip.Points[1], (Strip::Point{4, 5, true, false, false}));
    EXPECT_EQ(strip.Points[2], (Strip::Point{5, 6, false, false, true}));
    EXPECT_EQ(strip.SliderValue, 2);
    EXPECT_TRUE(strip.StatusVisible);
    EXPECT_EQ(strip.StatusKey, Strip::TimerExist);
    EXPECT_EQ(strip.TimerIndex, 5);

    // The short last page: its missing positions show plain points; with every reward out the
    // status line hides.
    const MegaPromotionsRewardsData done =
        Slots({State::Claimed, State::Claimed, State::Claimed, State::Open});
    const Strip last = Strip::Of(done, BonusRewardMetaData::FromSlots(done));
    EXPECT_EQ(last.Points[0].Index, 3);
    EXPECT_TRUE(last.Points[0].ClaimButton);
    EXPECT_EQ(last.Points[2], (Strip::Point{5, 6, false, false, true}));
    EXPECT_EQ(last.SliderValue, 1);
    EXPECT_FALSE(last.StatusVisible);
    EXPECT_EQ(last.StatusKey, Strip::TimerNotExist);
    EXPECT_EQ(last.TimerIndex, -1);
}

}  // namespace
}  // namespace tobrins::promotions
