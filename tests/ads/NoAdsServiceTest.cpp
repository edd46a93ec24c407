/*
 * Exercises the periods in which ads are switched off, using stored end times and a clock the
 * tests move by hand. A grant or cancel writes the record and the doubled income end, then
 * notifies the flag stream; once Initialize has run, a check each second publishes changes that
 * come from time passing. Direct questions are answered from the record and the clock, so they can
 * be ahead of the stream by up to a second.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ads/NoAdsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "support/AdsClockFixture.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/NoAdsData.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
namespace {

using platform::log::LogLevel;

// Hands the service the same record the tests read and write, so stored values can be set up and
// checked without going through the service.
class NoAdsRecords final : public userdata::INoAdsDataProvider {
public:
    userdata::IUserDataProxy<userdata::NoAdsData>& NoAdsData() override { return record; }

    userdata::DetachedUserDataProxy<userdata::NoAdsData> record;
};

class NoAdsServiceTest : public test_support::AdsClockFixture {
protected:
    // Writable access to the stored record, used to prepare a state as well as to check it.
    userdata::NoAdsData& Stored() { return records_.record.ReadWrite(); }
    std::int64_t IncomeEnd() const { return persistent_.ReadOnly().AdsIncomeEndTimeLocal(); }

    // Every value the flag delivers, from subscription on.
    std::vector<bool>& Heard() {
        subscriptions_.Add(
            service_.AreAdsDisabledStream().Subscribe([this](bool value) { heard_.push_back(value); }));
        return heard_;
    }

    platform::log::ScopedLogCapture log_;
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent_;
    NoAdsRecords records_;
    NoAdsService service_{persistent_, records_, ticker};
    std::vector<bool> heard_;
    // Declared last and so destroyed first: the subscriptions end before heard_ and the service
    // they connect.
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(NoAdsServiceTest, TemporaryGrantsAddUpAndMoveTheDoubledIncomeEndUnlessPermanentRuns) {
    const std::int64_t permanentEnd = NoAdsService::PermanentNoAdsEndTime();
    // Temporary and income values are seconds relative to now, except that permanentEnd is an
    // absolute time. A stored temporary value of 0 means nothing was ever granted.
    const struct {
        const char* name;
        std::int64_t storedPermanent;
        std::int64_t storedTemporary;
        std::int64_t grant;
        std::int64_t expectedTemporary;
        std::int64_t expectedIncome;
        bool temporaryOnly;
    } cases[] = {
        {"first grant", 0, 0, 3600, 3600, 3600, true},
        {"extends the running period", 0, 600, 3600, 4200, 4200, true},
        {"an ended period starts again from now", 0, -5, 3600, 3600, 3600, true},
        {"under permanent restarts from now", permanentEnd, 600, 3600, 3600, permanentEnd, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stored() = {};
        Stored().AdsDisabledEndTimeLocal = c.storedPermanent;
        Stored().TemporaryAdsDisableEndTime = c.storedTemporary == 0 ? 0 : now + c.storedTemporary;
        persistent_.ReadWrite().AdsIncomeEndTimeLocal = 0;

        service_.DisableAdsTemporary(c.grant);

        EXPECT_EQ(Stored().TemporaryAdsDisableEndTime, now + c.expectedTemporary);
        EXPECT_EQ(IncomeEnd(), c.expectedIncome == permanentEnd ? permanentEnd : now + c.expectedIncome);
        EXPECT_EQ(service_.TemporaryLastBuyTimestamp(), now);
        EXPECT_TRUE(service_.AreAdsDisabled());
        // False under a permanent purchase, even though the temporary end also lies ahead.
        EXPECT_EQ(service_.AreAdsDisabledTemporary(), c.temporaryOnly);
    }
}

TEST_F(NoAdsServiceTest, APermanentPurchaseNeverLapsesAndAStoredLaterEndIsKept) {
    const std::int64_t permanentEnd = NoAdsService::PermanentNoAdsEndTime();
    service_.DisableAdsPermanent();
    EXPECT_EQ(Stored().AdsDisabledEndTimeLocal, permanentEnd);
    EXPECT_EQ(IncomeEnd(), permanentEnd);

    // The clock goes past 2040: bought for good is still for good.
    for (const std::int64_t stored : {permanentEnd, permanentEnd + 7200}) {
        Stored().AdsDisabledEndTimeLocal = stored;
        now = permanentEnd + 86400;
        EXPECT_TRUE(service_.AreAdsDisabledPermanent()) << stored;
        EXPECT_TRUE(service_.AreAdsDisabled()) << stored;
        service_.DisableAdsPermanent();
        EXPECT_EQ(Stored().AdsDisabledEndTimeLocal, stored) << "a later stored end is not lowered";
    }
    // A shorter end from before, once passed, is not permanent.
    Stored().AdsDisabledEndTimeLocal = permanentEnd - 1;
    EXPECT_FALSE(service_.AreAdsDisabledPermanent());
}

TEST_F(NoAdsServiceTest, TheFlagAnswersAtSubscriptionAndEveryGrantNotifies) {
    std::vector<bool>& heard = Heard();
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    service_.Initialize();
    service_.DisableAdsTemporary(10);
    service_.DisableAdsTemporary(10);
    // The second grant repeats true: grants notify even when the value is the same, unlike the
    // check each second, which reports changes only.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true}));

    // A late subscriber hears the state at once.
    std::vector<bool> late;
    subscriptions_.Add(
        service_.AreAdsDisabledStream().Subscribe([&late](bool value) { late.push_back(value); }));
    EXPECT_EQ(late, (std::vector<bool>{true}));

    // The period ends by itself: the answer turns at once, the flag within a second.
    now += 20;
    EXPECT_FALSE(service_.AreAdsDisabled());
    Second();
    EXPECT_EQ(heard.back(), false);
    EXPECT_EQ(heard.size(), 4U);
    Seconds(3);
    EXPECT_EQ(heard.size(), 4U) << "no change, no notice";
}

TEST_F(NoAdsServiceTest, CancelEndsTheTemporaryPeriodAndPermanentReturnsOnTheNextSecond) {
    service_.Initialize();
    service_.DisableAdsTemporary(3600);
    // Subscribed after the grant, so the first value heard is true.
    std::vector<bool>& heard = Heard();
    // Cancelling sets both ends to the current time instead of clearing them to 0.
    service_.CancelNoAds();
    EXPECT_FALSE(service_.AreAdsDisabled());
    EXPECT_EQ(Stored().TemporaryAdsDisableEndTime, now);
    EXPECT_EQ(IncomeEnd(), now);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    service_.DisableAdsPermanent();
    // A cancel publishes false at once, but the permanent purchase stays stored. The stream
    // therefore disagrees with AreAdsDisabled until the next second corrects it.
    service_.CancelNoAds();
    EXPECT_TRUE(service_.AreAdsDisabled());
    EXPECT_EQ(heard.back(), false);
    Second();
    EXPECT_EQ(heard.back(), true);

    // After Dispose a cancel still publishes its false, and no check follows to turn it back to
    // true.
    service_.Dispose();
    service_.CancelNoAds();
    Seconds(2);
    EXPECT_EQ(heard.back(), false) << "disposed: the check no longer runs";
}

TEST_F(NoAdsServiceTest, AGrantThatIsNoPeriodIsLoggedAndDropped) {
    // A period is already running, so a wrongly accepted grant would show up as a moved end or a
    // buy time.
    Stored().TemporaryAdsDisableEndTime = now + 100;
    for (const std::int64_t grant : {std::int64_t{0}, std::int64_t{-3600}}) {
        service_.DisableAdsTemporary(grant);
        EXPECT_EQ(Stored().TemporaryAdsDisableEndTime, now + 100) << grant;
        EXPECT_EQ(Stored().TemporaryLastBuyTimestamp, 0) << grant;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 2U);

    // Adding this to the running 100 seconds would overflow, so the end is held at the largest
    // value.
    service_.DisableAdsTemporary(INT64_MAX);
    EXPECT_EQ(Stored().TemporaryAdsDisableEndTime, INT64_MAX) << "a huge grant saturates, never wraps";
    EXPECT_TRUE(service_.AreAdsDisabled());
}

}  // namespace
}  // namespace tobrins::ads
