/*
 * Checks how a group turns a growing total of mystery pages into milestone events. Totals and
 * connection changes arrive through subjects; sent names go to the statistics record, and totals
 * reached offline go to a list in the persistent record. Tests prepare these records first and
 * then call Start, because initializing may already replay the kept totals. The install version,
 * also written by Start, decides whether the group acts at all.
 */
#include "analytics/events/MysteryPagesEvents.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/reactive/Subject.h"
#include "ui/MemoryRecordProxy.h"

namespace tobrins::analytics::events {
namespace {

using platform::numeric::BigInteger;
using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

class MysteryPagesEventsTest : public ::testing::Test {
protected:
    // Builds a new group over the same records, like another run of the game. Assigning to events_
    // destroys the group of an earlier call.
    void Start(const std::string& installVersion = "2.32.0") {
        statistics_.data.AppInstallVersion = installVersion;
        MysteryPagesEventsSources sources;
        sources.LifetimeValueChanged = totals_;
        sources.ConnectionStatusChanged = connection_;
        sources.IsInternetReachable = [this] { return online_; };
        events_ =
            std::make_unique<MysteryPagesEvents>(analytics_, statistics_, persistent_, std::move(sources));
        events_->Initialize();
    }

    void Reach(std::int32_t total) { totals_.OnNext(BigInteger(total)); }

    // The flag changes before the push, so a handler that asks IsInternetReachable during OnNext
    // gets the new state.
    void SetOnline(bool online) {
        online_ = online;
        connection_.OnNext(online);
    }

    const std::vector<BigInteger>& Cached() const {
        return persistent_.ReadOnly().CashedInOfflineEvents().MysteryPages;
    }

    RecordingAnalytics analytics_;
    MemoryStatistics statistics_;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent_;
    platform::reactive::Subject<BigInteger> totals_;
    platform::reactive::Subject<bool> connection_;
    bool online_ = true;
    // Last member, so it is destroyed before the subjects and records it works on.
    std::unique_ptr<MysteryPagesEvents> events_;
};

TEST_F(MysteryPagesEventsTest, EachChangeSendsOnlyTheHighestNewMilestoneOnce) {
    struct Case {
        std::vector<std::int32_t> totals;
        std::vector<std::string> sent;
    };
    // A jump skips the lower milestones for good: 5 then 30 sends only 25, not 10, 15 or 20. In
    // the first row 9 sends nothing, 10 sends its milestone, 12 adds nothing new and 15 sends the
    // next.
    const std::vector<Case> cases{
        {{9, 10, 12, 15}, {"MysteryPages_10", "MysteryPages_15"}},
        {{5, 30}, {"MysteryPages_25"}},
        {{30, 40, 49}, {"MysteryPages_25"}},
        {{999, 1000, 1001, 5000}, {"MysteryPages_500", "MysteryPages_1000"}},
        {{100, 100}, {"MysteryPages_100"}},
    };
    for (const Case& c : cases) {
        analytics_.events.clear();
        // Has to come before Start, which writes the install version into this data; a later reset
        // would wipe it.
        statistics_.data = {};
        Start();
        for (const std::int32_t total : c.totals) {
            Reach(total);
        }
        EXPECT_EQ(analytics_.Names(), c.sent) << ::testing::PrintToString(c.totals);
        for (const AnalyticsEventInfo& event : analytics_.events) {
            EXPECT_TRUE(event.Parameters.empty());
            EXPECT_EQ(*event.AnalyticsToSend,
                      (std::vector<common::AnalyticsName>{common::AnalyticsName::Dump,
                                                          common::AnalyticsName::AppsFlyer}));
        }
        EXPECT_EQ(statistics_.data.SentAnalyticsEvents, c.sent);
    }
}

TEST_F(MysteryPagesEventsTest, TheMilestonesAreTwelveInAscendingOrder) {
    Start();
    std::vector<std::string> names;
    for (const auto& milestone : events_->Milestones()) {
        names.push_back(milestone.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MysteryPages_10", "MysteryPages_15", "MysteryPages_20",
                                               "MysteryPages_25", "MysteryPages_50", "MysteryPages_100",
                                               "MysteryPages_150", "MysteryPages_200", "MysteryPages_250",
                                               "MysteryPages_300", "MysteryPages_500", "MysteryPages_1000"}));
}

TEST_F(MysteryPagesEventsTest, AMilestoneSentInAnEarlierRunIsNotSentAgain) {
    statistics_.data.SentAnalyticsEvents = {"MysteryPages_50"};
    Start();
    // The highest milestone within 60 is 50, which is already recorded. No lower one is sent in
    // its place, although 25 was never recorded.
    Reach(60);
    Reach(100);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"MysteryPages_100"}));
}

TEST_F(MysteryPagesEventsTest, TheInstallVersionGatesTheGroup) {
    struct Case {
        std::string version;
        bool sends;
    };
    // 2.32.0 is the lowest version that takes part, itself included.
    for (const Case& c : std::vector<Case>{{"2.31.9", false},
                                           {"2.31", false},
                                           {"0.0.0", false},
                                           {"2.32.0", true},
                                           {"2.32.1", true},
                                           {"3.0.0", true}}) {
        analytics_.events.clear();
        statistics_.data = {};
        // Set before Start so that an admitted group replays the 20 while initializing, ahead of
        // the 50 pushed afterwards.
        persistent_.ReadWrite().CashedInOfflineEvents.MysteryPages = {BigInteger(20)};
        Start(c.version);
        Reach(50);
        const std::vector<std::string> expected =
            c.sends ? std::vector<std::string>{"MysteryPages_20", "MysteryPages_50"}
                    : std::vector<std::string>{};
        EXPECT_EQ(analytics_.Names(), expected) << c.version;
        // An older install leaves the kept totals alone.
        EXPECT_EQ(Cached().empty(), c.sends) << c.version;
    }
}

TEST_F(MysteryPagesEventsTest, ATotalReachedOfflineIsKeptAndSentWhenTheConnectionIsBack) {
    Start();
    // Nothing is pushed to connection_ here, so the group can learn of the lost connection only by
    // asking IsInternetReachable.
    online_ = false;
    Reach(50);
    EXPECT_TRUE(analytics_.events.empty());
    // The name must stay unrecorded while offline, or the later replay would take the milestone as
    // sent.
    EXPECT_TRUE(statistics_.data.SentAnalyticsEvents.empty());
    EXPECT_EQ(Cached(), (std::vector<BigInteger>{BigInteger(50)}));

    SetOnline(true);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"MysteryPages_50"}));
    EXPECT_TRUE(Cached().empty());
    // 60 still falls under milestone 50, which the replay has recorded by now.
    Reach(60);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"MysteryPages_50"}));
    // Going offline again replays nothing.
    SetOnline(false);
    SetOnline(true);
    EXPECT_EQ(analytics_.events.size(), 1u);
}

TEST_F(MysteryPagesEventsTest, TotalsKeptInAnEarlierRunAreReplayedInOrderAtTheStart) {
    // Replayed in order, 12 gives milestone 10, the first 16 gives 15 and the second 16 gives
    // nothing. Starting from the largest total would lose milestone 10.
    persistent_.ReadWrite().CashedInOfflineEvents.MysteryPages = {BigInteger(12), BigInteger(16),
                                                                  BigInteger(16)};
    online_ = false;
    Start();
    EXPECT_TRUE(analytics_.events.empty());
    // Starting offline leaves the list as it was, the repeated 16 included.
    EXPECT_EQ(Cached().size(), 3u);
    SetOnline(true);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"MysteryPages_10", "MysteryPages_15"}));
    EXPECT_TRUE(Cached().empty());
}

TEST_F(MysteryPagesEventsTest, NothingIsHeardAfterDispose) {
    Start();
    events_->Dispose();
    // While listening, this total would have sent MysteryPages_20.
    Reach(20);
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
