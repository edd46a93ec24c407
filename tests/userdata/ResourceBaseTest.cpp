#include "userdata/ResourceBase.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "events/EventsService.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CardResource.h"
#include "userdata/ConeResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/ElixirResourceCummulative.h"
#include "userdata/HardResource.h"
#include "userdata/KeyResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/ResourceBaseExtensions.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/SoftResource.h"

namespace tobrins::userdata {
namespace {

using common::SoundType;
using platform::numeric::BigInteger;
using test_support::Counter;
using test_support::RecordingErrorReporter;
using test_support::RecordingSounds;

// Gems: a kind with both a received and a spent sound.
class ResourceBaseTest : public ::testing::Test {
protected:
    ResourceBaseTest() { gems_.SetValue(5); }

    RecordingErrorReporter errors_;
    RecordingSounds sounds_;
    HardResource gems_;
    Counter changes_{gems_.ChangeStream()};
    Counter redraws_{gems_.RedrawStream()};
};

TEST_F(ResourceBaseTest, AChangeOfZeroDoesNothingAtAll) {
    const std::vector<std::function<void(ResourceBase&)>> operations = {
        [](ResourceBase& r) { r.IncrementWithRedraw(0, true); },
        [](ResourceBase& r) { r.DecrementWithRedraw(0, true); },
        [](ResourceBase& r) { r.IncrementWithoutRedraw(0); },
        [](ResourceBase& r) { r.DecrementWithoutRedraw(0); },
    };
    const int changesBefore = changes_.count;
    for (const auto& operation : operations) {
        operation(gems_);
    }
    EXPECT_EQ(gems_.Value(), 5);
    EXPECT_EQ(gems_.PreviousValue(), 0);
    EXPECT_EQ(changes_.count, changesBefore);
    EXPECT_EQ(redraws_.count, 0);
    EXPECT_TRUE(sounds_.played.empty());
    EXPECT_TRUE(errors_.reports.empty());
}

TEST_F(ResourceBaseTest, ChangesAddAndSubtractWithSoundsAndRedrawsOnlyInTheRedrawForms) {
    const struct {
        const char* name;
        std::function<void(ResourceBase&)> operation;
        int value;
        int redraws;
        std::vector<SoundType> sounds;
    } cases[] = {
        {"increment with redraw",
         [](ResourceBase& r) { r.IncrementWithRedraw(3, true); },
         8,
         1,
         {SoundType::GemsReceived}},
        {"increment silently", [](ResourceBase& r) { r.IncrementWithRedraw(3, false); }, 8, 1, {}},
        {"increment without redraw", [](ResourceBase& r) { r.IncrementWithoutRedraw(3); }, 8, 0, {}},
        {"decrement with redraw",
         [](ResourceBase& r) { r.DecrementWithRedraw(2, true); },
         3,
         1,
         {SoundType::GemsSpent}},
        {"decrement without redraw", [](ResourceBase& r) { r.DecrementWithoutRedraw(2); }, 3, 0, {}},
        {"reset to the same value", [](ResourceBase& r) { r.ResetWithRedraw(5); }, 5, 1, {}},
    };
    for (const auto& testCase : cases) {
        HardResource gems;
        gems.SetValue(5);
        Counter changes(gems.ChangeStream());
        Counter redraws(gems.RedrawStream());
        sounds_.played.clear();

        testCase.operation(gems);

        EXPECT_EQ(gems.Value(), testCase.value) << testCase.name;
        EXPECT_EQ(gems.PreviousValue(), 5) << testCase.name;
        EXPECT_EQ(changes.count, 1) << testCase.name;
        EXPECT_EQ(redraws.count, testCase.redraws) << testCase.name;
        EXPECT_EQ(sounds_.played, testCase.sounds) << testCase.name;
    }
    EXPECT_TRUE(errors_.reports.empty());
}

TEST_F(ResourceBaseTest, ANegativeResultIsReportedOnceAndClampedToZero) {
    const struct {
        const char* name;
        std::function<void(ResourceBase&)> operation;
        const char* reason;
        int redraws;
        std::vector<SoundType> sounds;
    } cases[] = {
        {"decrement past zero",
         [](ResourceBase& r) { r.DecrementWithRedraw(8, true); },
         "Decremented resource tobrins::userdata::HardResource is below zero. Was 5, now -3.",
         1,
         {SoundType::GemsSpent}},
        {"negative increment",
         [](ResourceBase& r) { r.IncrementWithoutRedraw(-7); },
         "Decremented resource tobrins::userdata::HardResource is below zero. Was 5, now -2.",
         0,
         {}},
    };
    for (const auto& testCase : cases) {
        HardResource gems;
        gems.SetValue(5);
        Counter changes(gems.ChangeStream());
        Counter redraws(gems.RedrawStream());
        errors_.reports.clear();
        sounds_.played.clear();

        testCase.operation(gems);

        ASSERT_EQ(errors_.reports.size(), 1u) << testCase.name;
        EXPECT_EQ(errors_.reports[0].Group, "Resource") << testCase.name;
        EXPECT_EQ(errors_.reports[0].Reason, testCase.reason) << testCase.name;
        EXPECT_FALSE(errors_.reports[0].StackTrace.empty()) << testCase.name;
        EXPECT_EQ(gems.Value(), 0) << testCase.name;
        EXPECT_LT(gems.PreviousValue(), 0) << testCase.name;
        EXPECT_EQ(changes.count, 2) << testCase.name;
        EXPECT_EQ(redraws.count, testCase.redraws) << testCase.name;
        EXPECT_EQ(sounds_.played, testCase.sounds) << testCase.name;
    }
}

TEST_F(ResourceBaseTest, TheRedrawLockHoldsRedrawsAndSoundsBackUntilTheLastUnlock) {
    gems_.Lock();
    gems_.Lock();
    gems_.IncrementWithRedraw(10, true);
    gems_.DecrementWithRedraw(1, true);
    EXPECT_EQ(changes_.count, 3);
    EXPECT_EQ(redraws_.count, 0);

    gems_.Unlock();
    EXPECT_EQ(redraws_.count, 0);
    gems_.Unlock();
    EXPECT_EQ(redraws_.count, 1);
    EXPECT_EQ(gems_.Value(), 14);
    EXPECT_TRUE(sounds_.played.empty());

    // An unlock too many still redraws and leaves the lock open.
    gems_.Unlock();
    EXPECT_EQ(redraws_.count, 2);
    EXPECT_EQ(gems_.LockCount(), 0);
    gems_.IncrementWithRedraw(1, true);
    EXPECT_EQ(redraws_.count, 3);
    EXPECT_EQ(sounds_.played, std::vector<SoundType>{SoundType::GemsReceived});
}

TEST_F(ResourceBaseTest, TheLockWorksThroughTheReadOnlyView) {
    auto record = std::make_shared<HardResource>();
    const HardResource::ReadOnly view(record);
    Counter redraws(view.RedrawStream());

    view.Lock();
    record->IncrementWithRedraw(4, true);
    EXPECT_EQ(redraws.count, 0);
    view.Unlock();
    EXPECT_EQ(redraws.count, 1);
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(view.ToString(), "4");
}

// Nobody listens to the sounds here: the redraw does not depend on an audio side.
TEST(ResourceBaseWithoutAudioTest, RedrawsWithoutAnAudioSystem) {
    SoftResource coins;
    Counter redraws(coins.RedrawStream());
    coins.IncrementWithRedraw(2, true);
    EXPECT_EQ(redraws.count, 1);
}

TEST(ResourceBaseExtensionsTest, ToIntSafeGivesMinusOneWithAReportWhenTheAmountDoesNotFit) {
    const struct {
        BigInteger value;
        int expected;
        std::size_t reports;
    } cases[] = {
        {BigInteger(INT_MAX), INT_MAX, 0},
        {BigInteger(INT_MIN), INT_MIN, 0},
        {BigInteger(2147483648LL), -1, 1},
        {BigInteger(-2147483649LL), -1, 1},
    };
    for (const auto& testCase : cases) {
        RecordingErrorReporter errors;
        SoftResource coins;
        coins.SetValue(testCase.value);
        EXPECT_EQ(ResourceBaseExtensions::ToIntSafe(coins), testCase.expected) << testCase.value;
        ASSERT_EQ(errors.reports.size(), testCase.reports) << testCase.value;
        if (testCase.reports == 1) {
            EXPECT_EQ(errors.reports[0].Group, "Failed to convert resource value to int32.");
            for (const char* entry : {"\"value\"", "\"readable\"", "tobrins::userdata::SoftResource"}) {
                EXPECT_NE(errors.reports[0].Reason.find(entry), std::string::npos) << entry;
            }
        }
    }
}

TEST(ResourceBaseExtensionsTest, HasValueAndSpritesByExactKindAndMode) {
    SoftResource coins;
    EXPECT_FALSE(ResourceBaseExtensions::HasValue(nullptr));
    EXPECT_FALSE(ResourceBaseExtensions::HasValue(&coins));
    coins.SetValue(-1);
    EXPECT_TRUE(ResourceBaseExtensions::HasValue(&coins));

    ElixirResource elixir;
    ElixirResourceCummulative cumulative;
    MagicLevelResource magic;
    CardResource card;
    const struct {
        const ResourceBase* resource;
        const char* mainGame;
        const char* liveEvent;
    } cases[] = {
        {&coins, "resource_coin", "resource_coin_event"},
        {&elixir, "resource_elixir", "resource_elixir_event"},
        {&cumulative, "", ""},
        {&magic, "resource_magic", "resource_magic"},
        {&card, "resource_card_random", "resource_card_random"},
        {nullptr, "", ""},
    };
    for (const auto& testCase : cases) {
        events::EventsService::SetCurrentEventId("Main");
        EXPECT_EQ(ResourceBaseExtensions::GetSprite(testCase.resource), testCase.mainGame);
        events::EventsService::SetCurrentEventId("event_7");
        EXPECT_EQ(ResourceBaseExtensions::GetSprite(testCase.resource), testCase.liveEvent);
    }
    events::EventsService::SetCurrentEventId("Main");
}

TEST(KeyResourceTest, KeysPerLevelNeverGoBelowZeroWhileTheTotalFollowsTheAmount) {
    KeyResource keys;
    keys.SetValue(10);
    keys.KeysByLevel.insert_or_assign(1, BigInteger(2));

    keys.IncrementWithRedrawByLevel(-3, 0, false);
    EXPECT_EQ(keys.KeysByLevel.at(1), 0);
    EXPECT_EQ(keys.Value(), 7);

    keys.IncrementWithRedrawByLevel(4, 2, false);
    EXPECT_EQ(keys.KeysByLevel.at(3), 4);
    EXPECT_EQ(keys.Value(), 11);
}

TEST(KeyResourceTest, SumsTheKeysUpToALevelAndRefusesSumsBeyond32Bits) {
    KeyResource keys;
    keys.KeysByLevel = {{1, BigInteger(2)}, {3, BigInteger(5)}, {2, BigInteger(3)}};
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(-1), 0);
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(1), 5);
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(2), 10);

    keys.KeysByLevel.insert_or_assign(4, BigInteger(INT_MAX));
    EXPECT_THROW(keys.GetSumOfCollectedKeysToLevel(3), std::overflow_error);
    keys.KeysByLevel.insert_or_assign(4, BigInteger::Parse("3000000000"));
    EXPECT_THROW(keys.GetSumOfCollectedKeysToLevel(3), std::overflow_error);
}

TEST(KeyResourceTest, MigratesAnOldTotalIntoTheFirstLevelOnce) {
    KeyResource keys;
    keys.SetValue(12);
    EXPECT_TRUE(keys.Migrate());
    EXPECT_EQ(keys.KeysByLevel.at(KeyResource::FirstLevelNumber), 12);
    EXPECT_TRUE(keys.IsAlreadyMigrate);
    EXPECT_FALSE(keys.Migrate());
    EXPECT_EQ(keys.Value(), 12);

    KeyResource none;
    EXPECT_FALSE(none.Migrate());
    EXPECT_EQ(none.KeysByLevel.at(1), 0);
    EXPECT_FALSE(none.IsAlreadyMigrate);
}

TEST(ElixirResourceCummulativeTest, BooksEachPayoutUnderItsSourceByExactText) {
    using Total = BigInteger ElixirResourceCummulative::*;
    const struct {
        const char* source;
        bool fromChest;
        Total total;
    } cases[] = {
        {"shop", true, &ElixirResourceCummulative::FromChest},
        {"promotion", false, &ElixirResourceCummulative::FromPromotions},
        {"cones", false, &ElixirResourceCummulative::FromCones},
        {"field", false, &ElixirResourceCummulative::FromObject},
        {"bonus_level", false, &ElixirResourceCummulative::FromShafts},
        {"shop", false, &ElixirResourceCummulative::FromShop},
        {"surprise", false, &ElixirResourceCummulative::FromSurprise},
        {"event_reward", false, &ElixirResourceCummulative::FromEventReward},
        {"Promotion", false, nullptr},
        {"", false, nullptr},
    };
    const Total all[] = {&ElixirResourceCummulative::FromChest,  &ElixirResourceCummulative::FromEventReward,
                         &ElixirResourceCummulative::FromObject, &ElixirResourceCummulative::FromShafts,
                         &ElixirResourceCummulative::FromShop,   &ElixirResourceCummulative::FromPromotions,
                         &ElixirResourceCummulative::FromCones,  &ElixirResourceCummulative::FromSurprise};
    for (const auto& testCase : cases) {
        ElixirResourceCummulative elixir;
        userdata::ResourceGiverData data;
        data.Amount = 7;
        data.Source = testCase.source;
        if (testCase.fromChest) {
            data.ChestSource = common::ChestSource::Shaft;
        }
        elixir.SetBySource(data);
        for (Total total : all) {
            EXPECT_EQ(elixir.*total, total == testCase.total ? 7 : 0) << testCase.source;
        }
        EXPECT_EQ(elixir.Value(), 0) << testCase.source;
    }
}

TEST(MysteryPageResourceTest, TheLifetimeTotalGrowsWithEveryIncrementOnly) {
    MysteryPageResource pages;
    std::vector<BigInteger> totals;
    auto subscription = pages.LifetimeValueChangeStream().Subscribe(
        [&](const BigInteger& total) { totals.push_back(total); });

    pages.IncrementWithRedraw(3, true);
    pages.DecrementWithRedraw(2, true);
    pages.IncrementWithoutRedraw(4);

    EXPECT_EQ(pages.Value(), 5);
    EXPECT_EQ(pages.LifetimeValue, 7);
    EXPECT_EQ(totals, (std::vector<BigInteger>{3, 7}));
    subscription.Dispose();
}

TEST(ConeResourceTest, CachedConesBecomeTheValueWhenALineStarts) {
    ConeResource cones;
    Counter redraws(cones.RedrawStream());
    cones.SetValue(4);
    cones.Cached = 9;

    cones.SetCached();
    EXPECT_EQ(cones.Value(), 9);
    EXPECT_EQ(cones.Cached, 0);
    EXPECT_EQ(redraws.count, 1);

    cones.Cached = 6;
    cones.Reset();
    EXPECT_EQ(cones.Value(), 0);
    EXPECT_EQ(cones.Cached, 0);
    EXPECT_EQ(redraws.count, 2);
}

}  // namespace
}  // namespace tobrins::userdata
