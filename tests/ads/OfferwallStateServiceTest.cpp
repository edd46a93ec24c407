/*
 * Drives the offerwall state service through scoring, score history, the timed triple bonus and
 * analytics, on in-memory records and a clock that the tests move by hand. A test first edits the
 * records, age or campaigns, then calls Service(), which builds and initializes the service on
 * first use, and then fires a level load, level start, event or second tick. The service turns the
 * matching rules into a score, keeps the last two scores in MiscData and takes the type from the
 * larger one. Results are read back from the stored history and end time, the current type, and
 * the analytics lines collected in sent.
 */
#include "ads/OfferwallStateService.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OfferwallConfig.h"
#include "ads/OfferwallTypeExtension.h"
#include "ads/support/AdsClockFixture.h"
#include "ads/support/OfferwallFakes.h"
#include "platform/reactive/Subject.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ads {
namespace {

using platform::reactive::Unit;
using std::chrono::hours;
using std::chrono::seconds;

// The clock, the ages and the stored end times are compared in seconds, so a day is 86400.
constexpr std::int64_t kDay = 24 * 60 * 60;

// Fractions of a second are cut off by the cast, so whole days convert exactly: Days(6) is 518400
// seconds.
seconds Days(double days) {
    return seconds(static_cast<std::int64_t>(days * static_cast<double>(kDay)));
}

// The player's records, configs and triggers, with the game clock in the test's hands.
class OfferwallStateFixture : public test_support::AdsClockFixture {
protected:
    OfferwallStateFixture() {
        config.CheapCampaigns = {"cheap"};
        config.ExpensiveCampaigns = {"expensive"};
        // Each end time expected below as now + 3 * kDay comes from this value.
        config.BonusX3DurationDays = 3;
        // Unlocked explicitly, because a locked offerwall stores no score and nearly all the tests
        // depend on one.
        mechanics.ReadWrite().IsOfferwallLocked.SetValue(false);
    }

    // The service is created on the first call, so a test can prepare records before Initialize()
    // runs. Type() and Ids() come through here too and may be the call that creates it. The
    // lambdas capture the fixture and read its fields when called, so a later change to age or
    // campaigns reaches a running service.
    OfferwallStateService& Service() {
        if (service_ == nullptr) {
            service_ = std::make_unique<OfferwallStateService>(OfferwallStateService::Sources{
                misc, mechanics, statistics, [this] { return age; },
                [this]() -> const OfferwallConfig& { return config; },
                [this](const std::vector<std::string>& names) {
                    // Stands for a campaign source that breaks during scoring; the service is
                    // expected to catch this, log it and carry on.
                    if (campaignFails) {
                        throw std::runtime_error("campaigns unreadable");
                    }
                    return std::any_of(names.begin(), names.end(),
                                       [this](const std::string& name) { return campaigns.count(name) > 0; });
                },
                ticker.SecondPassedStream(), eventStart.AsObservable(), eventClaimed.AsObservable(),
                levelStarted.AsObservable(),
                [this](const std::string& name, const OfferwallAnalyticsParameters& parameters) {
                    // Flattens an event to one comparable line, the name followed by key=value
                    // pairs in the order the parameters are iterated, for example
                    // "tapjoy_points_up count=2". Values that are not strings are read as 64-bit
                    // integers.
                    std::string text = name;
                    for (const auto& [key, value] : parameters) {
                        text += " " + key + "=" +
                                (value.IsString() ? value.AsString() : std::to_string(value.AsInt64()));
                    }
                    sent.push_back(text);
                }});
            service_->Initialize();
        }
        return *service_;
    }

    ~OfferwallStateFixture() override { DropService(); }

    // A new player on the same clock: new records, no campaign, no service yet.
    void Fresh() {
        // The old service must go first, since its callbacks point into this fixture and the
        // records it works on are replaced next. The clock and the config are left as they are.
        DropService();
        misc.SetReadWrite(userdata::MiscData{});
        statistics.SetReadWrite(userdata::StatisticsData{});
        mechanics.ReadWrite().IsOfferwallLocked.SetValue(false);
        age = Days(1);
        campaigns.clear();
        campaignFails = false;
        sent.clear();
    }
    void DropService() {
        // Dispose() runs before the object is destroyed, while the subjects and records are still
        // alive. The null check lets the destructor run after a test that never built a service,
        // or directly after Fresh().
        if (service_ != nullptr) {
            service_->Dispose();
            service_.reset();
        }
    }

    std::vector<std::int32_t> History() const { return misc.ReadOnly().Data().OfferwallPointsHistory.Values; }
    OfferwallType Type() { return Service().Type().Value(); }
    // Updates the purchase time, the count and the total together, because the rules look at both
    // how recent a purchase is and how much was spent. The time is relative to the current now, so
    // moving the clock afterwards makes the purchase older.
    void Purchase(double daysAgo, float usd) {
        auto& record = statistics.ReadWrite();
        record.PurchasesHistory.Data.push_back(now - static_cast<std::int64_t>(daysAgo * kDay));
        record.Purchases += 1;
        record.TotalUsdSpent += usd;
    }
    // Adds count entries with the same timestamp, so they all fall on the same side of a time
    // window and only their number matters.
    static void Times(userdata::TimeHistory& history, int count, std::int64_t at) {
        history.Data.insert(history.Data.end(), static_cast<std::size_t>(count), at);
    }
    // Lists the rules that match at this moment, in the service's own order, which the table
    // compares as well. It needs no level load.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& rule : Service().EnumeratePoints()) {
            ids.emplace_back(rule.Id);
        }
        return ids;
    }

    userdata::DetachedUserDataProxy<userdata::MiscData> misc;
    userdata::DetachedUserDataProxy<userdata::MechanicsData> mechanics;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    OfferwallConfig config;
    seconds age = Days(1);
    std::set<std::string> campaigns;
    bool campaignFails = false;
    platform::reactive::Subject<std::string> eventStart;
    platform::reactive::Subject<Unit> eventClaimed;
    platform::reactive::Subject<Unit> levelStarted;
    std::vector<std::string> sent;

private:
    // Declared last, so it would be destroyed before the records and subjects above it.
    std::unique_ptr<OfferwallStateService> service_;
};

// One row of the scoring table: player prepares the fixture, rules are the ids expected to match,
// and type is the level that their total gives.
struct PointsCase {
    const char* name;
    // Must run after Fresh(), which resets age and campaigns, and before the first Service() call.
    std::function<void()> player;
    std::vector<std::string> rules;
    OfferwallType type;
};

using OfferwallPointsTableTest = OfferwallStateFixture;

// The rows sit on the edges of the rules: 5 days against 6, ten rewards against eleven, 13 days
// against 14 for a campaign. They also fix some weights: rule 4 alone gives Bonus50Percent, which
// is 2 points, and adding rule 7 brings it down to Basic, which is 1, so rule 7 takes one point
// away.
TEST_F(OfferwallPointsTableTest, EachPlayerMatchesItsRulesAndTheTotalGivesTheFirstLevel) {
    const std::vector<PointsCase> cases = {
        {"a day after install, nothing bought", [] {}, {}, OfferwallType::NoOfferwall},
        {"exactly 5 days is not more than 5", [this] { age = Days(5); }, {}, OfferwallType::NoOfferwall},
        {"6 days, no purchase, no rewards",
         [this] { age = Days(6); },
         {"#04_no_purchases_7_days"},
         OfferwallType::Bonus50Percent},
        {"payer of 25 USD 10 days ago, installed 12 days ago",
         [this] {
             age = Days(12);
             // Ten days ago is outside the seven-day window, so rule 4 still matches although the
             // player has paid.
             Purchase(10, 25.0f);
         },
         {"#01_purchases_19$", "#04_no_purchases_7_days", "#11_has_purchase"},
         OfferwallType::NoOfferwall},
        {"21 days without purchase",
         [this] { age = Days(21); },
         {"#02_registration_14_days", "#04_no_purchases_7_days", "#05_no_purchases_30_days"},
         OfferwallType::BonusX3},
        {"46 days, a purchase of 80 USD yesterday",
         [this] {
             age = Days(46);
             // A purchase yesterday switches off the no-purchase rules 4 and 5, while 80 USD
             // passes both the 19 and the 70 limit.
             Purchase(1, 80.0f);
         },
         {"#01_purchases_19$", "#02_registration_14_days", "#03_registration_45_days", "#11_has_purchase",
          "#12_purchases_70$"},
         OfferwallType::NoOfferwall},
        {"eleven offerwall rewards in two weeks, 41 in three",
         [this] {
             age = Days(6);
             Times(statistics.ReadWrite().OfferwallRewardHistory, 11, now - 13 * kDay);
             // Rule 8 needs more than 40 rewards, which the 11 recent ones cannot reach alone;
             // with these 30 the total is 41.
             Times(statistics.ReadWrite().OfferwallRewardHistory, 30, now - 20 * kDay);
         },
         {"#04_no_purchases_7_days", "#06_offerwall_rewards_10+", "#08_offerwall_rewards_40+"},
         OfferwallType::NoOfferwall},
        {"ten offerwall rewards are not more than ten",
         [this] {
             age = Days(6);
             Times(statistics.ReadWrite().OfferwallRewardHistory, 10, now - kDay);
         },
         {"#04_no_purchases_7_days"},
         OfferwallType::Bonus50Percent},
        {"171 ad rewards in a week",
         [this] {
             age = Days(6);
             Times(statistics.ReadWrite().AdRewardHistory, 171, now - 6 * kDay);
         },
         {"#04_no_purchases_7_days", "#07_ads_rewards_170+"},
         OfferwallType::Basic},
        {"a cheap campaign in the first two weeks",
         [this] {
             age = Days(13);
             campaigns = {"cheap"};
         },
         {"#04_no_purchases_7_days", "#10_cheap_campaign"},
         OfferwallType::BonusX3},
        {"an expensive campaign in the first two weeks",
         [this] { campaigns = {"expensive"}; },
         {"#09_expensive_campaign"},
         OfferwallType::NoOfferwall},
        {"a cheap campaign counts no more after 14 days",
         [this] {
             // At exactly 14 days the campaign rule has ended, yet rule 2 does not match either,
             // because it wants more than 14.
             age = Days(14);
             campaigns = {"cheap"};
         },
         {"#04_no_purchases_7_days"},
         OfferwallType::Bonus50Percent},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a clean player; otherwise the history stored by the previous row
        // would be restored and nothing scored.
        Fresh();
        c.player();
        // Checked before the level load, so a wrong rule shows up apart from a wrong total.
        EXPECT_EQ(Ids(), c.rules);
        Service().OnLevelLoaded();
        EXPECT_EQ(Type(), c.type);
        // An assertion rather than an expectation, since front() on an empty vector below would be
        // undefined.
        ASSERT_EQ(History().size(), 1u) << "the first level load stores the first score";
        EXPECT_EQ(OfferwallTypeExtension::ToOfferWallType(History().front()), c.type);
    }
}

// The two conversions are not exact inverses. Scores are clamped on the way to a type, so -3
// becomes NoOfferwall and converts back to 0, and 9 becomes BonusX3 and converts back to 3.
TEST_F(OfferwallPointsTableTest, PointsToTypeAndBack) {
    const std::vector<std::pair<std::int32_t, OfferwallType>> levels = {
        {-3, OfferwallType::NoOfferwall},   {0, OfferwallType::NoOfferwall}, {1, OfferwallType::Basic},
        {2, OfferwallType::Bonus50Percent}, {3, OfferwallType::BonusX3},     {9, OfferwallType::BonusX3}};
    for (const auto& [points, type] : levels) {
        EXPECT_EQ(OfferwallTypeExtension::ToOfferWallType(points), type) << points;
    }
    for (std::int32_t value = 0; value <= 3; ++value) {
        EXPECT_EQ(OfferwallTypeExtension::OfferwallTypeToPoints(static_cast<OfferwallType>(value)), value);
    }
    // 4 is the first value past BonusX3; the reverse conversion throws for it instead of clamping.
    EXPECT_THROW(OfferwallTypeExtension::OfferwallTypeToPoints(static_cast<OfferwallType>(4)),
                 std::out_of_range);
}

TEST_F(OfferwallPointsTableTest, ALockedOfferwallScoresNothingButTheStartIsStillReported) {
    mechanics.ReadWrite().IsOfferwallLocked.SetValue(true);
    // An unlocked player already reaches BonusX3 at 21 days, so the empty history below is due to
    // the lock and not to a lack of matching rules.
    age = Days(30);
    Service().OnLevelLoaded();
    levelStarted.OnNext(Unit{});
    eventStart.OnNext("event");
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Type(), OfferwallType::NoOfferwall);
    EXPECT_TRUE(sent.empty());
    // The start report is sent apart from scoring, so it goes out with zero points and without a
    // placement type.
    Service().AfterFirstLoad();
    EXPECT_EQ(sent, (std::vector<std::string>{"tapjoy_points count=0 previous=0 reason=startGame"}));
}

TEST_F(OfferwallPointsTableTest, ANewScoreIsReportedAndAHistoryIsRestoredWithoutOne) {
    // Six days without a purchase match rule 4 alone, so the score is 2. With no earlier score,
    // previous is 0 and the move counts as up.
    age = Days(6);
    Service().OnLevelLoaded();
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            "tapjoy_points_up count=2",
            "tapjoy_points count=2 previous=0 reason=initialization currentPlacementType=Bonus50Percent"}));

    Fresh();
    // Fresh scoring at six days would give 2, so BonusX3 and the unchanged pair below show that a
    // stored history is taken over without scoring again.
    misc.ReadWrite().OfferwallPointsHistory.Values = {-1, 3};
    misc.ReadWrite().OfferwallEndTime = 77;
    age = Days(6);
    Service().OnLevelLoaded();
    EXPECT_EQ(Type(), OfferwallType::BonusX3) << "the largest stored score counts";
    EXPECT_EQ(History(), (std::vector<std::int32_t>{-1, 3}));
    EXPECT_EQ(Service().OfferwallEndTime(), 77);
    EXPECT_TRUE(sent.empty());
}

// History goes {2}, {2, -1}, {-1, -1}: a third score pushes out the oldest. The larger of the two
// decides the level, so one bad score leaves 2 in force and the second brings it to -1.
TEST_F(OfferwallPointsTableTest, TheHistoryKeepsTwoScoresSoALowScoreCountsOnlyTheSecondTime) {
    age = Days(6);
    Service().OnLevelLoaded();
    const std::int64_t firstEnd = Service().OfferwallEndTime();
    EXPECT_EQ(firstEnd, now + 3 * kDay);

    Purchase(1, 5.0f);  // rules 4 and 11 no longer give +2: -1
    // Moves the clock so that an end time written again by mistake would differ from firstEnd.
    now += 100;
    sent.clear();
    levelStarted.OnNext(Unit{});
    EXPECT_EQ(History(), (std::vector<std::int32_t>{2, -1}));
    EXPECT_EQ(Type(), OfferwallType::Bonus50Percent);
    EXPECT_EQ(Service().OfferwallEndTime(), firstEnd) << "no change of level, no new period";
    // The two events carry different numbers: the down event has the new score -1, while
    // tapjoy_points has the score in force, still 2.
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            "tapjoy_points_down count=-1",
            "tapjoy_points count=2 previous=2 reason=level_start currentPlacementType=Bonus50Percent"}));

    sent.clear();
    eventClaimed.OnNext(Unit{});
    EXPECT_EQ(History(), (std::vector<std::int32_t>{-1, -1}));
    EXPECT_EQ(Type(), OfferwallType::NoOfferwall);
    EXPECT_EQ(Service().OfferwallEndTime(), now + 3 * kDay) << "every change of level starts a period";
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "tapjoy_points count=-1 previous=2 reason=event_finish currentPlacementType=NoOfferwall"}))
        << "an equal score is not reported as a move";
}

// The first {1} makes the history {2, 1}, whose larger value keeps the level and leaves the end
// time at 0. The second makes it {1, 1}, so the level falls to Basic and a period of three days
// starts.
TEST_F(OfferwallPointsTableTest, TheEndTimeIsRewrittenWhenTheLevelDropsFromTheBonusToTheBasicWall) {
    misc.ReadWrite().OfferwallPointsHistory.Values = {2};
    Service().OnLevelLoaded();
    ASSERT_EQ(Type(), OfferwallType::Bonus50Percent);
    Service().SetOfferwallPoints("test", {1});
    EXPECT_EQ(Type(), OfferwallType::Bonus50Percent);
    EXPECT_EQ(Service().OfferwallEndTime(), 0);
    Service().SetOfferwallPoints("test", {1});
    EXPECT_EQ(Type(), OfferwallType::Basic);
    EXPECT_EQ(Service().OfferwallEndTime(), now + 3 * kDay);
}

TEST_F(OfferwallPointsTableTest, TheTripleBonusFreezesTheScoreUntilItsEndThenDropsToTheHalfBonus) {
    // Rules 2, 4 and 5 add up to 4 points, which is above the 3 needed for BonusX3.
    age = Days(21);
    Service().OnLevelLoaded();
    ASSERT_EQ(Type(), OfferwallType::BonusX3);
    const std::int64_t end = now + 3 * kDay;
    ASSERT_EQ(Service().OfferwallEndTime(), end);
    EXPECT_EQ(Service().TimeLeft(), seconds(3 * kDay));

    // This purchase would bring the score down to -3, as the last step of the test shows, so a
    // history still at {4} means that the triggers were ignored.
    Purchase(0, 100.0f);
    levelStarted.OnNext(Unit{});
    eventStart.OnNext("event");
    EXPECT_EQ(History(), (std::vector<std::int32_t>{4})) << "nothing is scored while the triple bonus runs";

    // Two ticks before the end: the first leaves one second and changes nothing, and the second
    // reaches the end time and finishes the bonus.
    now = end - 2;
    sent.clear();
    Second();
    EXPECT_EQ(Type(), OfferwallType::BonusX3) << "a second is left";
    EXPECT_EQ(Service().TimeLeft(), seconds(1));
    Second();
    EXPECT_EQ(Type(), OfferwallType::Bonus50Percent);
    // The end of the bonus stores two scores at once, -1 and 2. Both places are then new, the old
    // 4 is gone, and the larger value gives Bonus50Percent.
    EXPECT_EQ(History(), (std::vector<std::int32_t>{-1, 2}));
    EXPECT_EQ(Service().OfferwallEndTime(), now + 3 * kDay);
    EXPECT_EQ(Service().TimeLeft(), seconds(0)) << "only the triple bonus has time left";
    // The moves are reported one by one, 4 to -1 and -1 to 2, but the summary comes once and
    // compares the final 2 with the 4 before the bonus ended.
    EXPECT_EQ(sent, (std::vector<std::string>{"tapjoy_points_down count=-1", "tapjoy_points_up count=2",
                                              "tapjoy_points count=2 previous=4 reason=bonus_x3_timer_end "
                                              "currentPlacementType=Bonus50Percent"}));

    levelStarted.OnNext(Unit{});
    EXPECT_EQ(History(), (std::vector<std::int32_t>{2, -3})) << "scoring resumes at the next trigger";
}

// At six days the score would be 2, but the campaign source throws while it is being worked out.
// The exception must not leave OnLevelLoaded(), and neither a score nor an event may remain from
// the attempt.
TEST_F(OfferwallPointsTableTest, AFailedScoreIsLoggedAndStoresNothing) {
    test_support::OfferwallLogCapture logs;
    campaignFails = true;
    age = Days(6);
    Service().OnLevelLoaded();
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Type(), OfferwallType::NoOfferwall);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(logs.Count("Offerwall update error."), 1);
}

}  // namespace
}  // namespace tobrins::ads
