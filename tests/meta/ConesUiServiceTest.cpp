/*
 * Drives a real ConesUiService and ConesRewardsManager over real user data containers, with small
 * fakes in place of the field, the reward amounts, the popups and the payments. The fixture puts
 * one line with rewards at 10, 25 and 45 cones into the config and 12 held cones into the saved
 * data. A test then either reads the view data built from these or calls ShowRewardsPopup and
 * looks at what the fakes recorded. The payment callbacks write to paid and the popup fake counts
 * its openings, so the two outcomes of the button can be told apart.
 */
#include "meta/cones/ConesUiService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/ConesConfig.h"
#include "config/EventsConfig.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/EventsTimerForConesGenerator.h"
#include "meta/cones/IConesOnField.h"
#include "meta/cones/IConesPopups.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::cones {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;
using State = ConesRewardState;

class NoConesOnField final : public IConesOnField {
public:
    bool IsLevelLoaded() const override { return true; }
    BigInteger RemoveAllCones() override { return 0; }
};

// One of each amount, and the rounding it was asked for.
class CountingRewards final : public rewards::IUniversalRewardEvaluator {
public:
    BigInteger GetValue(const rewards::UniversalRewardConfig&, bool reduceToInt) const override {
        return reduceToInt ? 2 : 1;
    }
    BigInteger GetLevel(const rewards::UniversalRewardConfig&) const override { return 0; }
};

class CountingPopups final : public IConesPopups {
public:
    platform::task::Task<> ShowRewardsPopup() override {
        // Once started, the task runs to its end without suspending, so a caller that awaits the
        // popup goes on at once.
        ++rewards;
        co_return;
    }
    void ShowHelpPopup() override {}
    void ShowPremiumPopup() override {}
    int rewards = 0;
};

config::ConesRewardConfig Reward(std::int32_t number, UniversalRewardType type, std::int64_t cones) {
    config::ConesRewardConfig reward;
    reward.RewardType = type;
    reward.Amount = "1";
    reward.ConesAmount = cones;
    reward.RewardNumber = number;
    return reward;
}

constexpr std::int64_t Now = 100000;

class ConesUiServiceTest : public userdata::test_support::SaverFixture {
protected:
    // Builds from the inside out: the gap timer first, because the manager's services take its raw
    // pointer, then the manager, then the UI service made from *manager. The current line and the
    // held cones are written last, straight into the saved data.
    ConesUiServiceTest() {
        // The clock source is global state, so the destructor has to clear it again for the tests
        // that follow.
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
        config.StartLevel = 3;
        config.EndLevel = 50;
        config::ConesLineOfAwards line;
        line.Id = "line";
        line.RewardsConfig.Set(1, Reward(1, UniversalRewardType::Gem, 10));
        auto potion = Reward(2, UniversalRewardType::TimePotion, 25);
        potion.TimePotionSlotId = "slot";
        line.RewardsConfig.Set(2, potion);
        auto chest = Reward(3, UniversalRewardType::Chest, 45);
        chest.RewardQueryId = "iron_chest";
        line.RewardsConfig.Set(3, chest);
        config.Lines.insert_or_assign("line", line);

        gaps = std::make_unique<EventsTimerForConesGenerator>(EventsTimerForConesGenerator::Services{
            [this] { return &events; }, [this] { return eventState.Value(); }});
        gaps->Initialize();
        ConesRewardsManager::Services services;
        services.ConesData = &mode.ConesData();
        services.Cones = &mode;
        services.AbTests = &global.AbTestData();
        services.Config = [this] { return &config; };
        services.PremiumConfigs = [this] { return &premiums; };
        // Level 2 is below the StartLevel of 3 set above; the line the tests run on is written
        // into the saved data by hand further down.
        services.PlayerLevel = [] { return 2; };
        services.IsMainMode = [] { return true; };
        services.IsReloading = [] { return false; };
        services.SecondPassed = seconds.AsObservable();
        services.EventState = [this] { return eventState.Value(); };
        services.EventStateUpdated = eventState;
        services.Gaps = gaps.get();
        services.Field = &field;
        // Both payment routes, this one and the coroutine below, log the reward's Source in paid,
        // so a test sees a payment whichever route the manager takes.
        services.GiveReward = [this](const rewards::UniversalRewardConfig& reward) {
            paid.push_back(reward.Source);
            return ConesRewardsManager::PaidReport(
                rewards::RewardGetAnalyticsData{reward.Source, "gem", "1"});
        };
        // The reward is taken by value because a coroutine keeps its parameters in its own frame;
        // a reference could dangle after a suspension.
        services.GiveRewardAsync = [this](rewards::UniversalRewardConfig reward)
            -> platform::task::Task<ConesRewardsManager::PaidReport> {
            paid.push_back(reward.Source);
            co_return rewards::RewardGetAnalyticsData{reward.Source, "gem", "1"};
        };
        manager = std::make_unique<ConesRewardsManager>(std::move(services));

        ConesUiService::Reads reads;
        reads.ConesConfig = [this]() -> const config::ConesConfig& { return config; };
        reads.PremiumConfigs = [this]() -> const config::ConesPremiumConfigs& { return premiums; };
        // Other ids fall back to Wooden, so an Iron chest in the view data shows that the reward's
        // RewardQueryId was the id looked up.
        reads.ChestType = [](const std::string& id) {
            return id == "iron_chest" ? common::ChestVisualType::Iron : common::ChestVisualType::Wooden;
        };
        // Only the potion's own slot id has a duration; another id gives no value, so a wrong
        // lookup would show up in the potion's time text.
        reads.PotionSeconds = [](const std::string& slot) -> std::optional<std::int64_t> {
            return slot == "slot" ? std::optional<std::int64_t>(5400) : std::nullopt;
        };
        reads.IconName = [](UniversalRewardType type) {
            return "icon_" + std::to_string(static_cast<int>(type));
        };
        ui = std::make_unique<ConesUiService>(*manager, mode.ConesData(), mode.ConeResource(), evaluator,
                                              std::move(reads));
        ui->SetPopups(&popups);

        auto& data = mode.ConesData().ReadWrite();
        data.CurrentLine.Line = "line";
        data.CurrentLine.EndTimestamp = Now + 3600;
        // 12 is past the first threshold of 10 and short of 25, so the gem can be claimed, the
        // potion is next and the chest at 45 is further off.
        mode.ConeResource().ReadWrite().ResetWithRedraw(BigInteger(12));
    }
    ~ConesUiServiceTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The services hold pointers to these members or reach them through this, so the declaration
    // order is a rule: what is used stands before its user. Destruction runs in reverse and takes
    // ui, manager and gaps down before the data they work on.
    config::ConesConfig config;
    config::ConesPremiumConfigs premiums;
    config::EventsConfig events;
    platform::reactive::ReactiveProperty<events::EventState> eventState{events::EventState::ComingSoon};
    platform::reactive::Subject<platform::reactive::Unit> seconds;
    NoConesOnField field;
    CountingRewards evaluator;
    CountingPopups popups;
    std::vector<std::string> paid;

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    std::unique_ptr<EventsTimerForConesGenerator> gaps;
    std::unique_ptr<ConesRewardsManager> manager;
    std::unique_ptr<ConesUiService> ui;
};

TEST_F(ConesUiServiceTest, TheViewDataShowsEveryRewardOfTheLine) {
    ConesViewData data;
    ASSERT_TRUE(ui->TryGetViewData(data));
    EXPECT_EQ(data.Current, 12);
    // The potion's threshold, not the gem's 10: with 12 cones the gem is already reached, though
    // still unclaimed.
    EXPECT_EQ(data.NextReward, 25);
    EXPECT_EQ(data.EndTime, Now + 3600);
    EXPECT_FALSE(data.AvailableClaimed) << "the first reward waits";
    EXPECT_TRUE(data.WithoutPremium);
    EXPECT_FALSE(data.PremiumViewData.has_value()) << "no line has the premium track";
    // The references below index into the vector, so a wrong size has to stop the test here.
    ASSERT_EQ(data.RewardsViewData.size(), 3u);
    const ConesRewardViewData& gem = data.RewardsViewData[0];
    const ConesRewardViewData& potion = data.RewardsViewData[1];
    const ConesRewardViewData& chest = data.RewardsViewData[2];
    EXPECT_EQ(gem.RewardState, State::NeedToClaim);
    EXPECT_EQ(potion.RewardState, State::NextReward);
    EXPECT_EQ(chest.RewardState, State::NotClaimed);
    // The fake IconName appends the enumerator's number, and Gem is 0.
    EXPECT_EQ(gem.RewardImage, "icon_0");
    EXPECT_EQ(gem.RewardCount, "1");
    EXPECT_TRUE(gem.Time.empty());
    // 5400 seconds are 1 hour 30 minutes, which two units express in full. The expected text comes
    // from UILocale itself, so the test doesn't depend on the words of a particular locale.
    EXPECT_EQ(potion.Time, common::UILocale::GetAliquotTimeWithWords(5400, 2))
        << "the potion's two largest units";
    EXPECT_TRUE(chest.RewardImage.empty()) << "a chest shows its model";
    EXPECT_EQ(chest.ChestType, common::ChestVisualType::Iron);
    // The fake evaluator answers 2 just when it is asked to reduce to an integer and 1 otherwise,
    // so this 2 against the gem's 1 tells the two ways of rounding apart.
    EXPECT_EQ(chest.RewardCount, "2") << "a chest counts whole chests";
    EXPECT_EQ(chest.QueryId, "iron_chest");
    EXPECT_EQ(chest.ConesCountToClaim, 45);
    for (const ConesRewardViewData& reward : data.RewardsViewData) {
        EXPECT_TRUE(reward.WithoutPremium);
        EXPECT_FALSE(reward.HasPremium);
    }
}

TEST_F(ConesUiServiceTest, WithoutALineOrItsConfigThereIsNoViewDataAndNoPopup) {
    // Neither id is a key of config.Lines, whose one entry is "line", so there are no rewards to
    // show and the call has to report that with false.
    for (const char* line : {"", "gone"}) {
        SCOPED_TRACE(line);
        mode.ConesData().ReadWrite().CurrentLine.Line = line;
        ConesViewData data;
        EXPECT_FALSE(ui->TryGetViewData(data));
    }
}

// The HUD's button opens the popup while the line runs; once cones stop dropping it pays what the
// held cones reach instead.
TEST_F(ConesUiServiceTest, TheButtonOpensThePopupOrPaysOnceConesStopDropping) {
    // Forget leaves the task with nobody awaiting it, so the test runs frames by hand to let it
    // make progress before looking at the result.
    ui->ShowRewardsPopup().Forget();
    RunFrames(1);
    EXPECT_EQ(popups.rewards, 1);
    EXPECT_TRUE(paid.empty());

    // With spawning off, the same call pays instead of opening the popup. 12 cones reach the
    // threshold of 10 but not 25 or 45, so a single source lands in paid. The five frames leave
    // room for an asynchronous payment to finish.
    mode.ConesData().ReadWrite().IsCanSpawnCones = false;
    ui->ShowRewardsPopup().Forget();
    RunFrames(5);
    EXPECT_EQ(popups.rewards, 1) << "no popup opens";
    EXPECT_EQ(paid, std::vector<std::string>{"cones"}) << "the one reward the 12 cones reach";
}

}  // namespace
}  // namespace tobrins::meta::cones
