#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "analytics/MiniGameEvents.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/ServerTime.h"
#include "config/ContentConfig.h"
#include "events/EventsService.h"
#include "events/EventsTestSupport.h"
#include "field/Dynamite.h"
#include "field/Entity.h"
#include "field/Worker.h"
#include "meta/RewardsTestSupport.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/rewards/IRewardChests.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/KeyResource.h"
#include "userdata/PersistentData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::ui::rewards {
namespace {

using config::UniversalRewardType;
using meta::rewards::UniversalRewardConfig;
using platform::log::LogLevel;
using platform::numeric::BigInteger;

// Formulas that are plain numbers; anything else fails as a broken formula does.
class NumberFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        return [formula] { return BigInteger::Parse(formula); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        return [formula] { return BigInteger::Parse(formula).ToInt32(); };
    }
};

class RecordingChests final : public IRewardChests {
public:
    struct Grant {
        std::string id;
        ::tobrins::common::ChestSource source;
        std::optional<config::ChestRewards> rewards;
        std::int32_t count;
    };
    platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource source,
                                       const std::optional<config::ChestRewards>& rewards,
                                       std::int32_t count) override {
        grants.push_back({id, source, rewards, count});
        return platform::task::Task<>::Deferred([this] {
            ++shown;
            grantsWhenShown.push_back(grants.size());
            return platform::task::Task<>::FromResult();
        });
    }
    std::vector<Grant> grants;
    int shown = 0;
    // How many chest rewards had been granted when each opening was shown.
    std::vector<std::size_t> grantsWhenShown;
};

class RecordingNoAds final : public ads::INoAdsService {
public:
    void DisableAdsPermanent() override { ++permanent; }
    void DisableAdsTemporary(std::int64_t seconds) override { temporary.push_back(seconds); }
    int permanent = 0;
    std::vector<std::int64_t> temporary;
};

class RecordingDailyRewards final : public meta::dailyrewards::DailyRewardsService {
public:
    void ActivateDailyReward(const std::string& id, const std::string& source, bool withView) override {
        started.push_back(id + "/" + source + (withView ? "/view" : ""));
    }
    std::vector<std::string> started;
};

UniversalRewardConfig Reward(UniversalRewardType type, std::string value = "5", std::string id = "",
                             float multiplier = 1.0F, std::string level = "") {
    return UniversalRewardConfig(type, std::move(value), "test", std::move(id),
                                 ::tobrins::common::RarityType::Epic,
                                 ::tobrins::common::RareItemType::CriticalHitChance, std::move(level),
                                 multiplier, ::tobrins::common::AdventureVisualTypes::Vikings);
}

class RewardSystemTest : public userdata::test_support::SaverFixture {
protected:
    RewardSystemTest() {
        log_.Clear();
        mode.Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("potion_small", 0);
        subscriptions.Add(timeAcceleration.AccelerationStream().Subscribe(
            [this](std::int64_t seconds) { accelerated.push_back(seconds); }));
        RewardSystem::Services services;
        services.Chests = &chests;
        services.Formulas = &formulas;
        services.Giver = &giver;
        services.NoAds = &noAds;
        services.Jettons = &mode;
        services.Crystals = &global;
        services.Keys = &global;
        services.FreeTimeAcceleration = &freeTime;
        services.DrawRandomCard = [this](::tobrins::common::RarityType rarity) -> std::optional<std::string> {
            drawnRarities.push_back(rarity);
            return drawable;
        };
        services.SplitScrolls = [](const BigInteger& scrolls) {
            return std::vector<std::pair<::tobrins::common::RareItemType, BigInteger>>{
                {::tobrins::common::RareItemType::ObstacleReward, scrolls - 4},
                {::tobrins::common::RareItemType::WorkerLimit, BigInteger(4)}};
        };
        services.Events = &events;
        services.SpawnBarrel = [this](std::shared_ptr<field::Entity> entity) {
            if (freeCells == 0) {
                return false;
            }
            --freeCells;
            spawned.push_back(std::move(entity));
            return true;
        };
        services.Cards = &mode;
        services.TimeAcceleration = &timeAcceleration;
        services.DailyRewards = &dailyRewards;
        services.ModeUserData = &mode;
        services.GlobalUserData = &global;
        services.HasAdventureRegion = [](::tobrins::common::AdventureVisualTypes region) {
            return region == ::tobrins::common::AdventureVisualTypes::Vikings;
        };
        rewards = std::make_unique<RewardSystem>(std::move(services));
    }

    std::optional<RewardPayout> Pay(const UniversalRewardConfig& config, bool useTimePotionNow = false) {
        return rewards->Pay(config, useTimePotionNow, std::nullopt, [this] { ++issued; });
    }

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    meta::rewards::test_support::RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    meta::rewards::ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                                       global,    mode, global, global, miniGames};
    NumberFormulas formulas;
    RecordingChests chests;
    RecordingNoAds noAds;
    RecordingDailyRewards dailyRewards;
    events::EventsService events;
    meta::downtime::TimeAccelerationService timeAcceleration;
    balance::FreeTimeAccelerationInfo freeTime{mode.Shop(), configs.Shop};
    std::optional<std::string> drawable = "pick";
    std::vector<::tobrins::common::RarityType> drawnRarities;
    int freeCells = 10;
    std::vector<std::shared_ptr<field::Entity>> spawned;
    std::vector<std::int64_t> accelerated;
    platform::reactive::CompositeDisposable subscriptions;
    std::unique_ptr<RewardSystem> rewards;
    int issued = 0;
};

// Every currency kind lands in its record with the multiplier applied exactly, big amounts too.
TEST_F(RewardSystemTest, CurrenciesArePaidIntoTheirRecords) {
    const std::string big = "98765432109876543210987654321";
    struct Case {
        UniversalRewardType type;
        std::string value;
        float multiplier;
        std::string expected;
        std::function<BigInteger()> read;
    };
    const std::vector<Case> cases{
        {UniversalRewardType::Gem, "7", 0.7F, "4", [&] { return global.HardResource().ReadOnly().Value(); }},
        {UniversalRewardType::Elixir, big, 1.0F, big, [&] { return mode.ElixirReadOnly().Value(); }},
        {UniversalRewardType::Coin, "10", 0.7F, "7", [&] { return mode.SoftReadOnly().Value(); }},
        {UniversalRewardType::Jetton, "7", 1.5F, "10", [&] { return mode.JettonReadOnly().Value(); }},
        {UniversalRewardType::MysteryPage, "3", 1.0F, "3",
         [&] { return global.MysteryPageReadOnly().Value(); }},
        {UniversalRewardType::Crystal, big, 2.0F, "197530864219753086421975308642",
         [&] { return global.CrystalReadOnly().Value(); }},
        {UniversalRewardType::Compass, "2", 1.0F, "2",
         [&] { return global.CompassResource().ReadOnly().Value(); }},
        {UniversalRewardType::Key, "6", 1.0F, "6", [&] { return global.KeyResource().ReadOnly().Value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int before = issued;
        const std::optional<RewardPayout> payout = Pay(Reward(c.type, c.value, "", c.multiplier));
        ASSERT_TRUE(payout.has_value());
        EXPECT_EQ(payout->Value.ToString(), c.expected);
        EXPECT_EQ(payout->ReportedValue.ToString(), c.expected);
        EXPECT_EQ(c.read().ToString(), c.expected);
        EXPECT_EQ(issued, before + 1);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    EXPECT_EQ(analytics.CountOf("hard_get"), 1);
    EXPECT_EQ(analytics.CountOf("pages_get"), 1);
}

// Keys count from the event level they were won on: the rewards for keys up to an earlier level
// must not see them.
TEST_F(RewardSystemTest, KeysAreBookedToTheLevelTheEventIsOn) {
    ::tobrins::common::ServerTime::SetCurrentUtcSource([] { return 5000; });
    struct ClockReset {
        ~ClockReset() { ::tobrins::common::ServerTime::SetCurrentUtcSource({}); }
    } clockReset;
    events::test_support::FakeCalendar calendar;
    calendar.events = {events::EventInfo{"Event1", ::tobrins::common::EventType::Desert, 0, 1000, 9000}};
    events::test_support::FakeConfigsLoader loader;
    platform::reactive::Subject<platform::reactive::Unit> seconds;
    events::EventsServiceDependencies dependencies;
    dependencies.Calendar = &calendar;
    dependencies.Saver = &saver_;
    dependencies.ConfigsLoader = &loader;
    dependencies.SecondPassedStream = seconds.AsObservable();
    events::EventsService event(std::move(dependencies));
    platform::task::Task<> initialized = event.InitializeActiveEvent();
    ASSERT_TRUE(initialized.IsCompleted());
    initialized.GetResult();
    Write(Root() / "Event1" / userdata::PersistentData{}.FileName(), "{\"Level\":2}");
    ASSERT_EQ(event.EventLevel(), 2);

    RewardSystem::Services services;
    services.Formulas = &formulas;
    services.Keys = &global;
    services.Events = &event;
    RewardSystem eventRewards(std::move(services));
    ASSERT_TRUE(eventRewards.Pay(Reward(UniversalRewardType::Key, "6"), false, std::nullopt, [] {}));

    const userdata::KeyResource& keys = global.KeyResource().ReadOnly().Data();
    EXPECT_EQ(keys.Value(), BigInteger(6));
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(1), 0);
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(2), 6);
    event.Dispose();
}

TEST_F(RewardSystemTest, ChestsCountTheirMultiplierRoundedUpAndTakePreparedContents) {
    config::ChestRewards prepared;
    prepared.Elixirs = 9;
    const std::optional<RewardPayout> payout =
        rewards->Pay(Reward(UniversalRewardType::Chest, "2", "iron_chest", 1.5F), false, prepared, {});
    ASSERT_TRUE(payout.has_value());
    ASSERT_EQ(chests.grants.size(), 1u);
    EXPECT_EQ(chests.grants[0].id, "iron_chest");
    EXPECT_EQ(chests.grants[0].count, 4);
    EXPECT_EQ(chests.grants[0].rewards, prepared);
    EXPECT_EQ(payout->ReportedValue, 4);
    // The opening is shown only when the popup task is awaited.
    EXPECT_EQ(chests.shown, 0);
    ASSERT_NE(payout->ChestPopups, nullptr);
}

TEST_F(RewardSystemTest, TobrinsAndDynamitesArriveInBarrelsOfTheirLevel) {
    const auto worker = UniversalRewardConfig::FromContent(
        [] {
            config::ContentConfig row;
            row.RewardType = UniversalRewardType::Worker;
            row.Amount = "5";
            return row;
        }(),
        "test");
    const std::optional<RewardPayout> payout = Pay(worker);
    ASSERT_TRUE(payout.has_value());
    ASSERT_EQ(spawned.size(), 1u);
    ASSERT_NE(std::dynamic_pointer_cast<field::Worker>(spawned[0]), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<field::Worker>(spawned[0])->Level(), 5);
    EXPECT_EQ(payout->ReportedValue, 5);

    freeCells = 1;
    Pay(Reward(UniversalRewardType::Dynamite, "2", "", 1.0F, "3"));
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<field::Dynamite>(spawned[1])->Level(), 3);
    EXPECT_TRUE(log_.Contains("Couldn't spawn dynamite barrel.", LogLevel::Warning));
    EXPECT_EQ(issued, 2);

    // Left for the caller to place after the popup.
    const std::optional<RewardPayout> deferred = rewards->Pay(
        worker, false, std::nullopt, [this] { ++issued; }, false);
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(issued, 2);
    EXPECT_EQ(deferred->Value, 1);
    EXPECT_EQ(deferred->Level, 5);
}

TEST_F(RewardSystemTest, CardsAreUnlockedBeforeTheirCopiesAreAdded) {
    Pay(Reward(UniversalRewardType::RandomCard, "3"));
    EXPECT_EQ(drawnRarities, std::vector<::tobrins::common::RarityType>{::tobrins::common::RarityType::Epic});
    const auto& cards = mode.CardReadOnly();
    ASSERT_TRUE(cards.ContainsKey("pick"));
    EXPECT_EQ(cards["pick"].Value(), 3);
    EXPECT_GE(static_cast<std::int32_t>(cards["pick"].Level), 1);

    const std::optional<RewardPayout> specific = Pay(Reward(UniversalRewardType::SpecificCard, "2", "drill"));
    EXPECT_EQ(specific->CardId, "drill");
    EXPECT_EQ(mode.CardReadOnly()["drill"].Value(), 2);

    drawable.reset();
    EXPECT_FALSE(Pay(Reward(UniversalRewardType::RandomCard, "3")).has_value());
    EXPECT_EQ(issued, 2);
}

TEST_F(RewardSystemTest, ScrollsTimePotionsNoAdsAndDailyRewards) {
    const std::optional<RewardPayout> split = Pay(Reward(UniversalRewardType::RandomScroll, "10"));
    ASSERT_EQ(split->Scrolls.size(), 2u);
    EXPECT_EQ(split->ReportedValue, 10);
    EXPECT_EQ(
        global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::ObstacleReward).Value(), 6);
    EXPECT_EQ(global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::WorkerLimit).Value(),
              4);
    Pay(Reward(UniversalRewardType::Scroll, "3"));
    EXPECT_EQ(
        global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::CriticalHitChance).Value(),
        3);
    EXPECT_EQ(analytics.CountOf("scrolls_get"), 3);

    Pay(Reward(UniversalRewardType::TimePotion, "2", "potion_small"));
    EXPECT_EQ(mode.Shop().ReadOnly().FreeTimeAccelerationAmount().at("potion_small"), 2);
    EXPECT_TRUE(accelerated.empty());
    Pay(Reward(UniversalRewardType::TimePotion, "5400", "potion_small"), true);
    EXPECT_EQ(accelerated, std::vector<std::int64_t>{5400});
    EXPECT_EQ(mode.Shop().ReadOnly().FreeTimeAccelerationAmount().at("potion_small"), 2);

    EXPECT_EQ(Pay(Reward(UniversalRewardType::NoAds, "not evaluated"))->ReportedValue, 0);
    EXPECT_EQ(noAds.permanent, 1);
    EXPECT_EQ(Pay(Reward(UniversalRewardType::TemporaryNoAds, "3600"))->ReportedValue, 3600);
    EXPECT_EQ(noAds.temporary, std::vector<std::int64_t>{3600});

    const int before = issued;
    EXPECT_EQ(Pay(Reward(UniversalRewardType::DailyRewards, "not evaluated", "week"))->ReportedValue, 1);
    EXPECT_EQ(dailyRewards.started, std::vector<std::string>{"week/test/view"});
    EXPECT_EQ(issued, before);
}

TEST_F(RewardSystemTest, UnsupportedKindsAndAMissingRegionPayNothing) {
    for (const UniversalRewardType type :
         {UniversalRewardType::DynamiteBundle, UniversalRewardType::RequiredSpecificCard,
          UniversalRewardType::Crown, UniversalRewardType::MagicPoint, UniversalRewardType::CollectAll,
          UniversalRewardType::None, static_cast<UniversalRewardType>(99)}) {
        log_.Clear();
        EXPECT_FALSE(Pay(Reward(type)).has_value());
        EXPECT_TRUE(log_.Contains("Non supported type of reward", LogLevel::Error));
    }
    EXPECT_TRUE(log_.Contains("Non supported type of reward 99", LogLevel::Error));
    EXPECT_EQ(issued, 0);

    EXPECT_EQ(Pay(Reward(UniversalRewardType::PremiumPass, "1", "pass_name"))->ReportedValue, 1);
    EXPECT_EQ(issued, 1);
    UniversalRewardConfig elsewhere = Reward(UniversalRewardType::PremiumPass, "1", "pass_name");
    elsewhere.AdventureVisualType = ::tobrins::common::AdventureVisualTypes::Japan;
    EXPECT_FALSE(Pay(elsewhere).has_value());
    EXPECT_TRUE(log_.Contains("RewardSystem> Cannot creat reward with type PremiumPass", LogLevel::Error));
    EXPECT_EQ(issued, 1);
}

platform::task::Task<> Awaiting(platform::task::Task<> task) {
    co_await std::move(task);
}

// A reward is paid when it is granted; its popup is shown only once the returned task is awaited.
TEST_F(RewardSystemTest, ThePopupTaskIsDeferredAndOptional) {
    platform::task::Task<> popup = rewards->GiveRewardInternal(
        Reward(UniversalRewardType::Chest, "1", "wooden_chest"), false, std::nullopt, {}, true);
    ASSERT_EQ(chests.grants.size(), 1u);
    EXPECT_EQ(chests.shown, 0);
    platform::task::Task<> awaited = Awaiting(std::move(popup));
    RunFrames(2);
    EXPECT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(chests.shown, 1);

    platform::task::Task<> none = rewards->GiveRewardInternal(
        Reward(UniversalRewardType::Chest, "1", "wooden_chest"), false, std::nullopt, {}, false);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(chests.grants.size(), 2u);
    EXPECT_EQ(chests.shown, 1);
}

// A list is paid whole before its first popup, and its popups come in list order.
TEST_F(RewardSystemTest, AListIsPaidBeforeItsPopupsAreShown) {
    platform::task::Task<> list = rewards->GiveRewardsAsync(
        {Reward(UniversalRewardType::Chest, "1", "wooden_chest"), Reward(UniversalRewardType::Gem, "3"),
         Reward(UniversalRewardType::Chest, "1", "iron_chest")});
    RunFrames(2);
    EXPECT_TRUE(list.IsCompleted());
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 3);
    EXPECT_EQ(chests.grantsWhenShown, (std::vector<std::size_t>{2, 2}));
    ASSERT_EQ(chests.grants.size(), 2u);
    EXPECT_EQ(chests.grants[0].id, "wooden_chest");
    EXPECT_EQ(chests.grants[1].id, "iron_chest");
}

// A formula that fails stops the reward before anything is written.
TEST_F(RewardSystemTest, ABrokenFormulaWritesNothing) {
    EXPECT_ANY_THROW(Pay(Reward(UniversalRewardType::Gem, "not a number")));
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 0);
    EXPECT_EQ(analytics.CountOf("hard_get"), 0);
    EXPECT_EQ(issued, 0);
}

TEST_F(RewardSystemTest, GetValueAndLevelEvaluateTheFormulas) {
    EXPECT_EQ(rewards->GetValue(Reward(UniversalRewardType::Gem, "2", "", 1.5F), false), 3);
    EXPECT_EQ(rewards->GetValue(Reward(UniversalRewardType::Chest, "2", "", 1.5F), true), 4);
    EXPECT_EQ(rewards->GetLevel(Reward(UniversalRewardType::Worker, "1", "", 3.0F, "12")), 12);
    const UniversalRewardConfig frozen(Reward(UniversalRewardType::Gem, "10", "", 0.7F), *rewards);
    EXPECT_EQ(frozen.ValueFormula, "7");
    EXPECT_EQ(rewards->GetValue(frozen, false), 7);
}

}  // namespace
}  // namespace tobrins::ui::rewards
