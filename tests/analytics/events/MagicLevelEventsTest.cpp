/*
 * Feeds a magic-level event group by hand and checks the analytics events it sends. The fixture
 * connects the group to subjects that tests push into and to lambdas that read the fixture's
 * fields when called, so a test sets a field first and pushes afterwards. Sent events land in a
 * recorder, while a statistics record remembers which once-only copies have gone out. Both last
 * for one test, so cases looped inside a test affect each other through the statistics.
 */
#include "analytics/events/MagicLevelEvents.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using common::AnalyticsName;
using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

class MagicLevelEventsTest : public ::testing::Test {
protected:
    // Initialize runs here, so a test body starts with the group already listening. The lambdas
    // capture this and are valid only while the fixture lives.
    MagicLevelEventsTest() {
        MagicLevelEventsSources sources;
        sources.WindowsOpen = windows_;
        sources.MagicLevelWindow = "MagicLevelWindowProvider";
        sources.MagicLevelChanged = levelChanged_;
        sources.RareItemLevelChanged = rareChanged_;
        sources.LegendaryItemLevelChanged = legendaryChanged_;
        sources.MagicLevel = [this] { return level_; };
        sources.MagicPoints = [this] { return points_; };
        sources.MagicPointsNextLevel = [] { return platform::numeric::BigInteger(100); };
        sources.Elixir = [] { return platform::numeric::BigInteger(12); };
        sources.Crystals = [] { return platform::numeric::BigInteger(3); };
        // The three values come out of magic_get as id, item_level and amount, in that order.
        sources.RareItem = [](common::RareItemType) { return MagicItemInfo{"WorkerLimit", 4, 250}; };
        sources.LegendaryItem = [](common::LegendaryItemType) {
            return MagicItemInfo{"GeneratorSpeed", 2, 900};
        };
        sources.HoursSinceInstall = [this] { return hours_; };
        sources.TotalUsdSpent = [this] { return usd_; };
        events_ = std::make_unique<MagicLevelEvents>(analytics_, statistics_, std::move(sources));
        events_->Initialize();
    }

    // level_ changes before the push, so a handler that asks the MagicLevel source during OnNext
    // gets the same level it was told.
    void ReachLevel(std::int32_t level) {
        level_ = level;
        levelChanged_.OnNext(level);
    }

    RecordingAnalytics analytics_;
    MemoryStatistics statistics_;
    platform::reactive::Subject<std::string> windows_;
    platform::reactive::Subject<std::int32_t> levelChanged_;
    platform::reactive::Subject<common::RareItemType> rareChanged_;
    platform::reactive::Subject<common::LegendaryItemType> legendaryChanged_;
    std::int32_t level_ = 1;
    platform::numeric::BigInteger points_ = 40;
    double hours_ = 0.0;
    double usd_ = 0.0;
    // Declared last and therefore destroyed first, while the subjects, records and fields it was
    // given still exist.
    std::unique_ptr<MagicLevelEvents> events_;
};

TEST_F(MagicLevelEventsTest, TheWindowTellsThePointsStillNeededNeverBelowZero) {
    // A window with another name sends nothing, so three pushes leave two events.
    windows_.OnNext("CardsWindowProvider");
    windows_.OnNext("MagicLevelWindowProvider");
    // More points than the 100 needed: 100 - 130 would be -30, and 0 is reported. The first
    // opening reported 100 - 40 = 60.
    points_ = 130;
    windows_.OnNext("MagicLevelWindowProvider");
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"magic_open", "magic_open"}));
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]),
              (std::vector<std::string>{"amount", "soft_currency", "soft2_currency"}));
    EXPECT_EQ(*analytics_.events[0].Find("amount"), platform::json::Value(platform::numeric::BigInteger(60)));
    EXPECT_EQ(*analytics_.events[1].Find("amount"), platform::json::Value(platform::numeric::BigInteger(0)));
    // The currency is compared as text, whereas amount keeps its big integer.
    EXPECT_EQ(*analytics_.events[1].Find("soft2_currency"), platform::json::Value("3"));
}

TEST_F(MagicLevelEventsTest, MilestonesAndTheirOnceOnlyCopies) {
    const std::vector<AnalyticsName> others{AnalyticsName::Firebase, AnalyticsName::AppMetrica,
                                            AnalyticsName::Facebook, AnalyticsName::Ostrel,
                                            AnalyticsName::Dump};
    const std::vector<AnalyticsName> copy{AnalyticsName::Dump, AnalyticsName::AppsFlyer};
    struct Case {
        std::int32_t level;
        double hours;
        double usd;
        std::vector<std::string> names;
    };
    // The order of the rows matters, because the third relies on the copy recorded by the second.
    // Both limits must be exceeded, not just met: 48 h sends no copy for level 2 but 49 h does,
    // and 40 USD sends none for level 3 but 40.5 does. Level 4 has no milestone event.
    const std::vector<Case> cases{
        {2, 48.0, 0.0, {"magic_levelup", "magic_level_2"}},                   // neither old nor paying
        {2, 49.0, 0.0, {"magic_levelup", "magic_level_2", "magic_level_2"}},  // the copy, once
        {2, 500.0, 99.0, {"magic_levelup", "magic_level_2"}},                 // already sent
        {3, 100.0, 40.0, {"magic_levelup", "magic_level_3"}},                 // 168 h or 40 USD
        {3, 100.0, 40.5, {"magic_levelup", "magic_level_3", "magic_level_3"}},
        {4, 999.0, 999.0, {"magic_levelup"}},
    };
    for (const Case& c : cases) {
        // Only the recorded events are dropped between cases. Clearing the statistics too would
        // make the third case send its copy again.
        analytics_.events.clear();
        hours_ = c.hours;
        usd_ = c.usd;
        ReachLevel(c.level);
        ASSERT_EQ(analytics_.Names(), c.names) << c.level << " " << c.hours << "h " << c.usd;
        EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
        if (c.names.size() > 1) {
            EXPECT_EQ(*analytics_.events[1].AnalyticsToSend, others);
        }
        if (c.names.size() > 2) {
            EXPECT_EQ(*analytics_.events[2].AnalyticsToSend, copy);
        }
    }
    // Each name is recorded once, although magic_level_2 itself went out in three cases: the
    // record holds back the copy, not the plain milestone.
    EXPECT_EQ(statistics_.data.SentAnalyticsEvents,
              (std::vector<std::string>{"magic_level_2", "magic_level_3"}));
}

TEST_F(MagicLevelEventsTest, AnItemLevelUpTellsTheRewardOfItsNewLevel) {
    rareChanged_.OnNext(common::RareItemType::WorkerLimit);
    legendaryChanged_.OnNext(common::LegendaryItemType::GeneratorSpeed);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"magic_get", "magic_get"}));
    EXPECT_EQ(
        RecordingAnalytics::Keys(analytics_.events[0]),
        (std::vector<std::string>{"id", "type", "item_level", "amount", "soft_currency", "soft2_currency"}));
    // Type 2 marks a rare item and type 3, below, a legendary one.
    EXPECT_EQ(*analytics_.events[0].Find("type"), platform::json::Value(2));
    EXPECT_EQ(*analytics_.events[0].Find("amount"),
              platform::json::Value(platform::numeric::BigInteger(250)));
    EXPECT_EQ(*analytics_.events[1].Find("id"), platform::json::Value("GeneratorSpeed"));
    EXPECT_EQ(*analytics_.events[1].Find("type"), platform::json::Value(3));
    EXPECT_EQ(*analytics_.events[1].Find("item_level"), platform::json::Value(2));

    EXPECT_EQ(MagicLevelEvents::ItemName(common::RareItemType::WorkerLimit), "WorkerLimit");
    EXPECT_EQ(MagicLevelEvents::ItemName(common::LegendaryItemType::GeneratorSpeed), "GeneratorSpeed");
}

}  // namespace
}  // namespace tobrins::analytics::events
