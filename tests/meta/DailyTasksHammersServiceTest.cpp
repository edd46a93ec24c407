/*
 * Runs the payout of a week's hammer rewards on a real user data container, with the paying, the
 * claim rule and the week change replaced by lambdas and a subject. A test fills the config and
 * the stored record, sets the hammers and then starts the service, since starting already applies
 * the one-time index repair. Payouts are pulled one by one from a sequence. The fixture keeps what
 * was paid apart from what was later reported as given, so the order of the two can be checked.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/HammerRewardsConfig.h"
#include "config/HammersRewardConfig.h"
#include "meta/dailytasks/DailyTasksHammersService.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::dailytasks {
namespace {

using platform::numeric::BigInteger;

// A week's list of coin rewards by threshold; the amount names the threshold.
config::ConfigEntryList<config::HammersRewardConfig> HammerWeek(const std::vector<std::int32_t>& thresholds) {
    config::ConfigEntryList<config::HammersRewardConfig> week;
    for (const std::int32_t hammers : thresholds) {
        config::HammersRewardConfig reward;
        reward.RewardType = config::UniversalRewardType::Coin;
        // A threshold of 25 gives the amount "2500", so entries with different thresholds differ
        // in amount too.
        reward.Amount = std::to_string(hammers * 100);
        reward.Hammers = hammers;
        week.push_back(reward);
    }
    return week;
}

// Owns the service and everything its lambdas reach. The lambdas read the fixture's fields when
// called, so a changed flag or config is seen without building a new service.
class DailyTasksHammersServiceTest : public userdata::test_support::SaverFixture {
protected:
    // Disposes in the destructor body, while the subject, the container and the lists the service
    // can reach are still alive.
    ~DailyTasksHammersServiceTest() override {
        if (service) {
            service->Dispose();
        }
    }

    // The stored record as a saved file would bring it.
    void Store(std::int32_t week, std::int32_t index, bool weekClaimed, bool migrated) {
        auto& data = global.DailyTasksData().ReadWrite();
        data.CurrentWeek = week;
        data.HammerRewardDay = index;
        data.WeekRewardClaimed = weekClaimed;
        data.IsMigrated = migrated;
    }
    void SetHammers(std::int64_t hammers) {
        global.HammerResource().ReadWrite().ResetWithRedraw(BigInteger(hammers));
    }

    // Builds a service on the record as it stands. Tests that start several reset the old one
    // first, because the assignment below constructs the new service before it destroys the old.
    void Start() {
        DailyTasksHammersService::Services services;
        services.TasksData = &global.DailyTasksData();
        services.Hammers = &global;
        services.Config = [this] { return &rewards; };
        // HammerWeek makes nothing but coin rewards, so mainMode = false refuses each reward these
        // tests configure.
        services.CanClaim = [this](const config::ContentConfig& reward) {
            return mainMode || reward.RewardType != config::UniversalRewardType::Coin;
        };
        services.GiveReward = [this](const config::HammersRewardConfig& reward) {
            // Noted when the payment starts, before its popup is closed.
            paid.push_back(reward.Hammers);
            if (!holdPopups) {
                return platform::task::Task<>::FromResult();
            }
            // Each source sits behind its own pointer, so it keeps its address when the vector
            // grows while its task is awaited.
            popups.push_back(std::make_unique<platform::task::TaskCompletionSource<>>());
            return popups.back()->Task();
        };
        services.NextWeek = nextWeek.AsObservable();
        service = std::make_unique<DailyTasksHammersService>(std::move(services));
        service->Initialize();
        // Subscribed after Initialize, so given holds what is reported from here on.
        subscriptions.Add(service->RewardGiven().Subscribe(
            [this](const config::HammersRewardConfig& reward) { given.push_back(reward.Hammers); }));
    }

    // Reads the whole sequence first, as the payout on demand does; a pass that would never end is
    // cut off after a few more rewards than any week holds.
    void ReadAll() {
        auto payouts = service->GiveHammerRewardsIfRequired();
        for (int item = 0; item < 12 && payouts.Next(); ++item) {
        }
    }

    const userdata::DailyTasksData& Data() { return global.DailyTasksData().ReadOnly().Data(); }

    config::HammerRewardsConfig rewards;
    bool mainMode = true;
    bool holdPopups = false;
    platform::reactive::Subject<platform::reactive::Unit> nextWeek;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    std::unique_ptr<DailyTasksHammersService> service;
    platform::reactive::CompositeDisposable subscriptions;
    std::vector<std::int32_t> paid;
    std::vector<std::int32_t> given;
    std::vector<std::unique_ptr<platform::task::TaskCompletionSource<>>> popups;
};

// One row: the record and hammers before a pass, then what the pass pays and leaves. index and
// indexAfter are the stored HammerRewardDay, a zero-based position in the week's list.
struct HammerPayoutCase {
    const char* name;
    std::vector<std::int32_t> week;
    std::int32_t index;
    bool weekClaimed;
    std::int64_t hammers;
    std::vector<std::int32_t> paid;
    std::int32_t indexAfter;
    bool weekClaimedAfter;
    bool availableAfter;
};

// A paid entry moves the index on by one, except the last, the week reward, which sets the flag
// instead: 50 hammers on 10, 25, 50 take the index from 0 to 1 to 2, where it stays with the flag
// true. Index 4 in a list of three is read as 4 - 3 = 1, so 30 hammers pay just 25 and leave 2.
// Index 9 is read as 0 and pays from the start.
TEST_F(DailyTasksHammersServiceTest, PaysEachReachedRewardOnceInListOrder) {
    const std::vector<HammerPayoutCase> cases = {
        {"below the first threshold", {10, 25, 50}, 0, false, 9, {}, 0, false, false},
        {"two reached, the week reward not", {10, 25, 50}, 0, false, 30, {10, 25}, 2, false, false},
        {"exactly at the week reward", {10, 25, 50}, 0, false, 50, {10, 25, 50}, 2, true, true},
        {"week reward reached later", {10, 25, 50}, 2, false, 50, {50}, 2, true, true},
        {"week reward already paid", {10, 25, 50}, 2, true, 500, {}, 2, true, true},
        {"a single entry is the week reward", {40}, 0, false, 40, {40}, 0, true, true},
        {"an index past the list is read as the lookup wraps it",
         {10, 25, 50},
         4,
         false,
         30,
         {25},
         2,
         false,
         false},
        {"an index far past the list", {10, 25, 50}, 9, false, 100, {10, 25, 50}, 2, true, true},
    };
    for (const HammerPayoutCase& row : cases) {
        SCOPED_TRACE(row.name);
        rewards.clear();
        rewards.insert_or_assign(1, HammerWeek(row.week));
        // Stored as already migrated, so the repair at the start leaves indexes 4 and 9 for the
        // payout to wrap.
        Store(1, row.index, row.weekClaimed, true);
        SetHammers(row.hammers);
        paid.clear();
        given.clear();
        service.reset();
        Start();

        ReadAll();

        EXPECT_EQ(paid, row.paid);
        // Popups finish at once here, so by the end of the pass each payment has been reported
        // too.
        EXPECT_EQ(given, row.paid);
        EXPECT_EQ(Data().HammerRewardDay, row.indexAfter);
        EXPECT_EQ(Data().WeekRewardClaimed, row.weekClaimedAfter);
        // Rows that end with the week reward paid expect true, although the second pass below pays
        // nothing.
        EXPECT_EQ(service->IsRewardAvailableForCollection(), row.availableAfter);
        // A second pass pays nothing more.
        ReadAll();
        EXPECT_EQ(paid, row.paid);
        service->Dispose();
    }
}

// Week 5 has no list and the lookup falls back to the entry at 10. The 30 hammers would reach 25
// as well, but the pass ends after one payment and the index stays at 0.
TEST_F(DailyTasksHammersServiceTest, AWeekMissingFromTheConfigPaysTheEntryItFallsBackToOncePerPass) {
    rewards.insert_or_assign(1, HammerWeek({10, 25, 50}));
    Store(5, 0, false, true);
    SetHammers(30);
    Start();

    ReadAll();

    EXPECT_EQ(paid, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(Data().HammerRewardDay, 0);
}

// With 60 hammers all three rewards are due, and the held popups show each step apart: Next pays
// and saves the index, the popup's end completes the returned task, and a further Next reports
// that reward before paying another.
TEST_F(DailyTasksHammersServiceTest, AwaitingEachPopupShowsOneRewardAtATimeWithTheIndexSavedBeforeIt) {
    rewards.insert_or_assign(1, HammerWeek({10, 25, 50}));
    Store(1, 0, false, true);
    SetHammers(60);
    holdPopups = true;
    Start();

    auto payouts = service->GiveHammerRewardsIfRequired();
    auto first = payouts.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(paid, (std::vector<std::int32_t>{10}));
    // Paid, and the record the payment's save writes already holds the next index.
    EXPECT_EQ(Data().HammerRewardDay, 1);
    // The reward counts as given after its popup closes, so nothing is reported yet.
    EXPECT_TRUE(given.empty());
    EXPECT_FALSE(first->IsCompleted());

    popups[0]->TrySetResult();
    EXPECT_TRUE(first->IsCompleted());
    auto second = payouts.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(given, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(paid, (std::vector<std::int32_t>{10, 25}));
    popups[1]->TrySetResult();
    ASSERT_TRUE(payouts.Next());
    popups[2]->TrySetResult();
    // The last call has nothing left to pay, but it still reports the 50 whose popup has just
    // closed.
    EXPECT_FALSE(payouts.Next());
    EXPECT_EQ(given, (std::vector<std::int32_t>{10, 25, 50}));
    EXPECT_TRUE(Data().WeekRewardClaimed);
}

// The caller stops after one payment and destroys the sequence. The report must not depend on
// another Next, and the saved index must keep the 10 from being paid twice.
TEST_F(DailyTasksHammersServiceTest, ASequenceDroppedAfterAPaymentStillReportsItAndDoesNotPayItAgain) {
    rewards.insert_or_assign(1, HammerWeek({10, 25, 50}));
    Store(1, 0, false, true);
    SetHammers(30);
    Start();

    {
        auto payouts = service->GiveHammerRewardsIfRequired();
        ASSERT_TRUE(payouts.Next());
    }
    EXPECT_EQ(given, (std::vector<std::int32_t>{10}));

    // A fresh sequence starts at the saved index 1, so it adds 25 and stops before 50.
    ReadAll();
    EXPECT_EQ(paid, (std::vector<std::int32_t>{10, 25}));
}

// Unpaid rewards of the old week are dropped when the new one starts. In the first row 40 hammers
// reach 10 and 25, yet neither is paid after the change.
TEST_F(DailyTasksHammersServiceTest, ANewWeekResetsHammersIndexAndWeekFlagEvenWithRewardsDue) {
    struct WeekResetCase {
        const char* name;
        std::int32_t index;
        bool weekClaimed;
        std::int64_t hammers;
    };
    const std::vector<WeekResetCase> cases = {
        {"rewards due and unpaid", 0, false, 40},
        {"week reward paid", 2, true, 80},
        {"nothing reached", 1, false, 12},
    };
    rewards.insert_or_assign(1, HammerWeek({10, 25, 50}));
    rewards.insert_or_assign(2, HammerWeek({5, 15, 30}));
    for (const WeekResetCase& row : cases) {
        SCOPED_TRACE(row.name);
        Store(1, row.index, row.weekClaimed, true);
        SetHammers(row.hammers);
        service.reset();
        paid.clear();
        Start();

        // The clock moves the week on before it announces it.
        global.DailyTasksData().ReadWrite().CurrentWeek = 2;
        nextWeek.OnNext();

        EXPECT_EQ(global.HammerResource().ReadOnly().Value(), BigInteger(0));
        EXPECT_EQ(Data().HammerRewardDay, 0);
        EXPECT_FALSE(Data().WeekRewardClaimed);
        EXPECT_FALSE(service->IsRewardAvailableForCollection());
        // Left at 40, the hammers would reach all of week 2's thresholds 5, 15 and 30, so an empty
        // list also shows that the reset came first.
        ReadAll();
        EXPECT_TRUE(paid.empty());
        service->Dispose();
    }
}

// An index above the list's length is wrapped once: 9 in a list of seven becomes 2. An index equal
// to the length, 7, is left alone, and so is one whose week has no list. The migrated flag is set
// in each row, changed index or not.
TEST_F(DailyTasksHammersServiceTest, TheOneTimeRepairBringsAnOldIndexBackOnce) {
    struct RepairCase {
        const char* name;
        std::int32_t week;
        std::int32_t index;
        bool migrated;
        std::int32_t indexAfter;
    };
    const std::vector<RepairCase> cases = {
        {"an index past a week of seven", 1, 9, false, 2},
        {"an index within the week", 1, 5, false, 5},
        {"an index at the week's length", 1, 7, false, 7},
        {"a week without a list", 4, 9, false, 9},
        {"already repaired", 1, 9, true, 9},
    };
    rewards.insert_or_assign(1, HammerWeek({1, 2, 3, 4, 5, 6, 7}));
    for (const RepairCase& row : cases) {
        SCOPED_TRACE(row.name);
        Store(row.week, row.index, false, row.migrated);
        service.reset();
        Start();

        EXPECT_EQ(Data().HammerRewardDay, row.indexAfter);
        EXPECT_TRUE(Data().IsMigrated);
        service->Dispose();
    }

    // Once: an index that grows past the list again is left to the payout.
    Store(1, 9, false, false);
    service.reset();
    Start();
    // The first start has repaired the index and set the flag, so the second start must leave this
    // new 9 as it is.
    global.DailyTasksData().ReadWrite().HammerRewardDay = 9;
    service->Dispose();
    service.reset();
    Start();
    EXPECT_EQ(Data().HammerRewardDay, 9);
}

// The 30 hammers reach two rewards, but the claim rule refuses coins. A refused reward must leave
// the index at 0, or it would be lost instead of staying due.
TEST_F(DailyTasksHammersServiceTest, AnEventModeThatMayNotPayTheDueRewardPaysNothing) {
    rewards.insert_or_assign(1, HammerWeek({10, 25, 50}));
    Store(1, 0, false, true);
    SetHammers(30);
    mainMode = false;
    Start();

    EXPECT_FALSE(service->IsRewardAvailableForCollection());
    ReadAll();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Data().HammerRewardDay, 0);
}

// With an empty config both lookups answer null, which callers have to expect, and a pass ends
// without paying.
TEST_F(DailyTasksHammersServiceTest, NoHammerRewardsConfiguredMeansNothingIsDue) {
    Store(1, 0, false, true);
    SetHammers(30);
    Start();

    EXPECT_EQ(service->DueReward(), nullptr);
    EXPECT_EQ(service->WeekReward(), nullptr);
    EXPECT_FALSE(service->IsRewardAvailableForCollection());
    ReadAll();
    EXPECT_TRUE(paid.empty());
}

}  // namespace
}  // namespace tobrins::meta::dailytasks
