#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "events/EventState.h"
#include "events/EventsService.h"
#include "events/RatingData.h"
#include "events/RealRatingService.h"
#include "field/LevelManager.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "server/peer/KeysAndCrownsRoutes.h"
#include "server/peer/LoopbackGameServer.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/EventRatingWindowBottom.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "userdata/CrownResource.h"
#include "userdata/HardResource.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"
#include "userdata/SaveJournal.h"
#include "userdata/SoftResource.h"

namespace tobrins::startup {
namespace {

using events::EventState;
using platform::numeric::BigInteger;

constexpr std::int64_t FirstEnd = 1'800'000'000;

// The default pack with a calendar of two events of its one kind: the first ends at FirstEnd, the
// second starts there. The game's clock is the test's.
class EventClaimRootTest : public test_support::RootsFixture {
protected:
    EventClaimRootTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        WriteCalendar("");
        UseContent(contentCopy_.Path());
    }

    // The two events, after the entries given (each followed by a comma).
    void WriteCalendar(const std::string& before) const {
        const std::filesystem::path events = contentCopy_.Path() / "configs" / "app" / "EventsConfig.json";
        const std::string calendar =
            "{" + before +
            R"("Event1": {"id": "Event1", "resourceId": "Desert", "availabilityLevel": 1, "startDate": 0,
                           "endDate": )" +
            std::to_string(FirstEnd) +
            R"(},
                "Event2": {"id": "Event2", "resourceId": "Desert", "availabilityLevel": 1, "startDate": )" +
            std::to_string(FirstEnd) + R"(, "endDate": 4102444800}})";
        EXPECT_TRUE(platform::device::FileSystem::WriteAllText(events, calendar));
    }
    ~EventClaimRootTest() override {
        scenes->Shutdown();
        ProjectContext::SetInstance(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    events::EventsService& Events() const { return root_->Events().EventsService(); }
    BigInteger Crowns() const {
        return root_->Records().ICrownResourceProvider().CrownResource().ReadOnly().Value();
    }
    BigInteger Gems() const {
        return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    }

    // The scene of the mode asked for is up and no reload runs any more.
    bool SceneReady(bool mainMode) const {
        return GameReady() && !root_->Reload().ReloadService().IsReloading() &&
               events::EventsService::IsMainMode() == mainMode;
    }

    // How often a game scene caught up on the time the player was away from it.
    std::size_t CatchUps() const {
        std::size_t count = 0;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            count += message.text.starts_with("OFFLINE INCOME > Total reward") ? 1 : 0;
        }
        return count;
    }

    std::string ErrorLines() const {
        std::string lines;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            // The no-ads hour of the first place's chest has nowhere to go until the ads keep it.
            if (message.text.starts_with("Ads> no no-ads grant is wired")) {
                continue;
            }
            if (message.level >= platform::log::LogLevel::Error) {
                lines += message.text + "\n";
            }
        }
        return lines;
    }

    // Frames until the condition holds: at most the frames given, or with a game server, whose
    // answers come in real time, up to a minute of real time.
    bool Wait(const std::function<bool()>& condition, int maxFrames = 600) {
        if (!waitInRealTime_) {
            return RunUntil(condition, maxFrames);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // From the first level into the first event, crowns earned there, and the event's end, which
    // leads the game back to the main game with the rewards waiting.
    void PlayTheFirstEventToItsEnd() {
        Boot();
        ASSERT_TRUE(Wait([this] { return SceneReady(true); }));
        ASSERT_EQ(Events().AvailableEventId(), "Event1");
        ASSERT_EQ(Events().EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
        Events().RunEvent(Events().AvailableEventId(), Events().AvailableEventType());
        ASSERT_TRUE(Wait([this] { return SceneReady(false); }, 2000));
        EXPECT_EQ(events::EventsService::CurrentEventId(), "Event1");

        root_->Records().ICrownResourceProvider().CrownResource().ReadWrite().ResetWithRedraw(BigInteger(25));
        RunFrames(120);
        // The calendar's end, as the game reads it.
        const std::optional<events::EventInfo> info = Events().AvailableEventInfo();
        ASSERT_TRUE(info.has_value());
        catchUpsBeforeEnd_ = CatchUps();
        now_ = info->EndDate + 1;
        ASSERT_TRUE(Wait([this] { return SceneReady(true); }, 2000)) << ErrorLines();
        ASSERT_TRUE(
            Wait([this] { return Events().EventStateUpdatedStream().Value() == EventState::ClaimRewards; }));
        EXPECT_TRUE(Events().HasRewardsToClaimAfterReloadStream().Value());
    }

    // The rating window as its crowns counter opens it; nullptr when it does not open.
    ui::window::events::EventRatingWindowProvider* OpenRating() {
        auto controller = Game()
                              ->Windows()
                              .WindowController()
                              .CreateController<ui::window::events::IEventRatingWindowController>();
        if (controller == nullptr) {
            return nullptr;
        }
        controller->Show(true).Forget();
        ui::window::events::EventRatingWindowProvider* window = nullptr;
        Wait([&] { return Game()->Windows().WindowController().TryGetOpenedWindowOfType(window); }, 300);
        return window;
    }
    // Presses the button of the window's bottom bar, when it is shown.
    static bool Press(ui::window::events::EventRatingWindowProvider& window, const char* name) {
        platform::engine::GameObject* child = window.Bottom()->Owner().FindChild(name);
        auto* button = child != nullptr && child->ActiveInHierarchy()
                           ? child->GetComponent<platform::ui::Button>()
                           : nullptr;
        return button != nullptr && button->Press();
    }

    // Opens the rating window as its crowns counter does and presses its claim button.
    bool PressClaim() {
        ui::window::events::EventRatingWindowProvider* window = OpenRating();
        if (window == nullptr) {
            return false;
        }
        RunFrames(30);
        return Press(*window, "ClaimRewardsButton");
    }

    platform::device::test_support::TemporaryDirectory contentCopy_;
    std::int64_t now_ = FirstEnd - 3600;
    std::size_t catchUpsBeforeEnd_ = 0;
    bool waitInRealTime_ = false;
};

// The default pack names no game server: the event's end is claimed on this device, paid once at
// the press and saved, the event cleared and the next one offered, without one error line.
TEST_F(EventClaimRootTest, WithoutAGameServerAnEndedEventIsClaimedOnThisDevice) {
    PlayTheFirstEventToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Events().EventData().UseRealRating);
    const BigInteger gemsBefore = Gems();

    ASSERT_TRUE(PressClaim());
    ASSERT_TRUE(RunUntil([this] { return Events().EventData().EventId == "Main"; }, 300));
    RunFrames(60);
    const BigInteger paid = Gems() - gemsBefore;
    EXPECT_GE(paid, BigInteger(100)) << "the first place's gems";
    EXPECT_EQ(Crowns(), BigInteger(0));
    EXPECT_FALSE(Events().HasRewardsToClaimAfterReloadStream().Value());
    EXPECT_EQ(Events().AvailableEventId(), "Event2");
    EXPECT_EQ(Events().EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    EXPECT_FALSE(std::filesystem::exists(save_ / "Event1"));
    // On the disk at once, not only at the next save of the timer.
    EXPECT_EQ(ReadJson("event.json").Find("EventId")->AsString(), "Main");
    EXPECT_EQ(ReadJson("crowns.json").Find("value")->AsInt64(), 0);

    // Nothing is paid a second time, neither by another press nor by the next start.
    EXPECT_FALSE(PressClaim());
    RunFrames(60);
    EXPECT_EQ(Gems() - gemsBefore, paid);
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines();
}

// An event of a kind the pack has no resources for does not stop the game's start: it is refused
// with a line naming it and its resource, and the next event is offered.
TEST_F(EventClaimRootTest, AnEventOfAKindThePackLacksIsRefusedAndTheGameStarts) {
    WriteCalendar(R"("Event0": {"id": "Event0", "resourceId": "Zombie", "availabilityLevel": 1,
                                "startDate": 0, "endDate": 4102444800},)");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return SceneReady(true); })) << ErrorLines();
    EXPECT_EQ(Events().AvailableEventId(), "Event1");
    EXPECT_EQ(Events().EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    EXPECT_TRUE(log_.Contains("Event0 names the resource Zombie", platform::log::LogLevel::Error));
}

// An event whose rotation the pack's version lacks cannot be entered: the switch goes back to the
// main game, whose scene comes up with the player's progress and its level loaded.
TEST_F(EventClaimRootTest, ASwitchIntoAnEventWithoutItsRotationEndsInThePlayableMainGame) {
    const std::filesystem::path rotations =
        contentCopy_.Path() / "configs" / "1.0" / "EventRotationProvider.Desert.json";
    std::string text = platform::device::FileSystem::ReadAllText(rotations).value_or("");
    const std::string recorded = "\"desert_1\":";
    const std::size_t key = text.find(recorded);
    ASSERT_NE(key, std::string::npos);
    text.replace(key, recorded.size(), "\"desert_9\":");
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(rotations, text));
    Boot();
    ASSERT_TRUE(RunUntil([this] { return SceneReady(true); }));
    root_->Records().UserDataContainer().SoftResource().SetValue(BigInteger(777));

    Events().RunEvent(Events().AvailableEventId(), Events().AvailableEventType());
    ASSERT_TRUE(RunUntil(
        [this] {
            return log_.Contains("the game goes back to the main game", platform::log::LogLevel::Error);
        },
        2000))
        << ErrorLines();
    ASSERT_TRUE(RunUntil([this] { return SceneReady(true); }, 2000)) << ErrorLines();
    EXPECT_TRUE(
        log_.Contains("Has no element with this id in rotation desert_1", platform::log::LogLevel::Error));
    EXPECT_EQ(events::EventsService::CurrentEventId(), "Main");
    EXPECT_TRUE(Game()->Balance().LevelManager().IsLevelLoaded().Value());
    EXPECT_EQ(root_->Records().UserDataContainer().SoftResource().Value(), BigInteger(777));
    RunFrames(60);
    EXPECT_TRUE(SceneReady(true));
    EXPECT_TRUE(Game()->Balance().LevelManager().IsLevelLoaded().Value());
}

// Back in the main game with the ended event's rewards waiting, the main mine catches up on the
// time the player spent in the event before anything is claimed.
TEST_F(EventClaimRootTest, TheMainMinesCatchUpRunsWhileAnEndedEventWaitsForItsClaim) {
    PlayTheFirstEventToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([this] { return CatchUps() > catchUpsBeforeEnd_; }, 300));
    EXPECT_TRUE(Events().HasRewardsToClaimAfterReloadStream().Value());
}

// The game is killed at a random moment of the claim: every record it left is whole, and the
// rewards were paid once or not at all; a claim left unpaid is paid at the next start.
TEST_F(EventClaimRootTest, KilledDuringTheClaimTheRewardsArePaidOnceOrNotAtAll) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        PlayTheFirstEventToItsEnd();
        if (HasFatalFailure()) {
            ::_exit(10);
        }
        root_->Records().UserDataContainer().ForceSave();
        root_->Records().GlobalUserDataContainer().ForceSave();
        Write("gems-before.json", "{\"gems\": " + Gems().ToString() + "}");
        const char begun = 'c';
        if (::write(pipeEnds[1], &begun, 1) != 1) {
            ::_exit(11);
        }
        PressClaim();
        for (;;) {
            RunFrames(1);
        }
    }
    ::close(pipeEnds[1]);
    const test_support::KilledChild killed = test_support::KillWhenReached(child, pipeEnds[0], 400);
    ASSERT_TRUE(killed.Reached) << "the child did not get to the claim (exit " << killed.ExitCode << ")";
    SCOPED_TRACE("killed " + std::to_string(killed.DelayMs) + " ms into the claim");

    userdata::SaveJournal::Recover(save_.Path());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save_.Path())) {
        if (entry.path().extension() == ".json") {
            const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(entry.path());
            ASSERT_TRUE(text.has_value()) << entry.path();
            EXPECT_NO_THROW(static_cast<void>(platform::json::Parse(*text)))
                << entry.path() << " is not whole";
        }
    }
    const BigInteger gemsBefore(ReadJson("gems-before.json").Find("gems")->AsInt64());
    // The next start comes after the event's end, as the child's last moments did.
    now_ = FirstEnd + 3600;
    // The crowns are spent in the same write that pays for them.
    const bool paidBeforeTheKill = ReadJson("crowns.json").Find("value")->AsInt64() == 0;

    Boot();
    ASSERT_TRUE(RunUntil([this] { return SceneReady(true); }));
    if (paidBeforeTheKill) {
        EXPECT_GE(Gems() - gemsBefore, BigInteger(100));
        // An event whose crowns are spent closes by itself, whether or not the clearing was written.
        ASSERT_TRUE(RunUntil([this] { return Events().EventData().EventId == "Main"; }, 300));
        EXPECT_EQ(Events().AvailableEventId(), "Event2");
    } else {
        EXPECT_EQ(Gems(), gemsBefore);
        EXPECT_EQ(Crowns(), BigInteger(25));
        ASSERT_TRUE(RunUntil(
            [this] { return Events().EventStateUpdatedStream().Value() == EventState::ClaimRewards; }));
        ASSERT_TRUE(PressClaim());
        ASSERT_TRUE(RunUntil([this] { return Events().EventData().EventId == "Main"; }, 300));
        EXPECT_GE(Gems() - gemsBefore, BigInteger(100));
    }
    EXPECT_EQ(Crowns(), BigInteger(0));
    const BigInteger paid = Gems() - gemsBefore;
    EXPECT_FALSE(PressClaim());
    RunFrames(30);
    EXPECT_EQ(Gems() - gemsBefore, paid);
}

}  // namespace
}  // namespace tobrins::startup

namespace tobrins::startup {
namespace {

using server::testing::LoopbackGameServer;

// The same calendar with a game server on this machine that signs the device in and keeps the
// event's leaderboard.
class EventClaimServerRootTest : public EventClaimRootTest {
protected:
    EventClaimServerRootTest() {
        peer_.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json("{\"time\": " + std::to_string(FirstEnd - 3600) + "}");
        });
        peer_.On("game/start", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"at": "AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
        });
        peer_.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 1})");
        });
        peer_.On("dynamicPromo/get",
                 [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
        gameServerUri_ = peer_.BaseUri();
        waitInRealTime_ = true;
    }
    ~EventClaimServerRootTest() override {
        // The game goes before its server.
        scenes->Shutdown();
        ProjectContext::SetInstance(nullptr);
    }

    static bool Shown(ui::window::events::EventRatingWindowProvider& window, const char* name) {
        platform::engine::GameObject* child = window.Bottom()->Owner().FindChild(name);
        return child != nullptr && child->ActiveInHierarchy();
    }

    LoopbackGameServer peer_;
    server::testing::KeysAndCrownsRoutes routes_{peer_, FirstEnd - 7 * 24 * 3600};
};

// With a game server the end is told to it before anything is paid. A claim while it is out of
// reach pays nothing and the rating window shows the no-internet state; once it answers again (the
// player refreshes) the claim is told and paid, once.
TEST_F(EventClaimServerRootTest, TheClaimIsToldThenPaidAndWaitsWhileTheServerIsOutOfReach) {
    PlayTheFirstEventToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Events().EventData().UseRealRating);
    // Keys found in the event would be paid without the server: only the crowns wait for it.
    root_->Records().IKeyResourceProvider().KeyResource().ReadWrite().ResetWithRedraw(BigInteger(0));
    const BigInteger gemsBefore = Gems();

    peer_.GoOffline();
    ui::window::events::EventRatingWindowProvider* window = OpenRating();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(*window, "ClaimRewardsButton"));
    ASSERT_TRUE(Wait([&] { return Shown(*window, "RefreshButton"); })) << ErrorLines();
    EXPECT_FALSE(Shown(*window, "ClaimRewardsButton"));
    EXPECT_EQ(root_->Rating().RealRatingService().Rating().Value().State, events::RatingState::NoInternet);
    RunFrames(120);
    EXPECT_EQ(Gems(), gemsBefore);
    EXPECT_EQ(Crowns(), BigInteger(25));
    EXPECT_EQ(Events().EventStateUpdatedStream().Value(), EventState::ClaimRewards);

    peer_.GoOnline();
    ASSERT_TRUE(Press(*window, "RefreshButton"));
    ASSERT_TRUE(Wait([&] { return Shown(*window, "ClaimRewardsButton"); })) << ErrorLines();
    const std::size_t toldBefore = peer_.Received("keysAndCrowns/finish").size();
    ASSERT_TRUE(Press(*window, "ClaimRewardsButton"));
    int frame = 0;
    int toldAt = -1;
    int paidAt = -1;
    Wait([&] {
        ++frame;
        if (toldAt < 0 && peer_.Received("keysAndCrowns/finish").size() > toldBefore) {
            toldAt = frame;
        }
        if (paidAt < 0 && Gems() != gemsBefore) {
            paidAt = frame;
        }
        return toldAt >= 0 && paidAt >= 0;
    });
    ASSERT_GE(toldAt, 0) << ErrorLines();
    ASSERT_GE(paidAt, 0) << ErrorLines();
    // The server's answer can arrive within the frame its request left in, so both may be seen
    // at one frame; the payment is never seen before the server has been told.
    EXPECT_LE(toldAt, paidAt);
    ASSERT_TRUE(Wait([this] { return Events().EventData().EventId == "Main"; }));
    const BigInteger paid = Gems() - gemsBefore;
    EXPECT_GE(paid, BigInteger(100)) << "the first place's gems";
    EXPECT_EQ(Crowns(), BigInteger(0));
    // The server heard of the event, of its crowns and of its end.
    const std::vector<LoopbackGameServer::Request> starts = peer_.Received("keysAndCrowns/start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(nlohmann::json::parse(starts.front().Body)["p"]["eventId"], "Event1");
    const std::vector<LoopbackGameServer::Request> updates = peer_.Received("keysAndCrowns/update");
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(nlohmann::json::parse(updates.back().Body)["p"]["scores"], 25);
    EXPECT_TRUE(routes_.State().EventId.empty());

    // Nothing left to wait for from the server: no claim is offered again.
    waitInRealTime_ = false;
    EXPECT_FALSE(PressClaim());
    RunFrames(60);
    EXPECT_EQ(Gems() - gemsBefore, paid);
}

// The claim through the server, and the game quit as the application quits it (the quit listeners,
// then the scenes torn down) at a random moment while the server's answer to the finish is on its
// way. Each case draws its moments afresh; the seed is in the failure message.
class EventClaimServerQuitTest : public EventClaimServerRootTest, public ::testing::WithParamInterface<int> {
protected:
    EventClaimServerQuitTest() : seed_(std::random_device{}()), random_(seed_) {}

    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // The next start on the same data directory, as a new process makes it: the process-wide
    // state the quit run left goes first, as it does in the fixture's set-up.
    void StartAgain() {
        ProjectContext::SetInstance(nullptr);
        common::ServerTime::ResetGameStartupUtc();
        common::Locale::ClearInstance();
        common::DeviceUniqueIdentifierManager::ResetForTests();
        events::EventsService::SetCurrentEventId("Main");
        scenes->PersistentScene()
            .CreateGameObject("FrameServices")
            .AddComponent<test_support::RootsFrameServices>();
        Boot();
    }

    // Opens the rating window, waits for its claim button and presses it.
    bool ClaimWhenOffered() {
        ui::window::events::EventRatingWindowProvider* window = OpenRating();
        return window != nullptr && Wait([&] { return Shown(*window, "ClaimRewardsButton"); }) &&
               Press(*window, "ClaimRewardsButton");
    }

    // The endpoints the server was asked, in order, for a failure message.
    std::string Requests() const {
        std::string lines = "the server was asked:\n";
        for (const LoopbackGameServer::Request& request : peer_.Received()) {
            lines += "  " + request.Endpoint + "\n";
        }
        return lines;
    }

    const unsigned seed_;
    std::mt19937 random_;
};

// Whenever the quit comes, nothing is lost and nothing is paid twice: what the claim paid before
// the quit is on the disk with the crowns spent, and a claim left unpaid is offered again at the
// next start and paid there.
TEST_P(EventClaimServerQuitTest, QuittingWhileTheServerAnswersTheClaimPaysTheRewardsOnce) {
    const int answerAfter = Draw(0, 400);
    const int quitAfter = Draw(0, 500);
    SCOPED_TRACE("seed " + std::to_string(seed_) + ", the finish answers after " +
                 std::to_string(answerAfter) + " ms, the quit comes " + std::to_string(quitAfter) +
                 " ms after it was received");
    PlayTheFirstEventToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Events().EventData().UseRealRating);
    // Keys found in the event would be paid without the server: only the crowns wait for it.
    root_->Records().IKeyResourceProvider().KeyResource().ReadWrite().ResetWithRedraw(BigInteger(0));
    const BigInteger gemsBefore = Gems();
    routes_.DelayAnswers("keysAndCrowns/finish", answerAfter);
    const std::size_t toldBefore = peer_.Received("keysAndCrowns/finish").size();
    ASSERT_TRUE(ClaimWhenOffered()) << ErrorLines();
    ASSERT_TRUE(Wait([&] { return peer_.Received("keysAndCrowns/finish").size() > toldBefore; }))
        << ErrorLines();
    RunForMilliseconds(quitAfter);
    const bool paidBeforeTheQuit = Gems() != gemsBefore;

    Quit();

    ExpectEveryRecordWhole();
    EXPECT_EQ(Exceptions(), "");
    // The crowns are spent in the same write that pays for them.
    EXPECT_EQ(ReadJson("crowns.json").Find("value")->AsInt64() == 0, paidBeforeTheQuit)
        << "paid before the quit: " << paidBeforeTheQuit;

    routes_.DelayAnswers("keysAndCrowns/finish", 0);
    StartAgain();
    ASSERT_TRUE(Wait([this] { return SceneReady(true); })) << ErrorLines();
    if (!paidBeforeTheQuit) {
        EXPECT_EQ(Gems(), gemsBefore);
        EXPECT_EQ(Crowns(), BigInteger(25));
        ASSERT_TRUE(Wait([this] {
            return Events().EventStateUpdatedStream().Value() == EventState::ClaimRewards;
        })) << ErrorLines();
        // The server ended the event at the first claim, so the new start tells it the event and
        // its crowns again. The player claims once that is done and the scene's rating, mirrored
        // once a second, shows the event again: a claim waits five seconds of frames for the
        // rating queue to take its report, and these frames run faster than real time, so a claim
        // pressed while the queue is still busy may not be reported in time.
        ASSERT_TRUE(Wait([this] { return routes_.State().Scores == 25; })) << ErrorLines() << Requests();
        RunFrames(120);
        ASSERT_TRUE(ClaimWhenOffered()) << ErrorLines();
    }
    // An event whose crowns are spent closes by itself, whether or not the clearing was written.
    ASSERT_TRUE(Wait([this] { return Events().EventData().EventId == "Main"; }))
        << ErrorLines() << Requests();
    EXPECT_EQ(Gems() - gemsBefore, BigInteger(100)) << "the first place's gems, once";
    EXPECT_EQ(Crowns(), BigInteger(0));
    EXPECT_EQ(Events().AvailableEventId(), "Event2");
    EXPECT_TRUE(routes_.State().EventId.empty());
    EXPECT_EQ(Exceptions(), "");

    // Nothing left to wait for from the server: no claim is offered again.
    waitInRealTime_ = false;
    EXPECT_FALSE(PressClaim());
    RunFrames(60);
    EXPECT_EQ(Gems() - gemsBefore, BigInteger(100));
}

INSTANTIATE_TEST_SUITE_P(RandomMoments, EventClaimServerQuitTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace tobrins::startup
