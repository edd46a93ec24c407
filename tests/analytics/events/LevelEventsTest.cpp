/*
 * Exercises LevelEvents over a real field, with in-memory records and a recording analytics back
 * end. Gates and portals report through their own state changes and the subjects, while level
 * completions produce a milestone event, possibly a copy for attribution, and "level_achieved".
 * The fixture's switches, such as online_, mainMode_ and toServer_, are read through callbacks at
 * the time of an event, so a test can flip them between steps. Level indexes are zero-based but
 * milestones are numbered by the level reached: completing index 0 reports "level2".
 */
#include "analytics/events/LevelEvents.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/events/LevelMilestones.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "ui/MemoryRecordProxy.h"

namespace tobrins::analytics::events {
namespace {

using common::AnalyticsName;
using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

// Dereferences AnalyticsToSend without a check, so it is meant for events that are known to name
// their targets.
std::vector<AnalyticsName> TargetsOf(const AnalyticsEventInfo& event) {
    return *event.AnalyticsToSend;
}

// Compared as vectors, so the order of the targets matters as well as the set. The first list
// belongs to the milestone event itself, the second to its attribution copy.
const std::vector<AnalyticsName> kOstrelAndDump{AnalyticsName::Ostrel, AnalyticsName::Dump};
const std::vector<AnalyticsName> kDumpAndAppsFlyer{AnalyticsName::Dump, AnalyticsName::AppsFlyer};

class LevelEventsTest : public ::testing::Test {
protected:
    // Starts at index 0, the first level. Tests that need another level overwrite it before
    // completing one.
    LevelEventsTest() { persistent_.ReadWrite().Level = 0; }

    void Start() {
        LevelEventsSources sources;
        sources.LevelCompletion = completion_;
        sources.RemoteLevelCompletion = remoteCompletion_;
        sources.ManagerInitialized = managerInitialized_;
        sources.Unlocked = unlocked_;
        sources.PortalActivated = portalActivated_;
        sources.NextLevelIndex = [this] {
            // Clamped to the last index. With 30 levels, index 28 gives 29 and index 29 gives 29
            // again, so an unchanged index marks the last level.
            return std::min(persistent_.ReadOnly().Level() + 1, levelsCount_ - 1);
        };
        sources.CurrentLevelsCount = [this] { return levelsCount_; };
        sources.IsInternetReachable = [this] { return online_; };
        sources.IsMainMode = [this] { return mainMode_; };
        sources.SendLevelEventsToCustomServer = [this] { return toServer_; };
        sources.IsAppsFlyerLoaded = [this] { return appsFlyerLoaded_; };
        sources.SendLevelToServer = [this](std::int32_t level) { handedToServer_.push_back(level); };
        // Integer division turns a row into a zone: the gate at {4, 8} lies in zone 8 / 4 = 2,
        // which the gate test expects as "wall_id".
        sources.ZoneNumber = [](common::Int2 cell) { return std::optional<std::int32_t>(cell.y / 4); };
        // Null values on purpose: "place" and "event_duration" must still appear as keys, holding
        // null.
        sources.Place = [] { return platform::json::Value(); };
        sources.EventDuration = [] { return platform::json::Value(); };
        sources.HoursSinceInstall = [this] { return hours_; };
        sources.TotalUsdSpent = [this] { return usd_; };
        // Takes a level number counted from 1, not an index. With completedBefore_ at 0, no level
        // counts as completed before.
        sources.WasLevelNumberCompleted = [this](std::int32_t number) { return number <= completedBefore_; };
        // Called anew for every read, so a test can change the wallet between events or make a
        // read throw through walletFails_.
        sources.Wallet = [this] {
            if (walletFails_) {
                throw std::runtime_error("the wallet is gone");
            }
            return wallet_;
        };
        events_ =
            std::make_unique<LevelEvents>(analytics_, field_, persistent_, statistics_, std::move(sources));
        events_->Initialize();
    }

    // Completes the level at the saved index, moving the index on as the level manager does.
    void CompleteLevel() {
        // Published before the index moves, so that handlers still see the completed level as the
        // current one. In the other order NextLevelIndex would answer 2 instead of 1 when index 0
        // is completed.
        completion_.OnNext(persistent_.ReadOnly().Level());
        persistent_.ReadWrite().Level = std::min(persistent_.ReadOnly().Level() + 1, levelsCount_ - 1);
    }

    // The fill is set before the gate joins the field, so a non-zero value is the state
    // LevelEvents finds and not a change it observes.
    std::shared_ptr<field::Gate> AddGate(common::Int2 cell, float fill = 0.0f) {
        auto gate = std::make_shared<field::Gate>();
        gate->SetGridPosition(cell);
        gate->SetCells({cell});
        gate->SetLevel(3);
        gate->SetFillRatio(fill);
        // An EXPECT and not an ASSERT, because a fatal gtest assertion can only be used in a
        // function returning void.
        EXPECT_TRUE(field_.AddToField(gate));
        return gate;
    }

    // Level 9 keeps the portal distinct from the gate's level 3. Its row would fall in zone 3, but
    // portal events carry no "wall_id".
    std::shared_ptr<field::Portal> AddPortal() {
        auto portal = std::make_shared<field::Portal>();
        portal->SetGridPosition({5, 12});
        portal->SetCells({{5, 12}});
        portal->SetLevel(9);
        EXPECT_TRUE(field_.AddToField(portal));
        return portal;
    }

    RecordingAnalytics analytics_;
    field::Field field_;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent_;
    MemoryStatistics statistics_;
    platform::reactive::Subject<std::int32_t> completion_;
    platform::reactive::Subject<std::int32_t> remoteCompletion_;
    platform::reactive::Subject<platform::reactive::Unit> managerInitialized_;
    platform::reactive::Subject<std::shared_ptr<field::Entity>> unlocked_;
    platform::reactive::Subject<std::shared_ptr<field::Portal>> portalActivated_;
    LevelWallet wallet_;
    std::int32_t levelsCount_ = 30;
    bool online_ = true;
    bool mainMode_ = true;
    bool toServer_ = false;
    bool appsFlyerLoaded_ = false;
    bool walletFails_ = false;
    double hours_ = 0.0;
    double usd_ = 0.0;
    std::int32_t completedBefore_ = 0;
    std::vector<std::int32_t> handedToServer_;
    // Last member, so it goes first on destruction, while the field, the records, the subjects and
    // the values read by its callbacks still exist.
    std::unique_ptr<LevelEvents> events_;
};

TEST_F(LevelEventsTest, AGateAndThePortalReportTheirFourStepsWithTheirOwnKeys) {
    Start();
    auto shaft = std::make_shared<field::Shaft>();
    shaft->SetGridPosition({3, 3});
    shaft->SetCells({{3, 3}});
    // The type becomes the key "3" in "mines_level", and this single activated shaft makes "mines"
    // 1.
    shaft->SetType(common::ShaftType::Third);
    shaft->SetLevel(4);
    shaft->SetIsActivated(true);
    shaft->SetIsAutomated(true);
    ASSERT_TRUE(field_.AddToField(shaft));
    auto worker = std::make_shared<field::Worker>();
    worker->SetGridPosition({6, 6});
    worker->SetCells({{6, 6}});
    // The only worker on the field, so its level is what "tobrin_level" must show.
    worker->SetLevel(7);
    ASSERT_TRUE(field_.AddToField(worker));
    wallet_.Elixir = 120;
    wallet_.Crystals = 5;
    wallet_.ElixirCumulative = 9000;

    auto gate = AddGate({4, 8});
    auto portal = AddPortal();
    unlocked_.OnNext(gate);
    gate->SetFillRatio(0.25f);
    gate->SetFillRatio(0.5f);  // "wall_start" only once
    gate->SetFillRatio(1.0f);
    // A gate's activation is reported from its own state. The portal's comes through the
    // portalActivated_ subject further down.
    gate->SetIsActivated(true);
    unlocked_.OnNext(portal);
    portal->SetFillRatio(0.1f);
    portal->SetFillRatio(1.0f);
    portalActivated_.OnNext(portal);

    // Fatal on a mismatch, because the checks below index events up to position 6.
    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"wall_get", "wall_start", "wall_open", "wall_activated", "portal_get",
                                        "portal_start", "portal_open", "portal_activated"}));
    for (const auto& event : analytics_.events) {
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics()) << event.Name;
    }
    const std::vector<std::string> common{"level", "forge_level", "mines_level",
                                          "mines", "place",       "event_duration"};
    // Builds the expected key list in sending order: the six common keys, "wall_id" for gates,
    // then the tail. For "wall_get" that makes 6 + 1 + 2 = 9 keys. Keys are compared as vectors,
    // so a reordered key fails too.
    const auto with = [&common](std::vector<std::string> tail, bool gateKeys) {
        std::vector<std::string> keys = common;
        if (gateKeys) {
            keys.push_back("wall_id");
        }
        keys.insert(keys.end(), tail.begin(), tail.end());
        return keys;
    };
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]), with({"tobrin_level", "duration"}, true));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[1]),
              with({"tobrin_level", "duration", "obstacle_level"}, true));
    // The opening event adds the currency totals and the lowest worker level to the shorter set of
    // the other steps, so it is the step that depends on a wallet read.
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[2]),
              with({"tobrin_level", "duration", "tobrin_min_level", "soft_cummulative", "soft2_currency",
                    "soft_currency", "obstacle_level"},
                   true));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[3]), with({"tobrin_level", "duration"}, true));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[4]), with({"tobrin_level", "duration"}, false));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[6]),
              with({"tobrin_level", "duration", "obstacle_level"}, false));

    const AnalyticsEventInfo& open = analytics_.events[2];
    // Saved index 0 is reported as level 1.
    EXPECT_EQ(*open.Find("level"), platform::json::Value(1));
    EXPECT_EQ(*open.Find("wall_id"), platform::json::Value(2));
    EXPECT_EQ(*open.Find("mines"), platform::json::Value(1));
    EXPECT_EQ(open.Find("mines_level")->Members().at(0).first, "3");
    EXPECT_EQ(*open.Find("tobrin_level"), platform::json::Value(7));
    // Currency amounts travel as text, while levels and counts are numbers, so 120 and "120" are
    // not interchangeable here.
    EXPECT_EQ(*open.Find("soft_currency"), platform::json::Value("120"));
    EXPECT_EQ(*open.Find("soft_cummulative"), platform::json::Value("9000"));
    EXPECT_EQ(*open.Find("obstacle_level"), platform::json::Value(3));
    EXPECT_TRUE(open.Find("place")->IsNull());
    EXPECT_TRUE(open.Find("event_duration")->IsNull());
}

TEST_F(LevelEventsTest, AGateMinedBeforeTheLevelLoadedNeverStartsAndARemovedOneIsSilent) {
    Start();
    // Already at 0.4 when added, so the rise to 0.6 is not a start. Reaching 1.0 still counts as
    // opening.
    auto started = AddGate({4, 8}, 0.4f);
    started->SetFillRatio(0.6f);
    started->SetFillRatio(1.0f);
    started->SetIsActivated(true);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"wall_open", "wall_activated"}));

    analytics_.events.clear();
    auto removed = AddGate({6, 8});
    // Leaving the field must end the group's interest in the gate, although the test still holds
    // the object and goes on changing it.
    field_.RemoveFromField(removed, 0);
    removed->SetFillRatio(1.0f);
    removed->SetIsActivated(true);
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(LevelEventsTest, MilestoneTableNamesAndAttributionChecks) {
    struct Case {
        std::int32_t level;
        std::optional<std::string> name;
        double hours;
        double usd;
        bool copied;
    };
    // Names have no underscore below 10 ("level9") and one from 10 on ("level_10"). Either limit
    // is enough, and both are strict: level 11 fails at 24 h and passes at 24.5 h, level 20 fails
    // at exactly 20 USD, and level 24 passes at 20.5 USD with no hours. Levels 51, 66, 105 and 151
    // have no milestone at all.
    const std::vector<Case> cases{
        {1, std::nullopt, 0, 0, false},      {2, "level2", 0, 0, true},
        {9, "level9", 0, 0, true},           {10, "level_10", 0, 0, true},
        {11, "level_11", 24, 0, false},      {11, "level_11", 24.5, 0, true},
        {15, "level_15", 30, 0, false},      {16, "level_16", 49, 0, true},
        {19, "level_19", 0, 0.01, true},     {20, "level_20", 71, 20, false},
        {24, "level_24", 0, 20.5, true},     {25, "level_25", 102, 40, false},
        {29, "level_29", 103, 0, true},      {30, "level_30", 168, 100, false},
        {39, "level_39", 169, 0, true},      {40, "level_40", 240, 100, false},
        {49, "level_49", 241, 0, true},      {50, "level_50", 337, 0, true},
        {51, std::nullopt, 999, 999, false}, {55, "level_55", 336, 100, false},
        {60, "level_60", 0, 101, true},      {65, "level_65", 504, 100, false},
        {65, "level_65", 505, 0, true},      {66, std::nullopt, 0, 0, false},
        {70, "level_70", 1000, 1000, false}, {150, "level_150", 1001, 0, true},
        {105, std::nullopt, 0, 0, false},    {151, std::nullopt, 5000, 5000, false},
    };
    for (const Case& c : cases) {
        const auto milestone = LevelMilestones::Find(c.level);
        // Once both sides agree on whether a milestone exists, the name in the case can be
        // dereferenced inside the branch.
        ASSERT_EQ(milestone.has_value(), c.name.has_value()) << c.level;
        if (milestone) {
            EXPECT_EQ(milestone->Name, *c.name);
            EXPECT_EQ(milestone->Checks(c.hours, c.usd), c.copied)
                << c.level << " " << c.hours << "h " << c.usd;
        }
    }
}

TEST_F(LevelEventsTest, TheFirstCompletionSendsTheMilestoneItsOnceOnlyCopyAndLevelAchieved) {
    Start();
    CompleteLevel();
    // The first "level2" is the milestone, the second its attribution copy, which goes to other
    // targets and has no parameters.
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level2", "level_achieved"}));
    EXPECT_EQ(TargetsOf(analytics_.events[0]), kOstrelAndDump);
    EXPECT_EQ(TargetsOf(analytics_.events[1]), kDumpAndAppsFlyer);
    EXPECT_TRUE(analytics_.events[1].Parameters.empty());
    EXPECT_EQ(analytics_.events[2].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    // The sent copy is remembered by name, and this list is what blocks a second copy. The
    // milestone itself and "level_achieved" are not limited by it, so they appear again below.
    EXPECT_EQ(statistics_.data.SentAnalyticsEvents, (std::vector<std::string>{"level2"}));

    // The same level completed again (a restored progress): the copy is not sent twice.
    analytics_.events.clear();
    persistent_.ReadWrite().Level = 0;
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level_achieved"}));
}

TEST_F(LevelEventsTest, LevelAchievedCarriesItsKeysInOrderAndTheRightItemMaps) {
    wallet_.Hard = 7;
    wallet_.RareItems = {{"WorkerLimitItem", 2}};
    // WorkerLimitItem stands in both rare maps with different levels. The value 2 from the items
    // must win over 9 from the cards, and items come before cards in the result.
    wallet_.RareCardsLevel = {{"AxeRune", 4}, {"WorkerLimitItem", 9}};
    wallet_.LegendaryItems = {{"GeneratorSpeedItem", 1}};
    wallet_.LegendaryCardsLevel = {{"CrownRune", 3}};
    // Makes level number 1, the one completed below, count as done before, which sets "dummy_flag"
    // to 1.
    completedBefore_ = 1;
    Start();
    CompleteLevel();
    const AnalyticsEventInfo& achieved = analytics_.events.back();
    ASSERT_EQ(achieved.Name, "level_achieved");
    EXPECT_EQ(RecordingAnalytics::Keys(achieved), (std::vector<std::string>{"forge_level",
                                                                            "mines_level",
                                                                            "mines",
                                                                            "hard_currency",
                                                                            "soft_currency",
                                                                            "jettons",
                                                                            "soft2_currency",
                                                                            "soft_cummulative",
                                                                            "soft_cummulative_chest",
                                                                            "soft_cummulative_event",
                                                                            "soft_cummulative_objects",
                                                                            "soft_cummulative_mines",
                                                                            "soft_cummulative_shop",
                                                                            "soft_cummulative_offer",
                                                                            "soft_cumul_cones",
                                                                            "soft_cumul_surprise",
                                                                            "common_cards",
                                                                            "uncommon_cards",
                                                                            "rare_cards",
                                                                            "legendary_cards",
                                                                            "magic_cards",
                                                                            "tobrin_level",
                                                                            "tobrin_min_level",
                                                                            "duration",
                                                                            "event_duration",
                                                                            "common_cards_level",
                                                                            "uncommon_cards_level",
                                                                            "rare_cards_level",
                                                                            "legendary_cards_level",
                                                                            "magic_cards_level",
                                                                            "dummy_flag"}));
    EXPECT_EQ(*achieved.Find("hard_currency"), platform::json::Value("7"));
    const platform::json::Value& rare = *achieved.Find("rare_cards_level");
    ASSERT_EQ(rare.Members().size(), 2u);
    EXPECT_EQ(rare.Members()[0], (platform::json::Value::Member{"WorkerLimitItem", 2}))
        << "an item keeps its level";
    EXPECT_EQ(rare.Members()[1], (platform::json::Value::Member{"AxeRune", 4}));
    const platform::json::Value& legendary = *achieved.Find("legendary_cards_level");
    ASSERT_EQ(legendary.Members().size(), 2u);
    EXPECT_EQ(legendary.Members()[0].first, "GeneratorSpeedItem");
    EXPECT_EQ(legendary.Members()[1].first, "CrownRune");
    EXPECT_EQ(*achieved.Find("dummy_flag"), platform::json::Value(1)) << "level 1 was completed before";
}

TEST_F(LevelEventsTest, TheLastLevelSendsItsOwnMilestoneAndNoLevelAchieved) {
    levelsCount_ = 10;
    // Index 9 is the last of 10 levels, so the next index is clamped to 9 and the milestone is
    // number 10. The name appears twice because level 10 passes its check with no hours and no
    // money spent, so a copy follows.
    persistent_.ReadWrite().Level = 9;
    Start();
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level_10", "level_10"}));
}

TEST_F(LevelEventsTest, AMilestoneInALiveEventOrFailingItsCheckIsNotCopiedNorRemembered) {
    mainMode_ = false;
    Start();
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level_achieved"}));
    EXPECT_TRUE(statistics_.data.SentAnalyticsEvents.empty());

    mainMode_ = true;
    // Completing index 13 reaches level 15. With 30 hours and nothing spent neither limit is
    // passed, so the milestone goes out without its copy.
    persistent_.ReadWrite().Level = 13;
    hours_ = 30.0;
    analytics_.events.clear();
    CompleteLevel();  // level 15: 48 h or 0 USD
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level_15", "level_achieved"}));
    // The previous call moved the index to 14, so this one reaches level 16, and 49 hours passes
    // the 48-hour limit.
    hours_ = 49.0;
    analytics_.events.clear();
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level_16", "level_16", "level_achieved"}));
    // A name is recorded when its copy goes out, so "level_15" is absent although its milestone
    // was sent.
    EXPECT_EQ(statistics_.data.SentAnalyticsEvents, (std::vector<std::string>{"level_16"}));
}

TEST_F(LevelEventsTest, OfflineCompletionsAreKeptAndReplayedEachWithItsOwnMilestone) {
    online_ = false;
    Start();
    CompleteLevel();
    CompleteLevel();
    EXPECT_TRUE(analytics_.events.empty());
    // The completed indexes are kept, not level numbers or finished events. Indexes 0 and 1 later
    // become "level2" and "level3".
    EXPECT_EQ(persistent_.ReadOnly().CashedInOfflineEvents().Levels, (std::vector<std::int32_t>{0, 1}));

    managerInitialized_.OnNext();  // still offline: nothing is replayed
    EXPECT_TRUE(analytics_.events.empty());

    // A new scene with a connection (the saved index is 2 by now).
    events_->Dispose();
    // Ends the old group before Start builds a new one over the same persistent record, which is
    // how the kept levels cross into the next scene.
    events_.reset();
    online_ = true;
    Start();
    managerInitialized_.OnNext();
    // Each replay is numbered from its kept index. If the current index 2 were used, both
    // completions would report the same, wrong milestone.
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level2", "level_achieved", "level3",
                                                            "level3", "level_achieved"}));
    EXPECT_TRUE(persistent_.ReadOnly().CashedInOfflineEvents().Levels.empty());

    analytics_.events.clear();
    managerInitialized_.OnNext();  // once per scene
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(LevelEventsTest, TheServerRouteHandsTheLevelInOnlyWhenTheAttributionBackEndIsLoaded) {
    // Replaces the attribution copy with a hand-over to the server, so "level2" appears once in
    // the analytics even when the hand-over succeeds.
    toServer_ = true;
    Start();
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level_achieved"}));
    EXPECT_TRUE(handedToServer_.empty());
    EXPECT_TRUE(statistics_.data.SentAnalyticsEvents.empty()) << "not sent, so not remembered";

    appsFlyerLoaded_ = true;
    // Back to index 0, so the same milestone is reached again. It can still be handed over because
    // the first try left nothing in the sent list.
    persistent_.ReadWrite().Level = 0;
    analytics_.events.clear();
    CompleteLevel();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"level2", "level_achieved"}));
    // The server receives the level number 2, not the completed index 0.
    EXPECT_EQ(handedToServer_, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(statistics_.data.SentAnalyticsEvents, (std::vector<std::string>{"level2"}));
}

TEST_F(LevelEventsTest, ARemoteCommandForcesTheCopyWithoutTheOnceOnlyRule) {
    // Marks the copy as already sent, which would hold it back after a normal completion. The
    // command must send it all the same.
    statistics_.data.SentAnalyticsEvents = {"level_12"};
    Start();
    // The command carries the milestone number itself, not a completed index. Only the copy
    // results: no event for the other back ends and no "level_achieved".
    remoteCompletion_.OnNext(12);
    remoteCompletion_.OnNext(51);  // no milestone
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"level_12"}));
    EXPECT_EQ(TargetsOf(analytics_.events[0]), kDumpAndAppsFlyer);
}

TEST_F(LevelEventsTest, AFailingHandlerLosesOnlyItsEventAndDisposeEndsTheGroup) {
    Start();
    auto gate = AddGate({4, 8});
    walletFails_ = true;
    // In place before the failure, so that the error logged during SetFillRatio is captured.
    platform::log::ScopedLogCapture log;
    // Jumping from 0 to 1 passes both steps in one change. The wallet's exception must stay inside
    // the "wall_open" handler: it is logged, it does not reach this call, and later events still
    // arrive.
    gate->SetFillRatio(1.0f);  // "wall_start" goes, "wall_open" cannot read the wallet
    EXPECT_TRUE(log.Contains("LevelEvents.wall_open failed", platform::log::LogLevel::Error));
    walletFails_ = false;
    gate->SetIsActivated(true);
    unlocked_.OnNext(gate);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"wall_start", "wall_activated", "wall_get"}));

    // From here on a gate change, an unlock and a level completion must all go unheard, which
    // covers both the field entities and the subjects.
    events_->Dispose();
    analytics_.events.clear();
    gate->SetIsActivated(false);
    unlocked_.OnNext(gate);
    CompleteLevel();
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
