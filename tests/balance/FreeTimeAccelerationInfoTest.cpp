/*
 * Tests the counts of free time accelerations per potion slot, which exist twice: saved in the
 * shop data and shown as a reactive value. Initialize brings the shown counts in line with the
 * saved ones, after which adding and consuming must move both together. Refused changes must leave
 * both as they were and report false or a log entry.
 */
#include "balance/FreeTimeAccelerationInfo.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "platform/log/LogLevel.h"

namespace tobrins::balance {
namespace {

class FreeTimeAccelerationInfoTest : public test_support::EngineFixture {
protected:
    // "potion_4h" is inserted before "potion_1h", which is not alphabetical, so a test can tell
    // config order from sorted order.
    FreeTimeAccelerationInfoTest() {
        configs_.Shop.TimeAccelerationPotions.insert_or_assign("potion_4h",
                                                               config::ShopTimeAccelerationPotionConfig{});
        configs_.Shop.TimeAccelerationPotions.insert_or_assign("potion_1h",
                                                               config::ShopTimeAccelerationPotionConfig{});
    }

    const platform::json::OrderedMap<std::string, std::int32_t>& Saved() {
        return UserData().Shop().ReadOnly().FreeTimeAccelerationAmount();
    }
    std::vector<std::pair<std::string, std::int32_t>> SavedEntries() {
        // Copied into a vector of pairs because the order of the entries is part of what is
        // checked.
        return {Saved().begin(), Saved().end()};
    }
    std::int32_t Shown(const std::string& slotId) { return info.RemainingFreeAccelerations(slotId).Value(); }

    FreeTimeAccelerationInfo info{UserData().Shop(), configs_.Shop};
};

// With nothing saved yet, each configured slot gets a saved zero.
TEST_F(FreeTimeAccelerationInfoTest, FirstStartStoresZeroForEverySlotInConfigOrder) {
    info.Initialize();
    const std::vector<std::pair<std::string, std::int32_t>> expected = {{"potion_4h", 0}, {"potion_1h", 0}};
    EXPECT_EQ(SavedEntries(), expected);
    EXPECT_EQ(Shown("potion_4h"), 0);
    EXPECT_EQ(Shown("potion_1h"), 0);
}

// Once a saved entry exists, a slot without one is shown as 0 but is not written until it receives
// charges.
TEST_F(FreeTimeAccelerationInfoTest, SavedCountsAreShownAndSlotsLaterInTheConfigStartEmpty) {
    UserData().Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("potion_4h", 2);
    info.Initialize();
    EXPECT_EQ(Shown("potion_4h"), 2);
    EXPECT_EQ(Shown("potion_1h"), 0);
    EXPECT_FALSE(Saved().contains("potion_1h"));

    // The slot gets its saved count when it first receives charges.
    info.AddFreeAcceleration("potion_1h", 3);
    EXPECT_EQ(Saved().find("potion_1h")->second, 3);
    EXPECT_EQ(Shown("potion_1h"), 3);
}

TEST_F(FreeTimeAccelerationInfoTest, AddAndConsumeMoveTheSavedAndTheShownCount) {
    info.Initialize();
    std::vector<std::int32_t> seen;
    info.RemainingFreeAccelerations("potion_4h").Subscribe([&seen](std::int32_t value) {
        seen.push_back(value);
    });

    info.AddFreeAcceleration("potion_4h", 2);
    EXPECT_TRUE(info.ConsumeOneFreeAcceleration("potion_4h"));
    EXPECT_EQ(Saved().find("potion_4h")->second, 1);
    // The leading 0 is the current value, delivered on subscribing; then 0 + 2 = 2 and 2 - 1 = 1.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 2, 1}));
}

TEST_F(FreeTimeAccelerationInfoTest, ConsumingAtZeroChangesNothingAndSaysSo) {
    info.Initialize();
    info.AddFreeAcceleration("potion_4h", 1);
    ASSERT_TRUE(info.ConsumeOneFreeAcceleration("potion_4h"));

    EXPECT_FALSE(info.ConsumeOneFreeAcceleration("potion_4h"));
    EXPECT_FALSE(info.ConsumeOneFreeAcceleration("no_such_potion"));
    EXPECT_EQ(Saved().find("potion_4h")->second, 0);
    EXPECT_EQ(Shown("potion_4h"), 0);
    EXPECT_FALSE(Saved().contains("no_such_potion"));
    // One warning for the slot at zero and one for the unknown slot.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 2U);
}

// A negative amount and an unknown slot are each refused with an error, and neither creates or
// changes a saved count.
TEST_F(FreeTimeAccelerationInfoTest, BadAddsAreLoggedAndIgnored) {
    info.Initialize();
    info.AddFreeAcceleration("potion_4h", -3);
    info.AddFreeAcceleration("no_such_potion", 1);
    EXPECT_EQ(Saved().find("potion_4h")->second, 0);
    EXPECT_FALSE(Saved().contains("no_such_potion"));
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 2U);
}

}  // namespace
}  // namespace tobrins::balance
