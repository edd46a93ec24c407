// The default pack played headless with the player's consent given, so the development back end
// dumps every analytics event: the first level's gates and portal reach the dump file, the level's
// completion without a connection is kept in the offline cache, and the next start that reaches
// the game server sends it. The scene's reward services feed the live-event analytics too.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AnalyticsDumpLines.h"
#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "ads/AdSource.h"
#include "ads/AdsData.h"
#include "ads/IImpressions.h"
#include "ads/IRewardedAdService.h"
#include "analytics/IResourceEvents.h"
#include "common/ChestSource.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "common/ShaftTypeExtensions.h"
#include "config/ChestRewards.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/unlock/ZoneUnlockService.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/device/RandomSource.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "server/peer/LoopbackGameServer.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/event/EventRewardsPresentation.h"

namespace tobrins::startup {
namespace {

using server::testing::LoopbackGameServer;

// Tests here share one pattern: Boot, wait for GameReady, act on the running game, Quit, then read
// the dump from the save directory. The event vector is kept in a local, because Find hands out
// pointers into it.
class LevelAnalyticsDumpTest : public test_support::RootsFixture {
protected:
    // The consent file has to exist before Boot, so it is written as the fixture is built and no
    // test needs to set it up.
    LevelAnalyticsDumpTest() { Write("gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})"); }

    // Every event of the dump files, in the order written.
    std::vector<nlohmann::json> Dumped() const { return test_support::DumpedAnalyticsEvents(save_.Path()); }
    // An event without a name gives an empty string instead of being skipped, so the result has
    // the same length and order as the events. The ad test relies on this to notice nameless
    // events.
    static std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
        std::vector<std::string> names;
        for (const nlohmann::json& event : events) {
            names.push_back(event.value("event_name", std::string()));
        }
        return names;
    }
    static std::string DumpedText(const std::vector<nlohmann::json>& events) {
        std::string text;
        for (const nlohmann::json& event : events) {
            text += event.dump() + "\n";
        }
        return text;
    }
    // Gives the first event of that name, or null when there is none. The pointer leads into the
    // vector passed in, so that vector must outlive it and must not be changed meanwhile; a call
    // on a temporary such as Find(Dumped(), ...) would leave it dangling.
    static const nlohmann::json* Find(const std::vector<nlohmann::json>& events, const std::string& name) {
        for (const nlohmann::json& event : events) {
            if (event.value("event_name", std::string()) == name) {
                return &event;
            }
        }
        return nullptr;
    }

    // A value as text: amounts go out as text or, when large, as numbers.
    static std::string Text(const nlohmann::json& event, const std::string& key) {
        if (!event.contains(key)) {
            return "<none>";
        }
        // A string is taken without its JSON quotes and anything else is dumped, so both the text
        // "150" and the number 150 come out as 150 and compare equal to the same expectation.
        const nlohmann::json& value = event.at(key);
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    // Three outcomes are kept apart: JSON null when the save file does not exist, an empty array
    // when it holds no cached levels, and otherwise the cached list. Null is not equal to an empty
    // array, so a test that expects an empty cache also proves that the file was written.
    nlohmann::json CashedLevels() const {
        const std::optional<std::string> text = Read("Main/persistent.json");
        if (!text) {
            return nullptr;
        }
        const nlohmann::json persistent = nlohmann::json::parse(*text);
        return persistent.contains("cashedInOfflineEvents")
                   ? persistent["cashedInOfflineEvents"].value("levels", nlohmann::json::array())
                   : nlohmann::json::array();
    }

    // What the player's digging leaves of the first level: the rocks dug away, every gate filled
    // and opened through the zone unlock, the portal filled. False when a step does not come about.
    bool DigTheLevelOpenToThePortal() {
        // The rocks go first, then the gates, then the portal. The caller needs GameReady to have
        // come true, as the field belongs to the running game scene.
        field::Field& field = Game()->Field().Field();
        for (const auto& rock : field.GetAll<field::Rock>()) {
            field.RemoveFromField(rock, common::ServerTime::CurrentUtc());
        }
        std::vector<platform::task::Task<>> unlocks;
        // The gates are asked for afresh on each pass because an opened gate leaves the field, so
        // front() is then the next one. The limit of 20 passes keeps the loop finite.
        for (int gates = 0; gates < 20 && !field.GetAll<field::Gate>().empty(); ++gates) {
            const std::shared_ptr<field::Gate> gate = field.GetAll<field::Gate>().front();
            // The gate is filled in two steps, so it is seen partly filled before it is full. The
            // first test expects both a start and an open event from its gates.
            gate->SetFillRatio(0.4f);
            gate->SetFillRatio(1.0f);
            // The unlock task is not awaited here. The tasks are held until the method returns,
            // and success is judged by the gate leaving the field.
            unlocks.push_back(Game()->FieldPopups().ZoneUnlockService().OnUnlockClick(gate));
            const bool opened = RunUntil(
                [&] {
                    // The condition also acts: it closes the open popups at each poll before it
                    // looks at the field, so a popup does not hold up the opening.
                    Game()->Popups().PopupController().CloseAllPopups();
                    return !field.HasEntity(*gate);
                },
                600);
            if (!opened) {
                // ADD_FAILURE records the failure without leaving the method, so the return is
                // needed; the caller's ASSERT_TRUE then ends the test.
                ADD_FAILURE() << "the gate " << gate->Id() << " stayed on the field";
                return false;
            }
        }
        const auto portals = field.GetAll<field::Portal>();
        if (portals.empty()) {
            ADD_FAILURE() << "the level has no portal";
            return false;
        }
        // The portal is remembered for GoThroughThePortal, which therefore has to run after this
        // method.
        portal_ = std::static_pointer_cast<field::Portal>(portals.front());
        portal_->SetFillRatio(0.3f);
        portal_->SetFillRatio(1.0f);
        // Unlike in the gate loop, popups are not closed here: the method waits until none is
        // open, so that the portal's activation starts from a clear screen.
        return RunUntil([this] { return !Game()->Popups().PopupController().IsAnyPopupOpen(); }, 600);
    }

    // The portal's open button, then the reward sequence tapped through to the next level.
    bool GoThroughThePortal() {
        // The subscription below writes to this local by reference, so it must be disposed of
        // before the method returns.
        bool shown = false;
        // Subscribed before the activation, so that the signal cannot come before anyone listens.
        platform::reactive::Disposable watch =
            Game()->Portal().PortalActivationLogic().NewLevelShowedStream().Subscribe(
                [&shown](std::int32_t) { shown = true; });
        Game()->Portal().PortalActivationLogic().OnPortalActivation(portal_);
        // Done needs both signs: the new level has been shown, and the activation logic has gone
        // idle. Either one alone could end the wait while the sequence is still at work.
        const bool done = RunUntil(
            [this, &shown] {
                // At most one button is pressed at a poll. While the sequence offers no button,
                // the poll just checks the two signs and lets the frames go on.
                if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
                    tap.button != nullptr) {
                    tap.button->Press();
                }
                return shown && !Game()->Portal().PortalActivationLogic().IsActivationLogicActive().Value();
            },
            3000);
        watch.Dispose();
        return done;
    }

    // What a new start of the process finds: the hooks a quit leaves are set as at the first start.
    void PrepareTheNextStart() {
        // Both starts run in one process, so static values outlive Quit and would leak into the
        // second start. This belongs between Quit and the next Boot; a new static hook that
        // start-up reads has to be reset here too.
        ProjectContext::SetInstance(nullptr);
        common::ServerTime::ResetGameStartupUtc();
        common::Locale::ClearInstance();
        common::DeviceUniqueIdentifierManager::ResetForTests();
        events::EventsService::SetCurrentEventId("Main");
        // The second start gets its own frame services object on the persistent scene, and it has
        // to be there before Boot.
        scenes->PersistentScene()
            .CreateGameObject("FrameServices")
            .AddComponent<test_support::RootsFrameServices>();
    }

    // The warnings and worse logged so far, one a line.
    std::string Complaints() const {
        // Meant for failure messages: a start that never gets ready says little by itself, while
        // the log may tell why. The comparison relies on the log levels being ordered by severity.
        std::string lines;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            if (message.level >= platform::log::LogLevel::Warning) {
                lines += message.text + "\n";
            }
        }
        return lines;
    }

    // Null until DigTheLevelOpenToThePortal has found the portal.
    std::shared_ptr<field::Portal> portal_;
};

// The same first level appears under three numbers: its gate and portal events carry level 1, the
// offline cache keeps it as 0, and its milestone is named level2. The first start has no
// connection, so it must leave [0] in the cache and no milestone; the second must send the
// milestone and empty the cache.
TEST_F(LevelAnalyticsDumpTest, AnOfflineFirstLevelIsDumpedKeptAndSentByTheNextStartThatReachesTheServer) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(DigTheLevelOpenToThePortal());
    ASSERT_TRUE(GoThroughThePortal());
    Quit();

    const std::vector<nlohmann::json> offline = Dumped();
    const std::vector<std::string> names = Names(offline);
    // ASSERT_NE stops the test at the first missing event and prints the names that were dumped,
    // so the lines after it can use the pointer.
    for (const std::string name : {"wall_get", "wall_start", "wall_open", "wall_activated", "portal_get",
                                   "portal_start", "portal_open", "portal_activated"}) {
        const nlohmann::json* event = Find(offline, name);
        ASSERT_NE(event, nullptr) << name << " is not in the dump: " << nlohmann::json(names).dump();
        EXPECT_EQ(event->value("level", 0), 1) << name;
        EXPECT_TRUE(event->contains("tobrin_level") && event->contains("duration")) << event->dump();
    }
    // These two results are dereferenced without a check, because the loop above has already
    // asserted that both events exist.
    EXPECT_TRUE(Find(offline, "wall_open")->contains("soft_cummulative"));
    EXPECT_TRUE(Find(offline, "wall_get")->contains("wall_id"));
    // These two events are the ones the next start must send, so their absence here shows that
    // their later presence comes from the cache and not from the first start.
    EXPECT_EQ(Find(offline, "level2"), nullptr) << "no milestone without a connection";
    EXPECT_EQ(Find(offline, "level_achieved"), nullptr);
    EXPECT_EQ(CashedLevels(), nlohmann::json::array({0})) << "the completion waits in the offline cache";

    // The next start reaches a game server on this machine: the kept completion goes out once.
    std::filesystem::remove_all(save_.Path() / "dump_analytics");
    // With the first start's dump removed, what Dumped gives later comes from the second start
    // alone, and the count of milestones below depends on that. The peer is a local of the test,
    // so it goes on answering until the second start has quit.
    LoopbackGameServer peer;
    // The time is worked out at each request, not once when the handler is set, so a late request
    // still gets the current value.
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
    });
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
    });
    peer.On("profile/save",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(R"({"version": 1})"); });
    // The address is set after the handlers and before Boot, so the peer can answer from the first
    // request on.
    gameServerUri_ = peer.BaseUri();
    PrepareTheNextStart();
    Boot();
    // This start exchanges requests with the peer, so the wait is measured in real time and not in
    // frames alone.
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); })) << Complaints();
    // Readiness does not wait for the kept completion to be sent, so a few more frames run before
    // Quit.
    RunFrames(10);
    Quit();

    const std::vector<nlohmann::json> online = Dumped();
    const nlohmann::json* milestone = Find(online, "level2");
    ASSERT_NE(milestone, nullptr) << nlohmann::json(Names(online)).dump();
    const nlohmann::json* achieved = Find(online, "level_achieved");
    ASSERT_NE(achieved, nullptr) << nlohmann::json(Names(online)).dump();
    for (const std::string key : {"forge_level", "mines_level", "mines", "hard_currency", "soft_currency"}) {
        EXPECT_TRUE(achieved->contains(key)) << key << ": " << achieved->dump();
    }
    // Counted over the names because Find stops at the first match and could not tell one
    // milestone from two.
    std::size_t milestones = 0;
    for (const std::string& name : Names(online)) {
        milestones += name == "level2" ? 1 : 0;
    }
    // The milestone and its once-only copy for the attribution service, which on this machine has no
    // back end of its own and so reaches the dump alone.
    EXPECT_EQ(milestones, 2u) << DumpedText(online);
    EXPECT_EQ(CashedLevels(), nlohmann::json::array()) << "the sent completion leaves the cache";
}

// The chest's crowns are granted before the event's rewards are claimed, and this order matters:
// the award event reports the crowns held as the claim begins, which are the 150 of the chest.
TEST_F(LevelAnalyticsDumpTest, TheScenesChestCrownsAndEventClaimReachTheLiveEventAnalytics) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const auto& chests = root_->Records().SpecificConfigContainer().Chests;
    // The chest id is taken from the first configured chest, so an empty configuration has to stop
    // the test before begin() is dereferenced.
    ASSERT_FALSE(chests.empty());
    config::ChestRewards rewards;
    rewards.Crowns = platform::numeric::BigInteger(150);
    Game()->Drag().ChestService().Grant(chests.begin()->first, common::ChestSource::Event, rewards);
    Game()->EventRewards().EventRewardsPresentation().GiveRewards();
    // The popups that the rewards bring up are closed until none is left, and then the game quits.
    // The outcome of the wait is not checked; the dump decides.
    RunUntil([this] {
        Game()->Popups().PopupController().CloseAllPopups();
        return !Game()->Popups().PopupController().IsAnyPopupOpen();
    });
    Quit();

    const std::vector<nlohmann::json> events = Dumped();
    const nlohmann::json* crowns = Find(events, "crowns_get");
    ASSERT_NE(crowns, nullptr) << nlohmann::json(Names(events)).dump();
    EXPECT_EQ(crowns->value("type", 0), 3) << "a chest's crowns";
    EXPECT_EQ(Text(*crowns, "amount"), "100") << crowns->dump();
    const nlohmann::json* award = Find(events, "event_award");
    ASSERT_NE(award, nullptr) << nlohmann::json(Names(events)).dump();
    EXPECT_EQ(Text(*award, "crown_current"), "150")
        << "the crowns the claim found, not what it left: " << award->dump();
}

// Chest openings are checked for the main mode, so the test first asserts that this is the mode
// the game runs in.
TEST_F(LevelAnalyticsDumpTest, AChestOpenedInTheMainGameIsDumpedWithItsContents) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(events::EventsService::IsMainMode());
    const auto& chests = root_->Records().SpecificConfigContainer().Chests;
    ASSERT_FALSE(chests.empty());
    // Copied as a string, because it is compared after Quit and should not depend on the records
    // of the closed root.
    const std::string chestId = chests.begin()->first;
    // No rewards are passed in, so the contents are not known beforehand. The returned data is
    // kept and gives the expected amount of elixir.
    const meta::chests::ChestOpenData opened =
        Game()->Drag().ChestService().Grant(chestId, common::ChestSource::StoreFree, std::nullopt);
    Quit();

    const std::vector<nlohmann::json> events = Dumped();
    const nlohmann::json* chest = Find(events, "chest_open");
    ASSERT_NE(chest, nullptr) << nlohmann::json(Names(events)).dump();
    EXPECT_EQ(Text(*chest, "id"), chestId);
    EXPECT_EQ(Text(*chest, "elixir_amount"), fmt::format("{}", opened.ChestRewards.Elixirs)) << chest->dump();
    for (const std::string key :
         {"type", "fixed_cards_amount", "flex_cards_amount", "jettons_amount", "scrolls_amount"}) {
        EXPECT_TRUE(chest->contains(key)) << key << ": " << chest->dump();
    }
    EXPECT_TRUE(chest->at("fixed_cards_amount").is_string()) << "amounts are texts: " << chest->dump();
}

// Two random sources with the same seed give the same numbers as long as neither is drawn from
// more often. One is made the game's current source while the event is sent, and the other stays
// aside as the reference.
TEST_F(LevelAnalyticsDumpTest, AShaftThatCannotBeAutomatedIsReportedWithoutMovingTheGamesRandomSequence) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    std::shared_ptr<field::Shaft> first;
    for (const auto& shaft : Game()->Field().Field().GetAll<field::Shaft>()) {
        if (shaft->Type() == common::ShaftType::First) {
            first = shaft;
        }
    }
    ASSERT_NE(first, nullptr);
    // The first requirement of the first shaft type is copied; at() throws if the configuration
    // lacks either, so the test cannot go on with a made-up one.
    const field::ShaftAutomateRequirementConfig requirement =
        root_->Records()
            .SpecificConfigContainer()
            .ShaftAutomateRequirements.at(common::ShaftType::First)
            .at(0);
    analytics::IResourceEvents* events = Game()->AnalyticsEvents().FindResourceEvents();
    ASSERT_NE(events, nullptr);

    // The offer id is looked up as the event is made; the game's draws after it are those it would
    // have made without it.
    platform::device::RandomSource game(7);
    platform::device::RandomSource untouched(7);
    // The current source is a pointer to a local of this test, so it has to be reset before the
    // local goes away.
    platform::device::RandomSource::SetCurrent(&game);
    events->SendNotEnoughResources(*first, requirement, "shaft_manager_1");
    std::vector<std::int32_t> drawn;
    std::vector<std::int32_t> expected;
    // Five draws with the same range are taken from both sources. Had the event drawn a single
    // number from the game's source, drawn would start at the second number of the sequence and
    // the lists would differ.
    for (int draw = 0; draw < 5; ++draw) {
        drawn.push_back(platform::device::RandomSource::Current().NextInt(0, 1000));
        expected.push_back(untouched.NextInt(0, 1000));
    }
    // Reset before the comparison and before Quit, so the shutdown does not run on the test's own
    // source.
    platform::device::RandomSource::SetCurrent(nullptr);
    EXPECT_EQ(drawn, expected);
    Quit();

    const std::vector<nlohmann::json> dumped = Dumped();
    const nlohmann::json* report = Find(dumped, "not_enough_resources");
    ASSERT_NE(report, nullptr) << nlohmann::json(Names(dumped)).dump();
    EXPECT_TRUE(report->contains("offer_id")) << report->dump();
    EXPECT_EQ(Text(*report, "id"),
              std::to_string(common::ShaftTypeExtensions::ToAnalyticsId(common::ShaftType::First)))
        << report->dump();
}

// The scene's ad offers and rewarded ads report to the ad analytics: an offer shown while no ad
// is loaded and closed again reaches the dump as its impression, its no-fill and its close, and a
// rewarded ad asked for on the desktop as its request and its unrewarded duration.
TEST_F(LevelAnalyticsDumpTest, TheScenesAdOffersAndRewardedAdsReachTheDump) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const ads::AdsData offer{"", "", ads::AdSource::Wheel};
    ads::IImpressions& impressions = Game()->Ads().IImpressions();
    // The order of the three calls is the order of the events expected below: the start gives
    // ad_init_impression, the missing ad gives ad_nofill, and the finish gives ad_minimized. The
    // finish gets the same offer as the start.
    impressions.TryStart(offer);
    impressions.TrySetIsAdLoaded(false);
    impressions.TryFinish(offer);
    // The desktop has no ad to show: the request and its duration are reported, not as a watched ad.
    platform::task::Task<bool> shown = Game()->Mining().IRewardedAdService().ShowRewardedVideo(
        {"Runtime.Entities.Gem", "5", ads::AdSource::Chest});
    // The task finishes over later frames, so its result is read only after it has completed.
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
    EXPECT_TRUE(shown.GetResult()) << "with no ad loaded the reward is paid without one";
    Quit();

    const std::vector<nlohmann::json> events = Dumped();
    std::vector<std::string> adEvents;
    for (const std::string& name : Names(events)) {
        // Other analytics events may lie between those of the ads, so the ad events are picked out
        // first and only their order among themselves is checked.
        if (name.starts_with("ad_")) {
            adEvents.push_back(name);
        }
    }
    // Must be fatal: the next check takes begin() + 5, which would run past the end of a shorter
    // list.
    ASSERT_GE(adEvents.size(), 5u) << nlohmann::json(Names(events)).dump();
    EXPECT_EQ(std::vector<std::string>(adEvents.begin(), adEvents.begin() + 5),
              (std::vector<std::string>{"ad_init_impression", "ad_nofill", "ad_minimized", "ad_requested",
                                        "ad_duration"}))
        << nlohmann::json(Names(events)).dump();
    // The number of events after the first five is left open, even none, but whatever follows has
    // to be a failure.
    for (std::size_t i = 5; i < adEvents.size(); ++i) {
        EXPECT_EQ(adEvents[i], "ad_failed") << "an ad that never ran only fails";
    }
    const nlohmann::json* noFill = Find(events, "ad_nofill");
    ASSERT_NE(noFill, nullptr);
    // The source names tell the two ads apart: the offer made for Wheel reports rewarded_wheel,
    // and the ad asked for with Chest reports rewarded_chest.
    EXPECT_EQ(Text(*noFill, "source"), "rewarded_wheel");
    const nlohmann::json* duration = Find(events, "ad_duration");
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(Text(*duration, "id"), "rewarded_chest");
    // The reward was paid, yet the status stays 0, so the analytics do not count it as a watched
    // ad.
    EXPECT_EQ(Text(*duration, "status"), "0");
    for (const std::string& name : Names(events)) {
        EXPECT_FALSE(name.empty()) << "no event goes out without a name";
    }
}

}  // namespace
}  // namespace tobrins::startup
