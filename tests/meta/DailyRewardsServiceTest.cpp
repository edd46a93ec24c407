/*
 * Runs a real DailyRewardsService against real user data, with a clock, a time zone and window
 * flags the tests control. Most tests put packs straight into the saved data, call Start, whose
 * Initialize makes the first check, and trigger later checks through offlineIncome. A payment may
 * wait until no window blocks its popup, so RunFrame follows a change of the flags. Results are
 * read from the gem balance, the saved packs, the popups and the reports. The expected numbers
 * mostly follow one rule: days begun, capped at the pack's duration, minus days already paid.
 */
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/events/DailyEvents.h"
#include "common/ServerTime.h"
#include "config/UniversalRewardType.h"
#include "meta/DailyRewardsConfig.h"
#include "meta/ResourceGiverTestSupport.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/dailyrewards/EventDailyRewardsInfo.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::dailyrewards {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;
using Pack = DailyRewardsService::Pack;

constexpr std::int64_t kDay = DailyRewardsService::SecondsPerDay;
// 2027-01-04 00:00 UTC, a local midnight too in the UTC zone the tests mostly use.
constexpr std::int64_t kMonday = 1799020800;

// Amounts stay text, as in the config, so a test can pass one that is no integer. forceEnd marks a
// pack whose activation ends the packs already running.
DailyRewardsConfig PackConfig(const std::string& id, std::int32_t duration,
                              std::vector<std::pair<UniversalRewardType, std::string>> content,
                              bool forceEnd = false) {
    DailyRewardsConfig pack;
    pack.Id = id;
    pack.Duration = duration;
    pack.ForceEndForAnotherOnIssue = forceEnd;
    for (const auto& [type, amount] : content) {
        config::ContentConfig line;
        line.RewardType = type;
        line.Amount = amount;
        pack.Content.push_back(line);
    }
    return pack;
}

class DailyRewardsServiceTest : public userdata::test_support::SaverFixture {
protected:
    DailyRewardsServiceTest() {
        // The clock source and the zone are global and both reach into this fixture: the lambda
        // reads now, and the zone pointer refers to a member.
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        platform::time::TimeZone::SetCurrent(&zone);
        packs.insert_or_assign("gems7", PackConfig("gems7", 7, {{UniversalRewardType::Gem, "100"}}));
    }
    // Disposes the service and the analytics while the data they use is still alive, then clears
    // the global pointers before zone is destroyed. Both objects may be missing, since a test need
    // not call Build.
    ~DailyRewardsServiceTest() override {
        if (service) {
            service->Dispose();
        }
        if (events) {
            events->Dispose();
        }
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    void Build() {
        DailyRewardsService::Services services;
        services.Data = &global.DailyRewardsData();
        services.Config = [this] { return &packs; };
        services.GiveResource = [this](UniversalRewardType kind, const userdata::ResourceGiverData& data,
                                       common::RareItemType scrollType) {
            giver.GiveCurrency(kind, data, scrollType);
        };
        services.IsMainMode = [this] { return mainMode; };
        // popupOpen blocks both the check and the payment, closableWindowOpen just the payment.
        // With the second flag a test can hold a check that has already found its days due but has
        // not paid them.
        services.CanCheck = [this] { return !popupOpen; };
        services.CanShowRewards = [this] { return !popupOpen && !closableWindowOpen; };
        services.OfflineIncomePopupShowed = [this] { return offlineIncome.AsObservable(); };
        services.AnalyticsName = [](UniversalRewardType type) {
            return type == UniversalRewardType::Gem ? std::string("gem") : std::string("other");
        };
        // The returned task is already complete, so the popup counts as closed as soon as it is
        // shown.
        services.ShowRewards = [this](std::vector<DailyRewardItem> items) {
            popups.push_back(std::move(items));
            return platform::task::Task<>::FromResult();
        };
        // The service has to exist first, because the analytics and the recorder subscribe to its
        // stream. Both do so before Initialize runs, or the reports of the first check would be
        // missed.
        service = std::make_unique<DailyRewardsService>(std::move(services));
        events =
            std::make_unique<analytics::events::DailyEvents>(analytics, service->RewardsReceivedStream());
        events->Initialize();
        subscriptions.Add(service->RewardsReceivedStream().Subscribe(
            [this](const EventDailyRewardsInfo& info) { received.push_back(info); }));
    }
    void Start() {
        Build();
        service->Initialize();
    }

    // Bypasses the service: the pack looks as if it came from a save, with some days already paid,
    // and no check is triggered.
    void AddPack(const std::string& id, std::int64_t start, std::int64_t duration, std::int32_t paid,
                 const std::string& source = "shop") {
        global.DailyRewardsData().ReadWrite().ActiveDailies.emplace_back(id, start, duration, paid, source);
    }
    // Returns a reference to the live list, so each call shows the packs as they are at that
    // moment.
    const std::vector<Pack>& Active() { return global.DailyRewardsData().ReadOnly().ActiveDailies(); }
    BigInteger Gems() { return global.HardResource().ReadOnly().Value(); }

    // 09:00 on Monday, well inside the day. A pack that started at kMonday - 3 * kDay is therefore
    // in its fourth day, so with one day paid it has three due.
    std::int64_t now = kMonday + 9 * 3600;
    platform::time::FixedOffsetTimeZone zone{std::chrono::seconds(0)};
    bool mainMode = true;
    bool popupOpen = false;
    bool closableWindowOpen = false;
    DailyRewardsCollectionConfig packs;
    platform::reactive::Subject<bool> offlineIncome;

    // Owns the objects that the three references below bind to, so it has to be declared before
    // them.
    rewards::test_support::ResourceGiverRecords records{saver_};
    state::GlobalUserDataContainer& global = records.global;
    rewards::test_support::RecordingAnalytics& analytics = records.analytics;
    rewards::ResourceGiver& giver = records.giver;

    std::unique_ptr<DailyRewardsService> service;
    std::unique_ptr<analytics::events::DailyEvents> events;
    platform::reactive::CompositeDisposable subscriptions;
    std::vector<std::vector<DailyRewardItem>> popups;
    std::vector<EventDailyRewardsInfo> received;
};

TEST_F(DailyRewardsServiceTest, StartingAPackPaysItsFirstDayOnceNoPopupIsInTheWay) {
    Start();
    popupOpen = true;
    service->ActivateDailyReward("gems7", "vip", true);

    // The pack is saved at once with no day paid. The count goes up when the payment is made, so a
    // day that waits for its popup isn't lost.
    ASSERT_EQ(Active().size(), 1U);
    EXPECT_EQ(Active()[0].StartDate, kMonday);
    EXPECT_EQ(Active()[0].Duration, 7);
    EXPECT_EQ(Active()[0].RewardsDaysCount, 0);
    EXPECT_TRUE(service->IsActive());
    RunFrame();
    EXPECT_EQ(Gems(), 0);

    popupOpen = false;
    RunFrame();
    EXPECT_EQ(Active()[0].RewardsDaysCount, 1);
    EXPECT_EQ(Gems(), 100);
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups[0], (std::vector<DailyRewardItem>{
                             {UniversalRewardType::Gem, BigInteger(100), "game.header-panel.icon.gem"}}));
    ASSERT_EQ(received.size(), 1U);
    // The event's name begins with the source given at activation, and its duration is the number
    // of days paid by this report, not the pack's seven.
    EXPECT_EQ(analytics.CountOf("vip_daily_reward"), 1);
    EXPECT_EQ(analytics.Last("vip_daily_reward", "duration"), "1");
    EXPECT_EQ(analytics.Last("vip_daily_reward", "json_str"), R"({"gem":100})");
    // Started at 09:00 of its first day: six whole days and fifteen hours remain.
    EXPECT_EQ(analytics.Last("vip_daily_reward", "amount_current"), "6");
}

TEST_F(DailyRewardsServiceTest, StartingWithoutViewPaysAtOnceAndShowsNothing) {
    Start();
    popupOpen = true;
    // With false as the last argument the day is paid before the call returns: no frame is run,
    // and the open popup does not hold it back.
    service->ActivateDailyReward("gems7", "promotion", false);

    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Active()[0].RewardsDaysCount, 1);
    EXPECT_TRUE(popups.empty());
}

TEST_F(DailyRewardsServiceTest, TheStartDateIsTheLocalMidnightOfTheLocalDate) {
    struct StartCase {
        const char* name;
        std::int64_t offsetHours;
        std::int64_t now;
        std::int64_t start;
    };
    // In the second row the local date is Tuesday, and Tuesday 00:00 at +10 is Monday 14:00 UTC,
    // which is kMonday plus a day minus ten hours. In the third it is Sunday, and Sunday 00:00 at
    // -5 is Sunday 05:00 UTC.
    const std::vector<StartCase> cases = {
        {"UTC, mid-morning", 0, kMonday + 9 * 3600, kMonday},
        // 22:00 UTC on Monday is already Tuesday 08:00 at +10.
        {"east of UTC, a local day ahead", 10, kMonday + 22 * 3600, kMonday + kDay - 10 * 3600},
        // 02:00 UTC on Monday is still Sunday 21:00 at -5.
        {"west of UTC, a local day behind", -5, kMonday + 2 * 3600, kMonday - kDay + 5 * 3600},
        {"east of UTC, same local date", 10, kMonday + 3600, kMonday - 10 * 3600},
    };
    for (const StartCase& row : cases) {
        SCOPED_TRACE(row.name);
        const platform::time::FixedOffsetTimeZone local(std::chrono::hours(row.offsetHours));
        platform::time::TimeZone::SetCurrent(&local);
        EXPECT_EQ(DailyRewardsService::GetStartDate(row.now), row.start);
        // local is destroyed at the end of each round, so the fixture's zone has to be put back
        // first or the global pointer would dangle.
        platform::time::TimeZone::SetCurrent(&zone);
    }
}

TEST_F(DailyRewardsServiceTest, ACheckPaysTheDaysThatHavePassedAndAPackPaysItsDurationInAll) {
    struct CheckCase {
        const char* name;
        std::int64_t duration;
        std::int32_t paid;
        std::int64_t later;
        std::int32_t daysPaid;
        bool stays;
    };
    // Three whole days later the pack is in day four, so 4 - 1 = 3 days are due. At 6 days and 23
    // hours day seven has begun, 7 - 1 = 6 are due, and the pack stays because its end is still an
    // hour away. Twelve days later the count is capped at the duration: again 7 - 1 = 6, or 7 when
    // none was paid, and the pack goes. A count already at the duration pays nothing more, but the
    // ended pack is still removed.
    const std::vector<CheckCase> cases = {
        {"the same day", 7, 1, 5 * 3600, 0, true},
        {"three whole days later", 7, 1, 3 * kDay, 3, true},
        {"on its last day", 7, 1, 6 * kDay + 23 * 3600, 6, true},
        {"twelve days later", 7, 1, 12 * kDay, 6, false},
        {"twelve days later, never paid", 7, 0, 12 * kDay, 7, false},
        {"ended with every day paid", 7, 7, 7 * kDay, 0, false},
        {"a one-day pack the next day", 1, 1, kDay, 0, false},
        // The clock went back before the start: nothing more has begun.
        {"a clock set back before its start", 7, 1, -2 * kDay, 0, true},
    };
    for (const CheckCase& row : cases) {
        SCOPED_TRACE(row.name);
        global.DailyRewardsData().ReadWrite().ActiveDailies.clear();
        global.HardResource().ReadWrite().ResetWithRedraw(BigInteger(0));
        popups.clear();
        received.clear();
        // The service of the previous round goes before the new pack is written, so the fresh one
        // made by Start is the one that checks it.
        service.reset();
        AddPack("gems7", kMonday, row.duration, row.paid);
        now = kMonday + row.later;

        Start();

        EXPECT_EQ(Gems(), BigInteger(100 * row.daysPaid));
        // However many days are due, they share one popup with one item per day, and one report
        // whose Duration is the number of days.
        EXPECT_EQ(popups.size(), row.daysPaid > 0 ? 1U : 0U);
        if (!popups.empty()) {
            EXPECT_EQ(popups[0].size(), static_cast<std::size_t>(row.daysPaid));
            EXPECT_EQ(received.at(0).Duration, row.daysPaid);
        }
        ASSERT_EQ(Active().size(), row.stays ? 1U : 0U);
        if (row.stays) {
            EXPECT_EQ(Active()[0].RewardsDaysCount, row.paid + row.daysPaid);
        }
        EXPECT_EQ(service->IsActive(), row.stays);
        service->Dispose();
    }
}

TEST_F(DailyRewardsServiceTest, APackMissingFromTheConfigIsSkippedAndTheNextStillPaid) {
    AddPack("gone", kMonday - 20 * kDay, 7, 1);
    AddPack("gems7", kMonday - 3 * kDay, 7, 1);
    Start();

    // Three days of the known pack. The unknown one ended long ago by its dates, yet it stays in
    // the list and does not stop the loop over the packs.
    EXPECT_EQ(Gems(), 300);
    ASSERT_EQ(Active().size(), 2U);
    EXPECT_EQ(Active()[0].Id, "gone");
    EXPECT_EQ(Active()[1].RewardsDaysCount, 4);
}

TEST_F(DailyRewardsServiceTest, ABrokenSavedPackIsLoggedKeptAndPaysNothing) {
    struct BrokenCase {
        const char* name;
        std::int64_t start;
        std::int64_t duration;
        std::int32_t paid;
    };
    // Each row spoils one field and leaves the other two plausible, so the error can be put down
    // to that field.
    const std::vector<BrokenCase> cases = {
        {"a negative count of paid days", kMonday - 3 * kDay, 7, -100},
        {"a length no pack has", kMonday - 3 * kDay, std::int64_t{1} << 50, 1},
        {"a negative length", kMonday - 3 * kDay, -7, 1},
        {"a start before 1970", -5 * kDay, 7, 1},
    };
    for (const BrokenCase& row : cases) {
        SCOPED_TRACE(row.name);
        global.DailyRewardsData().ReadWrite().ActiveDailies.clear();
        log_.Clear();
        service.reset();
        AddPack("gems7", row.start, row.duration, row.paid);
        // In its fourth day with one paid, so it accounts for the 300 gems below; the other source
        // tells it apart from the spoiled entry.
        AddPack("gems7", kMonday - 3 * kDay, 7, 1, "vip");

        Start();

        // The sound pack beside it is still paid.
        EXPECT_EQ(Gems(), 300);
        EXPECT_TRUE(log_.Contains("is implausible", platform::log::LogLevel::Error));
        ASSERT_EQ(Active().size(), 2U);
        // Compares the whole entry: the spoiled pack is neither repaired nor dropped, and its
        // count does not move.
        EXPECT_EQ(Active()[0], Pack("gems7", row.start, row.duration, row.paid, "shop"));
        global.HardResource().ReadWrite().ResetWithRedraw(BigInteger(0));
        service->Dispose();
    }
}

TEST_F(DailyRewardsServiceTest, ASecondCheckWhileAPaymentWaitsForItsPopupDoesNotPayTheDaysAgain) {
    AddPack("gems7", kMonday - 3 * kDay, 7, 1);
    // Lets the check at Start find three days due but keeps their payment waiting.
    closableWindowOpen = true;
    Start();
    EXPECT_EQ(Gems(), 0);

    // Two more checks arrive while the first payment waits. If each of them queued the same three
    // days, the total would be 900 instead of 300.
    offlineIncome.OnNext(true);
    RunFrame();
    offlineIncome.OnNext(true);
    RunFrame();
    EXPECT_EQ(Gems(), 0);

    closableWindowOpen = false;
    RunFrame();
    // A check after the payment finds four days begun and four paid, so nothing is due.
    offlineIncome.OnNext(true);
    RunFrame();
    EXPECT_EQ(Gems(), 300);
    EXPECT_EQ(popups.size(), 1U);
    EXPECT_EQ(Active()[0].RewardsDaysCount, 4);
}

TEST_F(DailyRewardsServiceTest, AFinishedPackWaitingForItsPopupStaysUntilItIsPaid) {
    // Ended five days ago with six of its seven days unpaid. If it were removed before the payment
    // went through, those days would be lost, so it has to stay in the list while the window is
    // open.
    AddPack("gems7", kMonday - 12 * kDay, 7, 1);
    closableWindowOpen = true;
    Start();
    ASSERT_EQ(Active().size(), 1U);

    closableWindowOpen = false;
    RunFrame();
    EXPECT_EQ(Gems(), 600);
    EXPECT_TRUE(Active().empty());
    EXPECT_FALSE(service->IsActive());
}

TEST_F(DailyRewardsServiceTest, APackThatEndsOthersPaysTheirRemainingDaysInOnePopupThenRemovesThem) {
    packs.insert_or_assign("vip", PackConfig("vip", 30, {{UniversalRewardType::Gem, "10"}}, true));
    // Four days begun and four paid, so Start owes nothing and the 300 gems below are the three
    // days that had not come yet.
    AddPack("gems7", kMonday - 3 * kDay, 7, 4);
    AddPack("gone", kMonday - 3 * kDay, 7, 1);
    Start();
    popups.clear();
    global.HardResource().ReadWrite().ResetWithRedraw(BigInteger(0));

    service->ActivateDailyReward("vip", "vip", true);
    RunFrame();

    EXPECT_EQ(Gems(), 300 + 10);
    ASSERT_EQ(popups.size(), 2U);
    // The three remaining days of gems7 share the first popup, and vip's own first day takes the
    // second. The pack that is missing from the config pays nothing but is ended as well.
    EXPECT_EQ(popups[0].size(), 3U);
    ASSERT_EQ(Active().size(), 1U);
    EXPECT_EQ(Active()[0].Id, "vip");
}

TEST_F(DailyRewardsServiceTest, AnEndWhileAPaymentWaitsEndsThePackAndTheNextCheckPaysTheRest) {
    packs.insert_or_assign("vip", PackConfig("vip", 30, {{UniversalRewardType::Gem, "10"}}, true));
    AddPack("gems7", kMonday - 3 * kDay, 7, 1);
    closableWindowOpen = true;
    Start();

    // The waiting check already holds three days of gems7 when vip ends that pack. Ending it must
    // neither cancel those days nor pay them twice.
    service->ActivateDailyReward("vip", "vip", true);
    closableWindowOpen = false;
    RunFrame();
    // The waiting check's three days, the vip pack's first.
    EXPECT_EQ(Gems(), 300 + 10);
    // Of the seven days one was paid before and three by the waiting check, so 7 - 1 - 3 = 3 are
    // left. They come with this check, and then the ended pack can go.
    offlineIncome.OnNext(true);
    RunFrame();
    EXPECT_EQ(Gems(), 600 + 10);
    ASSERT_EQ(Active().size(), 1U);
    EXPECT_EQ(Active()[0].Id, "vip");
}

TEST_F(DailyRewardsServiceTest, ContentWithoutPaidKindsRecordsNothingAndShowsNoPopup) {
    packs.insert_or_assign("chests", PackConfig("chests", 7, {{UniversalRewardType::Chest, "1"}}));
    Start();
    service->ActivateDailyReward("chests", "shop", true);
    RunFrame();

    EXPECT_TRUE(popups.empty());
    ASSERT_EQ(received.size(), 1U);
    // The day is still reported and counted as paid, just with an empty list, so the pack moves
    // on.
    EXPECT_TRUE(received[0].RewardsAndAmounts.empty());
    EXPECT_EQ(Active()[0].RewardsDaysCount, 1);
}

TEST_F(DailyRewardsServiceTest, AnAmountThatIsNoIntegerPaysNothing) {
    packs.insert_or_assign("bad", PackConfig("bad", 7, {{UniversalRewardType::Gem, "1.5"}}));
    Start();
    service->ActivateDailyReward("bad", "shop", false);

    EXPECT_EQ(Gems(), 0);
    // The kind is still listed in the report, with an amount of zero, and the text is not rounded
    // to 1.
    EXPECT_EQ(received.at(0).RewardsAndAmounts.at("gem"), BigInteger(0));
}

TEST_F(DailyRewardsServiceTest, PacksPayOnlyInTheMainGame) {
    AddPack("gems7", kMonday - 3 * kDay, 7, 1);
    mainMode = false;
    Start();
    // Outside the main game the new pack is still saved, with no day paid, so nothing is lost
    // until a check can pay it.
    service->ActivateDailyReward("gems7", "vip", true);
    RunFrame();
    EXPECT_EQ(Gems(), 0);
    ASSERT_EQ(Active().size(), 2U);
    EXPECT_EQ(Active()[1].RewardsDaysCount, 0);
    service->Dispose();

    // Back in the main game: the old pack's three days and the new one's first.
    mainMode = true;
    service.reset();
    Start();
    // 300 for the old pack's days two to four and 100 for the new pack's first.
    EXPECT_EQ(Gems(), 400);
    EXPECT_EQ(Active()[1].RewardsDaysCount, 1);
}

TEST_F(DailyRewardsServiceTest, RenewalStretchesARunningPackOrStartsOneThatTheNextCheckPays) {
    Start();
    // Added after Start, so no check has looked at it; its three begun days are already paid.
    AddPack("gems7", kMonday - 2 * kDay, 7, 3);
    // From two days before kMonday to ten days and an hour after it are 12 days and an hour. The
    // duration counts whole days, so the extra hour is dropped.
    service->AutoRenewedDailyReward("gems7", kMonday + 10 * kDay + 3600, "vip");
    EXPECT_EQ(Active()[0].Duration, 12);

    global.DailyRewardsData().ReadWrite().ActiveDailies.clear();
    service->Dispose();
    service.reset();
    Start();
    EXPECT_FALSE(service->IsActive());
    // With no pack running, the renewal starts one at today's local midnight but leaves the first
    // payment to the next check.
    service->AutoRenewedDailyReward("gems7", kMonday + 30 * kDay, "vip");
    EXPECT_TRUE(service->IsActive());
    ASSERT_EQ(Active().size(), 1U);
    EXPECT_EQ(Active()[0].StartDate, kMonday);
    EXPECT_EQ(Active()[0].Duration, 30);
    EXPECT_EQ(Gems(), 0);

    // No window is open, so the payment finishes inside OnNext and needs no frame.
    offlineIncome.OnNext(true);
    EXPECT_EQ(Gems(), 100);
}

TEST_F(DailyRewardsServiceTest, ARenewalToAnImplausibleEndChangesNothing) {
    Start();
    AddPack("gems7", kMonday - 2 * kDay, 7, 3);
    // The first end lies a day before the pack's own start; the second is so far off that no pack
    // could last until then.
    for (const std::int64_t end : {kMonday - 3 * kDay, std::int64_t{1} << 60}) {
        SCOPED_TRACE(end);
        log_.Clear();
        service->AutoRenewedDailyReward("gems7", end, "vip");
        // No pack named other is running, so this call tries to start one rather than stretch one.
        // The single entry below shows that it added nothing.
        service->AutoRenewedDailyReward("other", end, "vip");
        EXPECT_TRUE(log_.Contains("is implausible", platform::log::LogLevel::Error));
        ASSERT_EQ(Active().size(), 1U);
        EXPECT_EQ(Active()[0].Duration, 7);
    }
}

TEST_F(DailyRewardsServiceTest, FinishingEndsEveryPackAndTheNextCheckPaysWhatIsLeft) {
    // Two days begun and two paid, so the check at Start has nothing to pay.
    AddPack("gems7", kMonday - kDay, 7, 2);
    Start();
    service->FinishDailyRewards();

    offlineIncome.OnNext(true);
    // Finishing makes the days that had not come yet due as well: 7 - 2 = 5 at 100 gems each. The
    // pack leaves the list with that payment.
    EXPECT_EQ(Gems(), 500);
    EXPECT_TRUE(Active().empty());
}

}  // namespace
}  // namespace tobrins::meta::dailyrewards
