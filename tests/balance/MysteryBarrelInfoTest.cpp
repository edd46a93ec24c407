/*
 * Drives MysteryBarrelInfo with a frozen clock and hand-set configs, and checks which barrel kind
 * it picks, what reward that kind yields and how long a barrel takes to spawn. The fixture owns
 * the level configs, campaign state and ad services, and builds the service on the first call to
 * Info(). Tests usually change configs, call Initialize() and, where a later state matters, push
 * time forward with Tick() so that the cached level config and barrel type are worked out again.
 * Chances of 0 or 1 make the barrel kind certain, while the weighted ad draw is checked against a
 * second random source with an equal seed.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "ads/CampaignsService.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/ServerTime.h"
#include "common/WeightedBag.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "events/EventsService.h"
#include "field/Worker.h"
#include "server/CampaignManager.h"
#include "state/GlobalConfigSet.h"

namespace tobrins::balance {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// The using-declaration makes the base's publishing method callable from a test, so a campaign
// change can be pushed by hand at a chosen moment.
class TestCampaignManager final : public server::CampaignManager {
public:
    using CampaignManager::PublishCampaignChanged;
};

// Levels 1 and 2 with a 100-second barrel, every chance 0 and 7 trash coins; the player is on
// level 1 with a paid tobrin of level 1 + bought tobrins.
class MysteryBarrelInfoTest : public test_support::EngineFixture {
protected:
    // One fixed moment serves as the clock, as the time of field removals and as the time of ad
    // history entries, so no result depends on when the tests run.
    static constexpr std::int64_t Now = 1'800'000'000;

    // SetLevel() counts from 0 while the level configs are keyed from 1: SetLevel(0) selects the
    // config under key 1, and SetLevel(1) the one under key 2.
    MysteryBarrelInfoTest() {
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
        field_.SetGridSize({11, 16});
        configs_.BuyWorker.LevelPurchaseCount = 1;
        configs_.Parameters.BaseMaxNumberOfWorkers = 10;
        config::MysteryBarrelLevelConfig level;
        level.GenerationTime = 100;
        level.EmergencyWorkerChanceFormula = "0";
        level.AdsRewardWeightFormula = "0";
        level.RegularRewardChanceFormula = "0";
        level.TrashRewardCoins = "bi(7)";
        // Both keys start with equal values but hold separate configs, so a test can change level
        // 1 and still find level 2 as it was set here.
        configs_.MysteryBarrel.MysteryBarrelLevelConfigs.insert_or_assign(1, level);
        configs_.MysteryBarrel.MysteryBarrelLevelConfigs.insert_or_assign(2, level);
        SetLevel(0);
    }
    // The service goes first because it was built from references to the formula and campaign
    // objects released after it. The event id and the clock source are static state, so they are
    // put back here; otherwise the next test would start inside this test's event or time. A test
    // that never called Info() has nothing to dispose.
    ~MysteryBarrelInfoTest() override {
        if (info_ != nullptr) {
            info_->Dispose();
        }
        info_.reset();
        formulas_.reset();
        rewardFormulas_.reset();
        campaigns_.reset();
        events::EventsService::SetCurrentEventId("Main");
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Building is put off until the first call, so a test can prepare configs, field and campaign
    // beforehand. Later calls return the same object, and Initialize() is left to the test because
    // some cases call the service without it.
    MysteryBarrelInfo& Info() {
        if (info_ == nullptr) {
            formulas_ = std::make_unique<MysteryBarrelFormulaInfo>(
                Engine(), std::vector<platform::reactive::Observable<platform::reactive::Unit>>{});
            rewardFormulas_ = std::make_unique<UniversalRewardFormulaInfo>(Engine());
            campaigns_ =
                std::make_unique<ads::CampaignsService>(globalConfigs_, GlobalUserData(), remoteConfig_);
            info_ = std::make_unique<MysteryBarrelInfo>(
                configs_.MysteryBarrel, UserData().Persistent(), UserData().MysteryBarrelData(),
                workersOnField_, Workers(), *formulas_, *rewardFormulas_, shafts_, Workers(), globalConfigs_,
                GlobalUserData().Statistics(), campaignManager_, *campaigns_, remoteConfig_);
        }
        return *info_;
    }

    // Gives a reference into the shared config, so writing through it changes what the service
    // reads at its next update. The key must be present, which here means 1 or 2, since the search
    // result is used directly.
    config::MysteryBarrelLevelConfig& Level(std::int32_t level) {
        return configs_.MysteryBarrel.MysteryBarrelLevelConfigs.find(level)->second;
    }
    // Writes the stored campaign name only. A service that is already initialized learns of it
    // through a separate signal, such as PublishCampaignChanged().
    void SetCampaign(const std::string& campaign) {
        GlobalUserData().Statistics().ReadWrite().SourceCampaign = campaign;
    }
    // One override entry for the given names and patterns.
    void SetOverride(std::set<std::string> campaigns, config::MysteryBarrelCampaignOverridedConfig forMain,
                     std::int32_t minMainModeLevel = 0,
                     config::MysteryBarrelCampaignOverridedConfig forEvent = {}) {
        // The whole config set is built anew with this single entry, so a second call takes the
        // place of the first instead of adding to it. Names may hold a pattern: "promo_*" matches
        // the campaign "promo_abc".
        config::MysteryBarrelFromCampaignOverrideConfig entry;
        entry.Campaigns = std::move(campaigns);
        entry.OverridedConfigForMain = std::move(forMain);
        entry.OverridedConfigForEvent = std::move(forEvent);
        auto overrides = std::make_shared<config::MysteryBarrelCampaignConfigs>();
        overrides->MinMainModeLevel = minMainModeLevel;
        overrides->OverrideConfigs.push_back(std::move(entry));
        state::GlobalConfigSet set;
        set.MysteryBarrelFromCampaignOverrideConfigs = std::move(overrides);
        globalConfigs_.ReplaceConfigs(std::move(set));
    }
    // The paid tobrin's level is 1 + the tobrins bought.
    void SetPaidWorkerLevel(std::int32_t level) { SetBoughtWorkers(level - 1); }
    // The worker fills one cell. A refusal by the field is recorded as a failure but does not stop
    // the test, so the pointer comes back either way.
    std::shared_ptr<field::Worker> PlaceWorker(common::Int2 cell, std::int32_t level) {
        auto worker = std::make_shared<field::Worker>();
        worker->SetGridPosition(cell);
        worker->SetCells({cell});
        worker->SetLevel(level);
        EXPECT_TRUE(field_.AddToField(worker));
        return worker;
    }
    // The entities are copied into a vector of shared pointers first, so the loop does not walk
    // the field's own collection while removals change it, and each entity stays alive through its
    // removal.
    void ClearField() {
        const std::vector<std::shared_ptr<field::Entity>> all(field_.GetAll<field::Entity>().begin(),
                                                              field_.GetAll<field::Entity>().end());
        for (const auto& entity : all) {
            field_.RemoveFromField(entity, Now);
        }
    }
    // An empty value formula is meaningful for a Worker reward: its level then comes from the
    // built-in rule shown in TobrinLevelsOfBarrelRewards.
    static config::MysteryBarrelRewardConfig Reward(UniversalRewardType type, std::string weight,
                                                    std::string value) {
        config::MysteryBarrelRewardConfig reward;
        reward.Type = type;
        reward.WeightFormula = std::move(weight);
        reward.ValueFormula = std::move(value);
        return reward;
    }

    test_support::FakeShafts shafts_;
    config::FirebaseRemoteConfigContainer remoteConfig_;
    TestCampaignManager campaignManager_;
    // These four stay null until Info() fills them, in this order, since the service at the end is
    // constructed from the other three.
    std::unique_ptr<ads::CampaignsService> campaigns_;
    std::unique_ptr<MysteryBarrelFormulaInfo> formulas_;
    std::unique_ptr<UniversalRewardFormulaInfo> rewardFormulas_;
    std::unique_ptr<MysteryBarrelInfo> info_;
};

// Only the spawn time and the ad chance are set. The coefficient formula keeps its default, and
// the one test that needs it fills it in afterwards.
config::MysteryBarrelCampaignOverridedConfig Block(std::int32_t generationTime, std::string adsChance) {
    config::MysteryBarrelCampaignOverridedConfig block;
    block.GenerationTime = generationTime;
    block.AdsRewardWeightFormula = std::move(adsChance);
    return block;
}

// Without configs or a field, the whole cycle of Initialize(), Tick() and Dispose() must still
// run, giving no reward and the default spawn time.
TEST(WorkerlessMysteryBarrelInfoTest, ADefaultBuiltInfoGivesNoBarrel) {
    MysteryBarrelInfo info;
    info.Initialize();
    info.Tick(10.0f);
    EXPECT_EQ(info.GetReward(), std::nullopt);
    EXPECT_EQ(info.MysteryBarrelSpawnTimeSec(), MysteryBarrelInfo::DefaultSpawnTimeSec);
    info.Dispose();
}

// The campaign's timing and ad chance go into the service's copy of the level config; the shared
// config objects keep their values for every other reader.
TEST_F(MysteryBarrelInfoTest, TheCampaignOverrideChangesACopyOfTheLevelConfigOnly) {
    // With a regular chance of 1, the result tells which ad chance was used: the levels' own "0"
    // gives Regular, while the override's "1" gives Ads, because Ads wins over Regular.
    Level(1).RegularRewardChanceFormula = "1";
    Level(2).RegularRewardChanceFormula = "1";
    SetCampaign("promo_abc");
    SetOverride({"promo_*"}, Block(30, "1"));

    Info().Initialize();
    // The first update at a level rolls with the level's own ad chance, then applies the override.
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Regular);
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 30);
    EXPECT_TRUE(Info().IsOverridden());
    EXPECT_EQ(Level(1).GenerationTime, 100);
    EXPECT_EQ(Level(1).AdsRewardWeightFormula, "0");

    // Ticked time adds up until an update is due: 1.0 second is too little, but the next 0.5
    // brings it to 1.5 and triggers one. That is why other tests pass 1.5f to get exactly one
    // update.
    Info().Tick(1.0f);
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Regular);
    Info().Tick(0.5f);
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Ads);
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 30);
    EXPECT_EQ(Info().CachedLevelConfig().AdsRewardWeightFormula, "1");

    // A new level brings a new copy of its config, so the first roll again uses the level's own ad
    // chance of "0" and gives Regular, although the spawn time is already the override's 30.
    SetLevel(1);
    Info().Tick(1.5f);
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Regular);
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 30);
    EXPECT_EQ(Level(2).GenerationTime, 100);
    EXPECT_EQ(Level(2).AdsRewardWeightFormula, "0");
    EXPECT_EQ(Level(1).GenerationTime, 100);

    // A second scene's service over the same configs starts from the shared values.
    MysteryBarrelInfo other(configs_.MysteryBarrel, UserData().Persistent(), UserData().MysteryBarrelData(),
                            workersOnField_, Workers(), *formulas_, *rewardFormulas_, shafts_, Workers(),
                            globalConfigs_, GlobalUserData().Statistics(), campaignManager_, *campaigns_,
                            remoteConfig_);
    // Campaign and overrides are cleared before the second service starts, so a spawn time of 30
    // here could only come from shared configs that the first service had altered.
    SetCampaign("");
    SetOverride({}, {});
    other.Initialize();
    EXPECT_EQ(other.MysteryBarrelSpawnTimeSec(), 100);
    other.Dispose();
}

TEST_F(MysteryBarrelInfoTest, BelowTheMainGamesMinimumLevelNoOverrideIsApplied) {
    SetCampaign("promo_abc");
    // The player is on level 1 and the minimum is 2. The event block's 40 differs from the main
    // block's 30, so the spawn time shows which block, if any, was applied.
    SetOverride({"promo_abc"}, Block(30, "1"), 2, Block(40, "1"));
    Info().Initialize();
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 100);
    EXPECT_FALSE(Info().IsOverridden());
    // The minimum level holds back only the applying of the entry, not the search for it, so the
    // lookup succeeds even now.
    config::MysteryBarrelFromCampaignOverrideConfig entry;
    EXPECT_TRUE(Info().TryGetOverrideConfig(entry));

    // The player is now on level 2, equal to the minimum, and that is enough: the limit is
    // inclusive.
    SetLevel(1);
    Info().Tick(1.5f);
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 30);
}

TEST_F(MysteryBarrelInfoTest, LiveEventsTakeTheEventBlockWhateverTheLevel) {
    // The event id must be set before Initialize(), which picks the block. The minimum of 50 would
    // rule out the main block at level 1, yet the event block's 40 applies.
    events::EventsService::SetCurrentEventId("Event1");
    SetCampaign("promo_abc");
    SetOverride({"promo_abc"}, Block(30, "1"), 50, Block(40, "1"));
    Info().Initialize();
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 40);
}

TEST_F(MysteryBarrelInfoTest, ACampaignLearnedLaterIsCheckedOnTheCampaignStream) {
    SetOverride({"promo_late"}, Block(30, "1"));
    Info().Initialize();
    config::MysteryBarrelFromCampaignOverrideConfig entry;
    EXPECT_FALSE(Info().TryGetOverrideConfig(entry));

    // The stored name is written before the signal goes out, so both agree by the time the service
    // looks for a matching entry.
    SetCampaign("promo_late");
    campaignManager_.PublishCampaignChanged("promo_late");
    ASSERT_TRUE(Info().TryGetOverrideConfig(entry));
    EXPECT_EQ(entry.Campaigns, std::set<std::string>{"promo_late"});

    // An empty campaign leaves the entry as it is.
    SetCampaign("");
    // Remote config activation is another moment at which the entry is looked up again; with an
    // empty name the entry found earlier must survive it.
    remoteConfig_.OnNextActivationConfigsFromRemote();
    EXPECT_TRUE(Info().TryGetOverrideConfig(entry));
}

TEST_F(MysteryBarrelInfoTest, TheBarrelTypeFollowsTheChancesAndTheField) {
    struct Case {
        const char* name;
        std::string emergency, ads, regular;
        std::vector<std::int32_t> workerLevels;
        MysteryBarrelType expected;
    };
    // A lone tobrin is one whose level no other tobrin on the field shares: level 2 among {2, 3,
    // 3}, and none among {3, 3}. With every chance at 1, Emergency comes before Ads, and Ads
    // before Regular. Trash appears when a chance is positive but its kind cannot be given; if no
    // chance is above zero, the type is Undefined.
    const std::vector<Case> cases = {
        {"emergency for a lone tobrin", "1", "1", "1", {2, 3, 3}, MysteryBarrelType::Emergency},
        {"no lone tobrin, no emergency", "1", "0", "0", {3, 3}, MysteryBarrelType::Trash},
        {"an empty field has no emergency", "1", "0", "0", {}, MysteryBarrelType::Trash},
        {"ads", "0", "1", "1", {2}, MysteryBarrelType::Ads},
        {"regular", "0", "0", "1", {2}, MysteryBarrelType::Regular},
        {"all zero", "0", "0", "0", {2}, MysteryBarrelType::Undefined},
        {"all negative", "0 - 1", "0 - 1", "0 - 1", {2}, MysteryBarrelType::Undefined},
    };
    // One source serves all rows. The chances are 0, 1 or -1, so the expected types do not rest on
    // particular random numbers.
    platform::device::RandomSource random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearField();
        for (std::size_t i = 0; i < c.workerLevels.size(); ++i) {
            PlaceWorker({2 + static_cast<std::int32_t>(i), 5}, c.workerLevels[i]);
        }
        // Each row edits its own copy, so its chances do not leak into the next row or into the
        // shared level config.
        config::MysteryBarrelLevelConfig config = Level(1);
        config.EmergencyWorkerChanceFormula = c.emergency;
        config.AdsRewardWeightFormula = c.ads;
        config.RegularRewardChanceFormula = c.regular;
        EXPECT_EQ(Info().GetMysteryBarrelType(config, random), c.expected);
    }
}

TEST_F(MysteryBarrelInfoTest, RewardsOfTheFixedKinds) {
    Info().Initialize();
    EXPECT_EQ(Info().GetReward(), std::nullopt);

    // This edit comes after Initialize(), so it takes effect at the next update. Of the levels 4,
    // 3 and 3 only 4 occurs once, and the reward is a Worker of that level.
    Level(1).EmergencyWorkerChanceFormula = "1";
    PlaceWorker({2, 5}, 4);
    PlaceWorker({3, 5}, 3);
    PlaceWorker({4, 5}, 3);
    Info().Tick(1.5f);
    auto reward = Info().GetReward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Type, MysteryBarrelType::Emergency);
    EXPECT_EQ(reward->WrappedEntityType, UniversalRewardType::Worker);
    EXPECT_EQ(reward->Value, BigInteger(4));

    // The emergency chance is still 1, but an empty field has no lone tobrin, so the barrel turns
    // into Trash and pays the 7 coins of the fixture's "bi(7)".
    ClearField();
    Info().Tick(1.5f);
    reward = Info().GetReward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Type, MysteryBarrelType::Trash);
    EXPECT_EQ(reward->WrappedEntityType, UniversalRewardType::Coin);
    EXPECT_EQ(reward->Value, BigInteger(7));
}

// Each draw must come from a bag weighted by the ad history as it stands then; a reference bag on a
// second source with the same seed replays the same numbers.
TEST_F(MysteryBarrelInfoTest, SeededAdRewardsFollowTheirWeightsAndTheAdHistory) {
    Level(1).AdsRewardWeightFormula = "1";
    // Here givenCount is how often the reward's own type occurs in the ad history. An empty
    // history gives the weights 1, 0 and 2; after Coin, Worker, Worker they are 2, 3 and 2.
    Level(1).AdsRewards = {Reward(UniversalRewardType::Coin, "1 + givenCount", "bi(5)"),
                           Reward(UniversalRewardType::Gem, "historyLength - givenCount", "bi(6)"),
                           Reward(UniversalRewardType::Worker, "2", "")};
    SetPaidWorkerLevel(4);
    Info().Initialize();
    ASSERT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Ads);

    platform::device::RandomSource random(99);
    platform::device::RandomSource reference(99);
    std::vector<UniversalRewardType> history;
    for (int draw = 0; draw < 60; ++draw) {
        const auto count = [&history](UniversalRewardType type) {
            return static_cast<float>(std::count(history.begin(), history.end(), type));
        };
        // The reference bag is filled in the order of AdsRewards and drawn from once per round.
        // Another order or an extra draw would put the two sources out of step.
        common::WeightedBag<UniversalRewardType> bag(
            common::WeightedBag<UniversalRewardType>::From(reference));
        bag.Add(UniversalRewardType::Coin, 1 + count(UniversalRewardType::Coin));
        bag.Add(UniversalRewardType::Gem,
                static_cast<float>(history.size()) - count(UniversalRewardType::Gem));
        bag.Add(UniversalRewardType::Worker, 2);
        UniversalRewardType expected{};
        ASSERT_TRUE(bag.GetFromBag(expected));

        const auto reward = Info().GetReward(random);
        ASSERT_TRUE(reward.has_value());
        ASSERT_EQ(reward->WrappedEntityType, expected) << "draw " << draw;
        EXPECT_EQ(reward->Type, MysteryBarrelType::Ads);
        // Gem pays 6 by its formula, and an ad Worker without a formula gets the paid level plus
        // 2, here 4 + 2 = 6, so one value covers both.
        const std::int64_t value = expected == UniversalRewardType::Coin ? 5 : 6;
        EXPECT_EQ(reward->Value, BigInteger(value));
        // GetReward() does not record what it gave, so the test adds it, to the user data and to
        // its own mirror. The mirror drops its oldest entry beyond the maximum length, as the
        // stored history must do for the weights to agree.
        UserData().MysteryBarrelData().ReadWrite().AddToAdMysteryBarrelHistory(Now, expected);
        history.push_back(expected);
        if (history.size() > userdata::MysteryBarrelData::MaxHistoryLength) {
            history.erase(history.begin());
        }
    }
    EXPECT_EQ(Info().AdHistory(), history);
}

TEST_F(MysteryBarrelInfoTest, TobrinsAreLeftOutOfTheDrawWhileTheFieldIsFull) {
    Level(1).RegularRewardChanceFormula = "1";
    Level(1).InstantRewards = {Reward(UniversalRewardType::Worker, "1", ""),
                               Reward(UniversalRewardType::Dynamite, "0", "")};
    // One tobrin on a field limited to one makes it full, which removes the Worker reward.
    // Dynamite has weight 0, so nothing is left to draw and GetReward() throws; the message still
    // lists both configured rewards.
    configs_.Parameters.BaseMaxNumberOfWorkers = 1;
    PlaceWorker({2, 5}, 1);
    Info().Initialize();
    try {
        Info().GetReward();
        FAIL() << "nothing can be drawn";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "Mystery barrel random reward error. Rewards:[[Type:Worker WeightFormula:1 ValueFormula:], "
            "[Type:Dynamite WeightFormula:0 ValueFormula:]]");
    }
}

TEST_F(MysteryBarrelInfoTest, TobrinLevelsOfBarrelRewards) {
    struct Case {
        bool ad;
        std::int32_t paidLevel;
        std::string formula;
        std::int64_t expected;
    };
    // Without a formula an ad tobrin gets the paid level plus 2, while a regular one gets 3 for
    // paid level 5 and 5 for 7, but 1 for 4. With formulas, 4 * 2 + 3 = 11, where 3 is the level
    // of the tobrin placed below, and 4 - 10 = -6 is raised to 1.
    const std::vector<Case> cases = {
        {true, 4, "", 6},
        {false, 4, "", 1},
        {false, 5, "", 3},
        {false, 7, "", 5},
        {true, 4, "bi(levelOfPaidWorker * 2 + minLevelOfFieldWorker)", 11},
        {false, 4, "bi(levelOfPaidWorker - 10)", 1},
    };
    PlaceWorker({2, 5}, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula + (c.ad ? " ad" : " regular") + std::to_string(c.paidLevel));
        SetPaidWorkerLevel(c.paidLevel);
        Level(1).AdsRewardWeightFormula = c.ad ? "1" : "0";
        Level(1).RegularRewardChanceFormula = c.ad ? "0" : "1";
        auto& list = c.ad ? Level(1).AdsRewards : Level(1).InstantRewards;
        list = {Reward(UniversalRewardType::Worker, "1", c.formula)};
        // Called directly, this reads the row's edits and picks the barrel type at once, without
        // waiting for ticks.
        Info().UpdateConfigs();
        const auto reward = Info().GetReward();
        ASSERT_TRUE(reward.has_value());
        EXPECT_EQ(reward->Value, BigInteger(c.expected));
    }
}

TEST_F(MysteryBarrelInfoTest, TheCampaignCoefficientScalesAdCoinsAndElixir) {
    config::MysteryBarrelCampaignOverridedConfig block = Block(30, "1");
    block.CoefficientValueFormula = "globalData.Statistics.IsNonpayingUser == 1 ? 2.0 : 3.0";
    SetCampaign("promo_abc");
    SetOverride({"promo_abc"}, block);
    Level(1).AdsRewards = {Reward(UniversalRewardType::Coin, "1", "bi(10)")};
    Level(1).InstantRewards = {Reward(UniversalRewardType::Coin, "1", "bi(10)")};
    Level(1).RegularRewardChanceFormula = "1";
    Info().Initialize();
    // Initialize() rolled with the level's own ad chance of 0; this update is the first to use the
    // overridden chance of 1.
    Info().Tick(1.5f);
    ASSERT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Ads);

    // No tick lies between the two checks, so the coefficient is worked out anew for each reward:
    // 10 * 2.0 = 20, then 10 * 3.0 = 30.
    GlobalUserData().Statistics().ReadWrite().IsNonpayingUser = 1;
    EXPECT_EQ(Info().GetReward()->Value, BigInteger(20));
    GlobalUserData().Statistics().ReadWrite().IsNonpayingUser = 0;
    EXPECT_EQ(Info().GetReward()->Value, BigInteger(30));

    block.CoefficientValueFormula = "((";
    SetOverride({"promo_abc"}, block);
    // Activation makes the service look up the replaced entry, and the move to level 2 gives it a
    // fresh config copy to apply the entry to. Two updates follow because the first one at a new
    // level still rolls with that level's own ad chance.
    remoteConfig_.OnNextActivationConfigsFromRemote();
    SetLevel(1);
    Level(2).AdsRewards = Level(1).AdsRewards;
    Info().Tick(1.5f);
    Info().Tick(1.5f);
    ASSERT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Ads);
    // A coefficient that cannot be read leaves the reward unscaled at 10 and is reported in the
    // log with the level and the formula.
    EXPECT_EQ(Info().GetReward()->Value, BigInteger(10));
    EXPECT_TRUE(log_.Contains("MysteryBarrel Calculate Coefficient issue Player Level: 2, Formula: (("));
}

TEST_F(MysteryBarrelInfoTest, AMissingLevelConfigFallsBackToTheFirstAndGivesNoBarrel) {
    Level(1).RegularRewardChanceFormula = "1";
    // 55 differs from level 2's 100, so the spawn time proves that the fallback is the first
    // level. Its regular chance of 1 is not used: a borrowed config gives timing but no barrel.
    Level(1).GenerationTime = 55;
    SetLevel(4);
    Info().Initialize();
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Undefined);
    EXPECT_EQ(Info().MysteryBarrelSpawnTimeSec(), 55);
    EXPECT_EQ(Info().GetReward(), std::nullopt);
    EXPECT_TRUE(log_.Contains("Can't get mystery barrel config. Level: 5 AvailableLevels: [1, 2]"));

    // The fallback is not sticky; once the player's level has a config again, the next update
    // rolls as usual.
    SetLevel(0);
    Info().Tick(1.5f);
    EXPECT_EQ(Info().CachedBarrelType(), MysteryBarrelType::Regular);
}

}  // namespace
}  // namespace tobrins::balance
