/*
 * Opens the rating window through its controller, with the services around it replaced by doubles
 * that count calls or hand back preset answers, and checks what the window shows and starts. The
 * fixture's fields are the shared state: the callbacks built for the controller read them at call
 * time, so a test sets fields, opens the window, presses buttons by path and then reads the
 * counters. Event state, rating and key totals are changed on the service objects themselves,
 * which makes an open window draw again. Two smaller groups need no window: one checks the
 * composed division number, the other builds the crown brackets from a reward table and compares
 * labels, icons and log lines.
 */
#include "ui/window/events/EventRatingWindowController.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/IEventCrownRewardFormulaInfo.h"
#include "common/ISpriteProvider.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "events/EventRatingService.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/window/events/EventKeysRewardSection.h"
#include "ui/window/events/EventRatingCrownsRewardSection.h"
#include "ui/window/events/EventRatingLeaders.h"
#include "ui/window/events/EventRatingPlacement.h"
#include "ui/window/events/EventRatingRewardElement.h"
#include "ui/window/events/EventRatingTab.h"
#include "ui/window/events/EventRatingWindowBottom.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/KeyRewardElement.h"
#include "userdata/CrownResource.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::ui::window::events {
namespace {

using platform::numeric::BigInteger;
using tobrins::events::EventState;
using tobrins::events::RatingData;
using tobrins::events::RatingState;

// Makes SetRating public so that a test can put a rating in place directly, without any server
// answer.
class RatingWindowTestRating final : public tobrins::events::EventRatingService {
public:
    using EventRatingService::SetRating;
};

// The using-declaration keeps the base overloads callable: declaring one CreateRewardsForKeyData
// here would otherwise hide the others of that name.
class RatingWindowTestRewards final : public tobrins::events::RewardsForKeysService {
public:
    using RewardsForKeysService::CreateRewardsForKeyData;
    // Answers with an already completed task, so a render never has to wait for its key rewards.
    platform::task::Task<std::vector<tobrins::events::EventRewardsForKeyData>> CreateRewardsForKeyData()
        override {
        // Counts each request for the key rewards. The tests read it as the number of times the
        // window was drawn, since a render asks once when the reward tables are known.
        ++builds;
        return platform::task::Task<std::vector<tobrins::events::EventRewardsForKeyData>>::FromResult(
            rewards);
    }
    // Set before Open, or before the change that causes the next render; a window already drawn
    // does not pick up a new list by itself.
    std::vector<tobrins::events::EventRewardsForKeyData> rewards;
    int builds = 0;
};

// One object stands in for both resource providers, which is why Open passes resources_ twice in
// the services.
class RatingWindowTestResources final : public tobrins::userdata::IKeyResourceProvider,
                                        public tobrins::userdata::ICrownResourceProvider {
public:
    tobrins::userdata::IUserDataProxy<tobrins::userdata::KeyResource>& KeyResource() override { return keys; }
    tobrins::userdata::IUserDataProxy<tobrins::userdata::CrownResource>& CrownResource() override {
        return crowns;
    }
    // Tests write to these through ReadWrite(), and an open window reacts to a changed key total.
    tobrins::userdata::DetachedUserDataProxy<tobrins::userdata::KeyResource> keys;
    tobrins::userdata::DetachedUserDataProxy<tobrins::userdata::CrownResource> crowns;
};

// Records the chests whose contents were asked for.
class RatingWindowTestChestInfo final : public popup::chestinfo::MainChestInfoPopupController {
public:
    // The list is held by reference and belongs to the fixture, so it must outlive this
    // controller.
    RatingWindowTestChestInfo(popup::PopupController& popups, std::vector<std::string>& shown)
        : MainChestInfoPopupController(popups, {}), shown_(shown) {}
    // Only notes the chest id and completes at once, so a test can compare the ids and their
    // order.
    platform::task::Task<> ShowForEventRewards(std::string chestId) override {
        shown_.push_back(std::move(chestId));
        return platform::task::Task<>::FromResult();
    }

private:
    std::vector<std::string>& shown_;
};

// What the window started elsewhere.
struct RatingWindowTestCalls {
    // Counts calls, not successes: a report that is refused or throws is included.
    int reports = 0;
    int resends = 0;
    int refreshes = 0;
    // Counts payout attempts, including those where the crowns were not paid.
    int gives = 0;
    // Rises only when the controller announces a finished claim, so it can stay at 0 while gives
    // is 1.
    int claimed = 0;
    int runs = 0;
    // Compared with the counter below: equal values mean that every cover put up was also taken
    // down.
    int blackoutRegistered = 0;
    int blackoutUnregistered = 0;
};

// The first row names the columns and each later row is key;text. Placeholders are filled by the
// window, so with the fixture's availability level of 7 the low-level text becomes "Opens at level
// 7", which the bottom bar test expects.
constexpr const char* kRatingWindowTable =
    "key;en\n"
    "SimpleText;{0}\n"
    "SimpleDays;d\n"
    "SimpleHours;h\n"
    "SimpleMinutes;m\n"
    "SimpleSeconds;s\n"
    "EventStartsIn_1.7;{0} starts in {1}\n"
    "EventEndsIn_1.7;{0} ends in {1}\n"
    "BottomPanel_EventButton_LowLevelText;Opens at level {0}\n"
    "EventIntroWindow_FakeBtnText;Coming soon\n"
    "EventWindowNew_BottomTooltipRating;Rated\n"
    "EventWindowNew_BottomTooltip;Unrated\n"
    "EventRatingPopupProvider_Crowns_tooltip;Crowns tip\n"
    "EventRatingPopupProvider_Keys_tooltip;Keys tip\n";

// Gives each test a ready event with a good rating, a clock standing at 1000 and a report that
// succeeds. Tests override only the fields that matter to them, before the step that reads them.
class EventRatingWindowTest : public ui::testsupport::UiFrameworkTest {
protected:
    EventRatingWindowTest() {
        InitTable(kRatingWindowTable, "en");
        startup::WindowViewTemplates::Register(templates_);
        Table<EventRatingWindowProvider>();
        windows_.Initialize();
        // Whoever asks the popup factory for the chest info popup gets the recording double, so
        // pressing an info button ends up as an entry in chestInfos_.
        popupFactory_.Register<popup::chestinfo::MainChestInfoPopupController>(
            [this] { return std::make_shared<RatingWindowTestChestInfo>(popups_, chestInfos_); });
        // The clock source is static and reads now_ on each call, so assigning now_ moves time for
        // everything that asks for the server time.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        tobrins::events::EventsService::SetCurrentEventId(
            std::string(tobrins::events::EventsService::MainEventId));
        events_.SetEventState(EventState::ReadyToPlay);
        events_.EventData().UseRealRating = true;
        rating_.SetRating({RatingState::Ok, 4});
    }
    ~EventRatingWindowTest() override {
        // The current event id is static, so a test that entered "Event5" would otherwise leave it
        // set for the next one.
        tobrins::events::EventsService::SetCurrentEventId(
            std::string(tobrins::events::EventsService::MainEventId));
        // The source installed by the constructor captures this. It has to be replaced before the
        // fixture goes away, or the static clock would call into a destroyed object.
        tobrins::common::ServerTime::SetCurrentUtcSource({});
        // The services are declared after the two controllers and so are destroyed before them.
        // Disposing here lets go of any window a test left open while the services it was given
        // still exist.
        popups_.Dispose();
        windows_.Dispose();
    }

    // Builds the callbacks the controller uses to reach the outside. Those that capture this read
    // the fields when called, not now, so a test can change an answer while the window is open.
    EventRatingWindowController::Reads MakeReads() {
        EventRatingWindowController::Reads reads;
        reads.clientRatingState = [this] { return clientState_; };
        // The order of the checks matters: the call is counted first, then the rating may change,
        // then it may throw, then it may wait, and only then is the preset answer given.
        reads.reportEventFinish = [this]() -> platform::task::Task<bool> {
            ++calls_.reports;
            // Changes the scene's rating before the caller has its answer, so code that reads the
            // rating after the report sees NotActive.
            if (reportEndsTheRating_) {
                rating_.SetRating({RatingState::NotActive, 4});
            }
            if (reportThrows_) {
                // This lambda is no coroutine, so the exception leaves the call itself and does
                // not arrive inside a task.
                throw std::runtime_error("the rating server went away");
            }
            // While a source is set, the answer stays open until the test calls TrySetResult on
            // it.
            if (pendingReport_) {
                return pendingReport_->Task();
            }
            return platform::task::Task<bool>::FromResult(reportAnswer_);
        };
        reads.queueEventFinishResend = [this] { ++calls_.resends; };
        reads.forceRatingUpdate = [this] { ++calls_.refreshes; };
        reads.registerBlackout = [this] { ++calls_.blackoutRegistered; };
        reads.unregisterBlackout = [this] { ++calls_.blackoutUnregistered; };
        // The answer stands for the crowns: with false the claim is not complete, and the window
        // stays open.
        reads.giveRewards = [this] {
            ++calls_.gives;
            return platform::task::Task<bool>::FromResult(crownsPaid_);
        };
        reads.onRewardsClaimed = [this] { ++calls_.claimed; };
        reads.runAvailableEvent = [this] { ++calls_.runs; };
        reads.leaderData = [this] { return leaders_; };
        reads.rewardTablesKnown = [this] { return tablesKnown_; };
        reads.magicBonus = [] { return 0.25f; };
        reads.availabilityLevel = [] { return 7; };
        reads.eventInfo = [this](const std::string&) { return eventInfo_; };
        reads.divisionNumber = [](const tobrins::events::EventInfo&) { return std::string("V-DES-3-2-v0"); };
        return reads;
    }

    // Opens a window on the crowns tab (true) or the keys tab (false) with the current fields, and
    // returns it once its opening animation is over. Set whatever the first render must see before
    // calling this.
    EventRatingWindowProvider& Open(bool crowns) {
        auto controller = std::make_shared<EventRatingWindowController>(
            EventRatingWindowController::Services{windows_, popups_, events_, rating_, rewards_, resources_,
                                                  resources_},
            MakeReads());
        auto shown = controller->Show(crowns);
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a reference.
        EXPECT_TRUE(shown.IsCompleted());
        FinishAnimations();
        // Taken while the controller is still held, since the controller is released next.
        EventRatingWindowProvider* window = controller->Window();
        // The caller lets go of the controller once the window is open; the window keeps what it needs.
        controller.reset();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Tells whether a part is really visible: an inactive parent hides it too, and a path that
    // matches nothing reads as hidden.
    static bool Shown(const EventRatingWindowProvider& window, const char* path) {
        const platform::engine::GameObject* part = window.Owner().FindChild(path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string TextOf(const EventRatingWindowProvider& window, const char* path) {
        const platform::engine::GameObject* part = window.Owner().FindChild(path);
        const auto* text = part != nullptr ? part->GetComponent<tobrins::common::UILocale>() : nullptr;
        return text != nullptr ? text->LocalizedValue() : "<none>";
    }
    // Fails the test if the part is missing or the button does not take the press. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    static void Press(EventRatingWindowProvider& window, const char* path) {
        platform::engine::GameObject* part = window.Owner().FindChild(path);
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->GetComponent<platform::ui::Button>()->Press()) << path;
    }

    // In seconds, on the same scale as the event's start at 2000, so by default the event starts
    // 1000 seconds from now.
    std::int64_t now_ = 1000;
    // Empty means that the calendar does not know the event.
    std::optional<tobrins::events::EventInfo> eventInfo_ =
        tobrins::events::EventInfo{"Event5", tobrins::common::EventType::Desert, 7, 2000, 9000};
    // What the rating client answers, kept apart from the scene's rating in rating_, because a
    // claim looks at both and they can differ.
    RatingState clientState_ = RatingState::Ok;
    bool reportAnswer_ = true;
    bool reportThrows_ = false;
    bool reportEndsTheRating_ = false;
    // Null means the report is answered at once with reportAnswer_.
    std::shared_ptr<platform::task::TaskCompletionSource<bool>> pendingReport_;
    bool crownsPaid_ = true;
    RatingWindowTestCalls calls_;
    std::vector<EventRatingLeaderData> leaders_;
    // False stands for the time before the difficulty is chosen, when the window shows neither
    // brackets nor key rows, even if leaders_ and the key rewards are filled.
    bool tablesKnown_ = true;
    std::vector<std::string> chestInfos_;

    // Must stay above windows_, whose initializer takes it; the popup factory below stands above
    // popups_ for the same reason.
    WindowControllerFactory windowFactory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    tobrins::events::EventsService events_;
    RatingWindowTestRating rating_;
    RatingWindowTestRewards rewards_;
    RatingWindowTestResources resources_;
};

// The bottom bar in every event state and rating state that changes it, in the main game and in
// the event: which buttons and notices show, and what the notice and the tooltip say.
TEST_F(EventRatingWindowTest, TheBottomBarFollowsTheEventAndTheRating) {
    // Inputs come first: state, rating, keys and whether the player is inside the event. After
    // them come the five expected visibilities, in the order they are checked below, and the two
    // texts.
    struct Case {
        std::string name;
        EventState state;
        RatingState rating;
        bool hasKeys;
        bool inEvent;
        bool start, notActive, refresh, claim, tooltip;
        std::string description;
        std::string tooltipText;
    };
    // Outside the event each row shows either the start button or the notice; inside it shows
    // neither. Refresh goes with ServerError or NoInternet, but gives way to the claim button: a
    // claim with a server error shows refresh without keys and claim with keys. Inside the event
    // the tooltip is visible only when neither of those two buttons is. The tooltip says "Rated"
    // only for an Ok rating.
    const std::vector<Case> cases{
        {"ready", EventState::ReadyToPlay, RatingState::Ok, false, false, true, false, false, false, false,
         "", "Rated"},
        {"ready, not ready rating", EventState::ReadyToPlay, RatingState::NotReady, false, false, true, false,
         false, false, false, "", "Unrated"},
        {"ready, no internet", EventState::ReadyToPlay, RatingState::NoInternet, true, false, true, false,
         true, false, false, "", "Unrated"},
        {"claim", EventState::ClaimRewards, RatingState::Ok, true, false, false, true, false, true, false, "",
         "Rated"},
        {"claim, server error, no keys", EventState::ClaimRewards, RatingState::ServerError, false, false,
         false, true, true, false, false, "", "Unrated"},
        {"claim, server error, keys", EventState::ClaimRewards, RatingState::ServerError, true, false, false,
         true, false, true, false, "", "Unrated"},
        {"low level", EventState::EventActiveButPlayerLevelIsLow, RatingState::NotActive, false, false, false,
         true, false, false, false, "Opens at level 7", "Unrated"},
        {"coming soon", EventState::ComingSoon, RatingState::NotActive, true, false, false, true, false,
         false, false, "Coming soon", "Unrated"},
        {"no events, no internet", EventState::NoAvailableEvents, RatingState::NoInternet, false, false,
         false, true, true, false, false, "", "Unrated"},
        {"in the event", EventState::ReadyToPlay, RatingState::Ok, true, true, false, false, false, false,
         true, "", "Rated"},
        {"in the event, not ready", EventState::ComingSoon, RatingState::NotReady, false, true, false, false,
         false, false, true, "Coming soon", "Unrated"},
        {"in the event, server error", EventState::ClaimRewards, RatingState::ServerError, false, true, false,
         false, true, false, false, "", "Unrated"},
        {"in the event, claim with keys", EventState::ClaimRewards, RatingState::NoInternet, true, true,
         false, false, false, true, false, "", "Unrated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tobrins::events::EventsService::SetCurrentEventId(c.inEvent ? "Event5" : "Main");
        events_.SetEventState(c.state);
        rating_.SetRating({c.rating, 4});
        // Only zero or more than zero matters here; 3 is simply some keys.
        resources_.keys.ReadWrite().SetValue(BigInteger(c.hasKeys ? 3 : 0));
        EventRatingWindowProvider& window = Open(true);
        EXPECT_EQ(Shown(window, "Bottom/StartEventButton"), c.start);
        EXPECT_EQ(Shown(window, "Bottom/NotActive"), c.notActive);
        EXPECT_EQ(Shown(window, "Bottom/RefreshButton"), c.refresh);
        EXPECT_EQ(Shown(window, "Bottom/ClaimRewardsButton"), c.claim);
        EXPECT_EQ(Shown(window, "Bottom/Tooltip"), c.tooltip);
        // The texts are compared in every case, visible or not, so a text left from another state
        // would be noticed.
        EXPECT_EQ(TextOf(window, "Bottom/NotActive/Description"), c.description);
        EXPECT_EQ(TextOf(window, "Bottom/Tooltip/Text"), c.tooltipText);
        // Each case opens its own window. The old one is closed before the next case changes the
        // state, so that it does not react to that change.
        window.Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
    }
}

// Opening draws the window once; a changed event state, rating or key total draws it again on the
// tab the player chose.
TEST_F(EventRatingWindowTest, TheWindowIsDrawnAgainOnTheOpenTab) {
    EventRatingWindowProvider& window = Open(false);
    EXPECT_EQ(rewards_.builds, 1);
    EXPECT_FALSE(window.IsCrownTabOpen());
    EXPECT_TRUE(Shown(window, "KeysSection"));
    EXPECT_TRUE(window.KeysTab()->IsActive());
    EXPECT_FALSE(window.CrownsTab()->IsActive());
    EXPECT_EQ(TextOf(window, "Tooltip"), "Keys tip");

    Press(window, "CrownsTab/Button");
    EXPECT_TRUE(window.IsCrownTabOpen());
    EXPECT_FALSE(Shown(window, "KeysSection"));
    EXPECT_EQ(TextOf(window, "Tooltip"), "Crowns tip");

    // Remembered after the tab switch, so that only the three changes below are counted.
    const int builds = rewards_.builds;
    events_.SetEventState(EventState::ClaimRewards);
    rating_.SetRating({RatingState::ServerError, 4});
    // Changes the total without asking for a redraw, and the window must still draw itself again
    // for it.
    resources_.keys.ReadWrite().IncrementWithoutRedraw(BigInteger(2));
    RunFrames(2);
    // One render for each change: event state, rating and key total. Merging them into one render,
    // or missing one, would break the count.
    EXPECT_EQ(rewards_.builds, builds + 3);
    EXPECT_TRUE(window.IsCrownTabOpen());
    // The claim button shows despite the server error because the player now holds keys.
    EXPECT_TRUE(Shown(window, "Bottom/ClaimRewardsButton"));

    // Closed, it follows nothing any more.
    window.Close(WindowCloseReason::CloseButtonClick);
    FinishAnimations();
    const int closedBuilds = rewards_.builds;
    events_.SetEventState(EventState::ReadyToPlay);
    EXPECT_EQ(rewards_.builds, closedBuilds);
}

// The claim, by what the event record, the rating client, the finish report and the payout answer.
// A report that fails or throws pays nothing and is queued to be sent again.
TEST_F(EventRatingWindowTest, TheClaimPaysOnlyAfterTheServerWasTold) {
    // The client's rating decides whether the finish is reported at all, the scene's rating
    // whether a reported claim is paid. The four numbers are the expected call counts, and closed
    // says whether the claim shut the window.
    struct Case {
        std::string name;
        bool useRealRating;
        RatingState client;
        RatingState scene;
        bool reportAnswer;
        bool reportThrows;
        bool crownsPaid;
        int reports, resends, gives, claimed;
        bool closed;
        // The report's answer ends the server's event, and the scene's rating turns not active.
        bool reportEndsTheRating = false;
    };
    // Two rows end with the scene's rating at NotActive after a successful report. If it was so
    // before the report, nothing is paid; if the report itself changed it from Ok, the claim is
    // paid and the window closes. The controller therefore has to judge the rating as it stood
    // before the report. In the last row no report is made, so neither its refusal nor the
    // NotReady rating holds up the payout.
    const std::vector<Case> cases{
        {"reported and paid", true, RatingState::Ok, RatingState::Ok, true, false, true, 1, 0, 1, 1, true},
        {"report refused", true, RatingState::Ok, RatingState::Ok, false, false, true, 1, 1, 0, 0, false},
        {"report threw", true, RatingState::Ok, RatingState::Ok, true, true, true, 1, 1, 0, 0, false},
        {"server error pays the keys only", true, RatingState::ServerError, RatingState::ServerError, true,
         false, false, 0, 0, 1, 0, false},
        {"no internet pays nothing", true, RatingState::NoInternet, RatingState::NoInternet, true, false,
         true, 0, 0, 0, 0, false},
        {"reported, but the scene has no internet", true, RatingState::Ok, RatingState::NoInternet, true,
         false, true, 1, 0, 0, 0, false},
        {"reported, rating not active", true, RatingState::Ok, RatingState::NotActive, true, false, true, 1,
         0, 0, 0, false},
        {"reported, the answer ends the rating", true, RatingState::Ok, RatingState::Ok, true, false, true, 1,
         0, 1, 1, true, true},
        {"without the server's rating", false, RatingState::Ok, RatingState::NotReady, false, false, true, 0,
         0, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so counters and log start from nothing each time; otherwise
        // the exact counts would add up from row to row.
        calls_ = {};
        log_.Clear();
        events_.SetEventState(EventState::ClaimRewards);
        events_.EventData().UseRealRating = c.useRealRating;
        clientState_ = c.client;
        rating_.SetRating({c.scene, 4});
        resources_.keys.ReadWrite().SetValue(BigInteger(3));
        reportAnswer_ = c.reportAnswer;
        reportThrows_ = c.reportThrows;
        crownsPaid_ = c.crownsPaid;
        reportEndsTheRating_ = c.reportEndsTheRating;
        EventRatingWindowProvider& window = Open(true);
        Press(window, "Bottom/ClaimRewardsButton");
        // Gives the claim frames to carry on after the report and the payout have answered.
        RunFrames(2);
        EXPECT_EQ(calls_.reports, c.reports);
        EXPECT_EQ(calls_.resends, c.resends);
        EXPECT_EQ(calls_.gives, c.gives);
        EXPECT_EQ(calls_.claimed, c.claimed);
        // The cover goes up once for each report and comes down again, also when the report is
        // refused or throws. Without a report it never appears.
        EXPECT_EQ(calls_.blackoutRegistered, c.reports);
        EXPECT_EQ(calls_.blackoutUnregistered, c.reports);
        EXPECT_EQ(window.IsClosed(), c.closed);
        // The error line must appear exactly when a resend was queued, and not in the other cases.
        EXPECT_EQ(log_.Contains("queued to be sent again", platform::log::LogLevel::Error), c.resends > 0);
        // A completed claim has already closed the window itself.
        if (!window.IsClosed()) {
            window.Close(WindowCloseReason::CloseButtonClick);
        }
        FinishAnimations();
    }
}

// The cover stays over the interface while the report waits for the server, and the player can
// claim again after a refusal.
TEST_F(EventRatingWindowTest, TheBlackoutCoversTheWaitAndARefusedClaimCanBeRepeated) {
    events_.SetEventState(EventState::ClaimRewards);
    // Has to be set before the press, because the report callback looks at it when it is called.
    pendingReport_ = std::make_shared<platform::task::TaskCompletionSource<bool>>();
    EventRatingWindowProvider& window = Open(true);
    Press(window, "Bottom/ClaimRewardsButton");
    // The frames pass with no answer given, so the cover must still be up and nothing may be paid
    // yet.
    RunFrames(3);
    EXPECT_EQ(calls_.blackoutRegistered, 1);
    EXPECT_EQ(calls_.blackoutUnregistered, 0);
    // False is a refusal: the cover comes down, the report is queued again and the rewards are
    // held back.
    pendingReport_->TrySetResult(false);
    RunFrames(2);
    EXPECT_EQ(calls_.blackoutUnregistered, 1);
    EXPECT_EQ(calls_.gives, 0);
    EXPECT_EQ(calls_.resends, 1);

    // With no source set, the second report is answered at once with reportAnswer_, which is still
    // true.
    pendingReport_.reset();
    Press(window, "Bottom/ClaimRewardsButton");
    RunFrames(2);
    // The counters run on from the first attempt: two reports in all, but only one payout.
    EXPECT_EQ(calls_.reports, 2);
    EXPECT_EQ(calls_.gives, 1);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(calls_.claimed, 1);
}

// The start button enters the event only while it is ready; the refresh asks the server again.
TEST_F(EventRatingWindowTest, StartAndRefreshButtons) {
    // A ready event without internet shows start and refresh at the same time, so one window
    // serves both presses.
    rating_.SetRating({RatingState::NoInternet, 0});
    EventRatingWindowProvider& window = Open(true);
    Press(window, "Bottom/StartEventButton");
    EXPECT_EQ(calls_.runs, 1);
    Press(window, "Bottom/RefreshButton");
    EXPECT_EQ(calls_.refreshes, 1);
    // A press that reaches the window after the state changed enters nothing.
    events_.SetEventState(EventState::ComingSoon);
    platform::engine::GameObject* start = window.Owner().FindChild("Bottom/StartEventButton");
    // The bar hides the start button once the event is only coming soon. Showing it by hand lets
    // the press reach the handler, which must check the state for itself.
    start->SetActive(true);
    start->GetComponent<platform::ui::Button>()->Press();
    EXPECT_EQ(calls_.runs, 1);
}

// Before the event starts both the remaining-time label and the start countdown count down to its
// start; once ready the label counts to its end; an event the calendar does not know leaves both.
TEST_F(EventRatingWindowTest, TheCountdownsFollowTheEventState) {
    events_.SetEventState(EventState::ComingSoon);
    EventRatingWindowProvider& window = Open(false);
    RunFrames(2);
    EXPECT_TRUE(window.RemainingTimeView()->IsCounting());
    EXPECT_TRUE(window.IsStartTimerRunning());
    // From 1000 to the start at 2000 there are 1000 seconds, which is 16 minutes and 40 seconds,
    // hence the 16.
    EXPECT_NE(TextOf(window, "StartCountdown").find("16"), std::string::npos)
        << TextOf(window, "StartCountdown");

    // A render before the start counts on in the same text.
    now_ = 1060;
    // The changed key total makes the window draw again while the countdown runs. At 1060 there
    // are 940 seconds left, 15 minutes and 40 seconds, so the text must have moved on to 15.
    resources_.keys.ReadWrite().IncrementWithoutRedraw(BigInteger(1));
    RunFrames(2);
    EXPECT_TRUE(window.IsStartTimerRunning());
    EXPECT_NE(TextOf(window, "StartCountdown").find("15"), std::string::npos)
        << TextOf(window, "StartCountdown");

    // Exactly at the start nothing is left to count, so the timer stops by itself while the state
    // is still ComingSoon.
    now_ = 2000;
    RunFrames(2);
    EXPECT_FALSE(window.IsStartTimerRunning());

    events_.SetEventState(EventState::ReadyToPlay);
    RunFrames(2);
    EXPECT_TRUE(window.RemainingTimeView()->IsCounting());
    EXPECT_FALSE(window.IsStartTimerRunning());
    window.Close(WindowCloseReason::CloseButtonClick);
    FinishAnimations();

    // Done after the first window is closed, so only the next one meets an event without dates.
    eventInfo_.reset();
    events_.SetEventState(EventState::ComingSoon);
    EventRatingWindowProvider& unknown = Open(false);
    RunFrames(2);
    EXPECT_FALSE(unknown.RemainingTimeView()->IsCounting());
    EXPECT_FALSE(unknown.IsStartTimerRunning());
}

// The sections are filled from the render's data, and a chest's info button, in a crown bracket
// or on the key ladder, asks for that chest's contents; without the reward tables both stay empty.
TEST_F(EventRatingWindowTest, TheSectionsShowTheDataAndTheirChestsOpenTheirContents) {
    // Two brackets are prepared, and only the first holds a chest. Its id must come back when its
    // info button is pressed.
    tobrins::config::ChestConfig gold;
    gold.Id = "gold_chest";
    EventRatingLeaderData first;
    first.Placement = 1;
    first.Rewards.push_back({tobrins::config::EventRewardType::Chest, "gold", std::nullopt, gold});
    EventRatingLeaderData rest;
    rest.Placement = 10;
    rest.Rewards.push_back({tobrins::config::EventRewardType::Gem, "50", std::nullopt, std::nullopt});
    // Filled before Open, because the first render already takes the brackets from here.
    leaders_ = {first, rest};
    tobrins::config::ChestConfig wooden;
    wooden.Id = "wooden_chest";
    tobrins::events::EventRewardsForKeyData keyChest;
    keyChest.Type = tobrins::config::EventRewardType::Chest;
    keyChest.ChestConfig = wooden;
    keyChest.KeyCount = 5;
    keyChest.Level = 1;
    // Has no chest, so the ladder has two rows while only the first can lead to chest contents.
    tobrins::events::EventRewardsForKeyData keyGems;
    keyGems.KeyCount = 10;
    keyGems.Level = 1;
    rewards_.rewards = {keyChest, keyGems};

    EventRatingWindowProvider& window = Open(true);
    ASSERT_EQ(window.CrownSection()->RatingPlacements().size(), 2U);
    // Shows the button before pressing it, so the check covers the link from the button to the
    // chest and not the button's visibility.
    auto pressInfo = [](platform::engine::GameObject& owner) {
        platform::engine::GameObject* button = owner.FindChild("InfoButton");
        ASSERT_NE(button, nullptr);
        button->SetActive(true);
        ASSERT_TRUE(button->GetComponent<platform::ui::Button>()->Press());
    };
    EventRatingPlacement* top = window.CrownSection()->RatingPlacements()[0].Get();
    ASSERT_NE(top, nullptr);
    pressInfo(top->Rewards().at(0).Get()->Owner());

    window.OnKeyTabClicked();
    RunFrames(2);
    ASSERT_EQ(window.KeysSection()->GetRewardElements().size(), 2U);
    pressInfo(window.KeysSection()->GetRewardElements()[0].Get()->Owner());
    // The order is that of the presses: the crown bracket's chest first, then the key ladder's.
    EXPECT_EQ(chestInfos_, (std::vector<std::string>{"gold_chest", "wooden_chest"}));

    // Before the event's difficulty is chosen no table applies: no brackets, no key rows.
    tablesKnown_ = false;
    const int builds = rewards_.builds;
    // Setting tablesKnown_ alone draws nothing; the changed rating brings the new render.
    rating_.SetRating({RatingState::NotReady, 9});
    RunFrames(2);
    // The key rewards are not even asked for. Both sources still hold their data, so the empty
    // sections below come from the unknown tables alone.
    EXPECT_EQ(rewards_.builds, builds);
    EXPECT_TRUE(window.CrownSection()->RatingPlacements().empty());
    EXPECT_TRUE(window.KeysSection()->GetRewardElements().empty());
}

// The parts are joined with dashes. Without a rotation the last part is "v0", and with one it is
// the rotation's own text.
TEST(EventRatingDivisionNumberTest, JoinsVersionTypeComplexityCoolnessAndRotation) {
    struct Case {
        tobrins::common::EventType type;
        std::string complexity;
        std::int32_t coolness;
        std::optional<std::string> rotation;
        std::string expected;
    };
    // An empty complexity keeps its place, so the second row has two dashes in a row: V, CAN,
    // nothing, 0, r7 gives "V-CAN--0-r7".
    const std::vector<Case> cases{
        {tobrins::common::EventType::Desert, "3", 2, std::nullopt, "V-DES-3-2-v0"},
        {tobrins::common::EventType::Candy, "", 0, std::string("r7"), "V-CAN--0-r7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventRatingWindowController::ComposeDivisionNumber("V", c.type, c.complexity, c.coolness,
                                                                     c.rotation),
                  c.expected);
    }
}

}  // namespace
}  // namespace tobrins::ui::window::events

namespace tobrins::ui::window::events {
namespace {

// Treats a formula as a plain number, so "100" yields 100; the word "bad" stands for a formula
// that cannot be parsed.
class LeadersTestFormulas final : public balance::IEventCrownRewardFormulaInfo {
public:
    AmountFunction ParseAmountFormula(const std::string& formula) const override {
        if (formula == "bad") {
            throw std::invalid_argument("not a formula");
        }
        // The text is copied into the function, since the amount is parsed only when the function
        // is called and the argument may be gone by then.
        return [formula] { return platform::numeric::BigInteger::Parse(formula); };
    }
};

// Knows every sprite name except the icon for placement 50, so one bracket can be seen with its
// icon and one without.
class LeadersTestSprites final : public tobrins::common::ISpriteProvider {
public:
    bool HasSprite(std::string_view name) const override { return name != "EventPlacement_Small_50"; }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        platform::assets::Sprite sprite;
        // The key repeats the requested name, which lets the test see which sprite was looked up.
        sprite.key = std::string(name);
        return sprite;
    }
};

// Builds one reward line; the id is needed only for lines that name a chest.
tobrins::config::EventRewardConfig LeadersLine(tobrins::config::EventRewardType type, std::string amount,
                                               std::string id = {}) {
    tobrins::config::EventRewardConfig line;
    line.Type = type;
    line.Amount = std::move(amount);
    line.Id = std::move(id);
    return line;
}

// Every kind of crown reward line as its bracket shows it, with and without the magic level's
// bonus; lines the window cannot show are left out with a log line, the rest of the bracket stays.
class EventRatingLeadersTest : public tobrins::common::testsupport::LocaleTest {};

TEST_F(EventRatingLeadersTest, BracketsShowEachLineWithItsBonus) {
    using tobrins::config::EventRewardType;
    // Has to exist before Build, which writes the log lines checked at the end.
    platform::log::ScopedLogCapture log;
    // The time units are needed for the label of the reward that is a duration.
    InitTable(
        "key;en\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\n"
        "SimpleSeconds;s\n",
        "en");
    tobrins::events::EventRewardConfigsProvider::CrownRewards table;
    // The key is the bracket's placement. Of these three lines the compass is a kind the window
    // does not show, so two remain.
    table.insert_or_assign(1, std::vector{LeadersLine(EventRewardType::Gem, "100"),
                                          LeadersLine(EventRewardType::Chest, "1", "gold_chest"),
                                          LeadersLine(EventRewardType::Compass, "3")});
    // The first two lines must drop out, one for its formula and one for a chest that the lookup
    // does not know. The other two must survive them.
    table.insert_or_assign(50, std::vector{LeadersLine(EventRewardType::Elixir, "bad"),
                                           LeadersLine(EventRewardType::Chest, "1", "lost_chest"),
                                           LeadersLine(EventRewardType::TemporaryNoAds, "7200"),
                                           LeadersLine(EventRewardType::RandomCard, "3")});
    LeadersTestFormulas formulas;
    LeadersTestSprites sprites;
    // Captured by reference below, so changing it later affects the next Build.
    float bonus = 0.25f;
    EventRatingLeaders leaders({[&table] { return table; }, formulas, sprites,
                                [](const std::string& id) -> std::optional<tobrins::config::ChestConfig> {
                                    if (id != "gold_chest") {
                                        return std::nullopt;
                                    }
                                    tobrins::config::ChestConfig chest;
                                    chest.Id = id;
                                    return chest;
                                },
                                [&bonus] { return bonus; }});

    const std::vector<EventRatingLeaderData> brackets = leaders.Build();
    ASSERT_EQ(brackets.size(), 2U);
    EXPECT_EQ(brackets[0].Placement, 1);
    ASSERT_TRUE(brackets[0].PlacementIcon.has_value());
    // The icon's name ends in the placement number. For 50 the sprite is missing, and the bracket
    // stays without an icon.
    EXPECT_EQ(brackets[0].PlacementIcon->key, "EventPlacement_Small_1");
    EXPECT_FALSE(brackets[1].PlacementIcon.has_value());

    ASSERT_EQ(brackets[0].Rewards.size(), 2U);
    // A quarter of 100 is 25, added as a smaller coloured second line.
    EXPECT_EQ(brackets[0].Rewards[0].Label, "100<br><size=75%><color=#fdff6b>+25");
    EXPECT_EQ(brackets[0].Rewards[0].Sprite->key, "game.header-panel.icon.gem");
    EXPECT_EQ(brackets[0].Rewards[1].Type, EventRewardType::Chest);
    ASSERT_TRUE(brackets[0].Rewards[1].ChestConfig.has_value());
    EXPECT_EQ(brackets[0].Rewards[1].ChestConfig->Id, "gold_chest");
    // A chest carries its configuration and no sprite of its own.
    EXPECT_FALSE(brackets[0].Rewards[1].Sprite.has_value());

    ASSERT_EQ(brackets[1].Rewards.size(), 2U);
    EXPECT_EQ(brackets[1].Rewards[0].Type, EventRewardType::TemporaryNoAds);
    // A duration is shown as time in words and gets no bonus line, although the bonus is set.
    EXPECT_EQ(brackets[1].Rewards[0].Label, tobrins::common::UILocale::GetAliquotTimeWithWords(7200, 1));
    // A quarter of 3 is 0.75, and the label shows +1, so the fraction is not cut off to 0.
    EXPECT_EQ(brackets[1].Rewards[1].Label, "3<br><size=75%><color=#fdff6b>+1");
    EXPECT_EQ(brackets[1].Rewards[1].Sprite->key, "random_cards");

    // Each line that was left out has its own error, naming the kind, the chest id or the formula.
    EXPECT_TRUE(log.Contains("Unsupported event reward Compass", platform::log::LogLevel::Error));
    EXPECT_TRUE(log.Contains("lost_chest", platform::log::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"bad\"", platform::log::LogLevel::Error));

    // Without a bonus the plain amount.
    bonus = 0.0f;
    // Built again from the same table: with a bonus of zero the second line is gone entirely and
    // does not read +0.
    EXPECT_EQ(leaders.Build()[0].Rewards[0].Label, "100");
}

}  // namespace
}  // namespace tobrins::ui::window::events
