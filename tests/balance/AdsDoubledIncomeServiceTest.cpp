/*
 * Checks how watched ads buy time with doubled income, and how much of an absence that time
 * covers. The state is one saved end time in the user data: SetEnd writes it, OnAdWatched moves
 * it, and the service's answers compare it with now_, the saved last visit or a given moment. The
 * tests set now_, the end and the ads switch directly and then ask the service. The live event's
 * variant, which doubles nothing, is tested last without any of this.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "ads/INoAdsService.h"
#include "balance/EventAdsDoubledIncomeService.h"
#include "balance/MainAdsDoubledIncomeService.h"
#include "common/ServerTime.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;
using std::chrono::hours;
using std::chrono::seconds;

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kHour = 3600;

// Tests change both fields after the service has been built and expect the next answer to follow
// them.
class FakeNoAds final : public ads::INoAdsService {
public:
    bool AreAdsDisabled() const override { return disabled; }
    std::int64_t TemporaryLastBuyTimestamp() const override { return lastBuy; }
    bool disabled = false;
    std::int64_t lastBuy = 0;
};

class AdsDoubledIncomeServiceTest : public test_support::EngineFixture {
protected:
    AdsDoubledIncomeServiceTest() {
        // The source captures this fixture, so changing now_ moves the server time at once. The
        // destructor must remove it, or it would read a destroyed object.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~AdsDoubledIncomeServiceTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    void SetEnd(std::int64_t end) { UserData().Persistent().ReadWrite().AdsIncomeEndTimeLocal = end; }
    std::int64_t End() { return UserData().Persistent().ReadOnly().AdsIncomeEndTimeLocal(); }

    std::int64_t now_ = kNow;
    // Must stay above service_: members are initialised in the order they are declared, and
    // service_ is given this one.
    FakeNoAds noAds_;
    MainAdsDoubledIncomeService service_{UserData().Persistent(), noAds_};
};

TEST_F(AdsDoubledIncomeServiceTest, AFreshPlayersAdBuysThreeHours) {
    EXPECT_FALSE(service_.IsActiveNow());
    EXPECT_TRUE(service_.CanWatchAd());
    EXPECT_EQ(service_.NextWatchHoursPerAd(), hours(3));
    service_.OnAdWatched();
    EXPECT_EQ(End(), kNow + 3 * kHour);
    EXPECT_EQ(service_.RemainingTime(), hours(3));
    EXPECT_TRUE(service_.IsActiveNow());
    EXPECT_TRUE(service_.IsActiveNoWithoutNoAds());
    // 3 hours of the 12 the bank can hold make 0.25.
    EXPECT_FLOAT_EQ(service_.FillRatio(), 0.25f);
}

TEST_F(AdsDoubledIncomeServiceTest, AnAdTopsTheBankUpToTwelveHours) {
    struct Case {
        std::int64_t remaining;
        std::int64_t added;
        bool canWatch;
    };
    // An ad adds 3 hours or the room left up to 12, whichever is less. With 10.5 hours left it
    // adds 1.5; with 11 left it would add 1, but that is too little for an ad to be offered.
    for (const Case& c : {Case{2 * kHour, 3 * kHour, true}, Case{21 * kHour / 2, 3 * kHour / 2, true},
                          Case{11 * kHour, kHour, false}, Case{12 * kHour, 0, false}}) {
        SetEnd(kNow + c.remaining);
        EXPECT_EQ(service_.CanWatchAd(), c.canWatch) << c.remaining;
        EXPECT_EQ(service_.NextWatchHoursPerAd(), seconds(c.added)) << c.remaining;
        // Called in the rows that offer no ad too: the call itself does not refuse, it adds
        // whatever room is left, down to 0.
        service_.OnAdWatched();
        EXPECT_EQ(End(), kNow + c.remaining + c.added) << c.remaining;
    }
}

TEST_F(AdsDoubledIncomeServiceTest, IncomeIsDoubledBeforeTheEndOnly) {
    SetEnd(kNow + 10);
    EXPECT_EQ(service_.CalculateIncomeInTimePoint(BigInteger(7), kNow + 9), BigInteger(14));
    // The end itself is already outside the doubled time: at +9 the 7 becomes 14, at +10 it stays
    // 7.
    EXPECT_EQ(service_.CalculateIncomeInTimePoint(BigInteger(7), kNow + 10), BigInteger(7));
    // A rock filled one second after the end is not doubled, whenever it is collected.
    EXPECT_EQ(service_.CalculateIncomeInTimePoint(BigInteger(7), kNow + 11), BigInteger(7));
    EXPECT_EQ(service_.CalculateIncomeInCurrentTimePoint(BigInteger(7)), BigInteger(14));
    now_ = kNow + 10;
    EXPECT_EQ(service_.CalculateIncomeInCurrentTimePoint(BigInteger(7)), BigInteger(7));
    EXPECT_EQ(service_.RemainingTime(), seconds(0));
}

TEST_F(AdsDoubledIncomeServiceTest, TheDoubledPartOfAnAbsenceEndsAtTheSavedEnd) {
    UserData().Persistent().ReadWrite().LastVisitTimeUtc = kNow - 5 * kHour;
    struct Case {
        std::int64_t end;
        std::int64_t passed;
        std::int64_t doubled;
    };
    // The doubled part runs from the last visit to the end, no longer than the time passed and not
    // below 0. The visit was 5 hours ago, so an end 3 hours ago gives 2 hours, an end in 1 hour
    // gives 6 cut to 5, and an end 6 hours ago gives -1 raised to 0. A negative time passed gives
    // 0 as well.
    for (const Case& c : {Case{kNow - 3 * kHour, 5 * kHour, 2 * kHour},
                          Case{kNow + kHour, 5 * kHour, 5 * kHour}, Case{kNow - 5 * kHour, 5 * kHour, 0},
                          Case{kNow - 6 * kHour, 5 * kHour, 0}, Case{kNow - 3 * kHour, -5, 0}}) {
        SetEnd(c.end);
        EXPECT_EQ(service_.GetAdsPassedSecondsInDowntime(c.passed), c.doubled) << c.end - kNow;
    }
}

TEST_F(AdsDoubledIncomeServiceTest, WithAdsSwitchedOffEverythingIsDoubledButTheAbsenceOnlyToTheEnd) {
    noAds_.disabled = true;
    UserData().Persistent().ReadWrite().LastVisitTimeUtc = kNow - 5 * kHour;
    SetEnd(kNow - 4 * kHour);
    EXPECT_TRUE(service_.IsActiveNow());
    // Here the switch is left out and the saved end alone decides; it passed 4 hours ago.
    EXPECT_FALSE(service_.IsActiveNoWithoutNoAds());
    EXPECT_EQ(service_.CalculateIncomeInCurrentTimePoint(BigInteger(3)), BigInteger(6));
    // The switch does not stretch the absence: from the visit 5 hours ago to the end 4 hours ago
    // is 1 hour.
    EXPECT_EQ(service_.GetAdsPassedSecondsInDowntime(5 * kHour), kHour);
}

TEST_F(AdsDoubledIncomeServiceTest, AnAdWithAdsSwitchedOffNeverShortensOrLosesTheDoubledTime) {
    noAds_.disabled = true;
    // An end long past: the ad counts from now, not from the old end.
    SetEnd(kNow - 10 * kHour);
    service_.OnAdWatched();
    // Counted from the old end, the result would be 7 hours ago and the ad would be lost.
    EXPECT_EQ(End(), kNow + 3 * kHour);
    // A permanent purchase stores an end years away: it stays, and the bar is full, not beyond.
    const std::int64_t farEnd = kNow + 10'000 * kHour;
    SetEnd(farEnd);
    service_.OnAdWatched();
    // 10,000 hours are far beyond the 12 of the bank, so the room left counts as 0, not as a
    // negative number that would pull the end back.
    EXPECT_EQ(End(), farEnd);
    EXPECT_FLOAT_EQ(service_.FillRatio(), 1.0f);
    EXPECT_EQ(service_.NextWatchHoursPerAd(), seconds(0));
}

TEST_F(AdsDoubledIncomeServiceTest, TheTemporaryNoAdsBarRunsFromThePurchaseToTheEnd) {
    noAds_.lastBuy = kNow - kHour;
    SetEnd(kNow + 3 * kHour);
    // The period runs from 1 hour ago to 3 hours ahead, 4 hours in all, of which 3 are left: 0.75.
    EXPECT_FLOAT_EQ(service_.FillRationTemporaryNoAds(), 0.75f);
    noAds_.lastBuy = kNow + 3 * kHour;  // no period at all
    // Purchase and end coincide, so the period has length 0 and the answer is 0 instead of a
    // division by it.
    EXPECT_FLOAT_EQ(service_.FillRationTemporaryNoAds(), 0.0f);
}

TEST(EventAdsDoubledIncomeServiceTest, ALiveEventDoublesNothing) {
    EventAdsDoubledIncomeService service;
    EXPECT_FALSE(service.IsActive(0));
    EXPECT_FALSE(service.IsActiveNow());
    EXPECT_FALSE(service.IsActiveNoWithoutNoAds());
    EXPECT_FALSE(service.CanWatchAd());
    EXPECT_EQ(service.CalculateIncomeInCurrentTimePoint(BigInteger(5)), BigInteger(5));
    EXPECT_EQ(service.CalculateIncomeInTimePoint(BigInteger(5), 0), BigInteger(5));
    EXPECT_EQ(service.GetAdsPassedSecondsInDowntime(1000), 0);
    EXPECT_EQ(service.AdsIncomeMultiplier(), 1);
    EXPECT_EQ(service.RemainingTime(), seconds(0));
    EXPECT_EQ(service.NextWatchHoursPerAd(), seconds(0));
    service.SetIsFree(true);
    EXPECT_TRUE(service.IsFree());
    // Neither the free flag nor a watched ad starts a doubled period here.
    service.OnAdWatched();
    EXPECT_FALSE(service.IsActiveNow());
}

}  // namespace
}  // namespace tobrins::balance
