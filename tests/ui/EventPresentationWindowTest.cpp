/*
 * Exercises EventPresentationWindowController through the window and popup controllers, with the
 * services it asks for supplied as lambdas over fixture fields. A test sets those fields, calls
 * Open() to show the window and finish its animations, then reads the view's getters or presses
 * its buttons. Results come back through recorders in the fixture: requested key rows, rating
 * window openings and event starts. The lambdas read the fields when they are called, so a field
 * is set before Open(); the event state is a reactive property and may also change under an open
 * window. Loops that open one window per case call CloseAll() before the next.
 */
#include "ui/window/events/EventPresentationWindowController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/EventGlobalConfig.h"
#include "events/EventInfo.h"
#include "events/EventsTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/jettonsshop/EventJettonsHelpPopupController.h"
#include "ui/popup/promotions/EventJettonsHelpPopupController.h"
#include "ui/popup/promotions/EventJettonsHelpPopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "ui/window/events/KeyRewardElement.h"

namespace tobrins::ui::window::events {
namespace {

using tobrins::events::EventState;
using Thresholds = EventPresentationWindowController::KeyThresholds;

// Takes the place of the rating window's controller. Show opens nothing; it appends its flag to a
// vector owned by the fixture, so a test can tell both that the hand-over happened and which
// section was asked for. The vector has to outlive this object, since it is held by reference.
class PresentationTestRating final : public IEventRatingWindowController {
public:
    explicit PresentationTestRating(std::vector<bool>& opened) : opened_(opened) {}
    platform::task::Task<> Show(bool openCrownSection) override {
        opened_.push_back(openCrownSection);
        return {};
    }

private:
    std::vector<bool>& opened_;
};

class EventPresentationWindowTest : public testsupport::UiFrameworkTest {
public:
    // Start of the test clock in seconds. The event's dates are offsets from it, so a countdown to
    // the start begins at 600 seconds.
    static constexpr std::int64_t kNow = 2'000'000;

    // Runs after the members below are built, so the lambdas that capture this already find every
    // field initialised. The templates and the rating controller are registered before any test
    // opens a window.
    EventPresentationWindowTest() {
        // SimpleText and EventJettonsFormat pass their argument through unchanged. The level text
        // combines with AvailabilityLevel 15 below to give "Opens at level 15".
        InitTable(
            "key;en\nSimpleText;{0}\nEventIntroWindow_FakeBtnText;Starts soon\n"
            "BottomPanel_EventButton_LowLevelText;Opens at level {0}\nEventJettonsFormat;{0}\n",
            "en");
        startup::WindowViewTemplates::Register(templates_);
        Table<EventPresentationWindow>();
        // The factory makes a new object per call, but they all write to the same ratingOpened, so
        // the record does not depend on how long a controller lives.
        windowFactory.Register<IEventRatingWindowController>(
            [this] { return std::make_shared<PresentationTestRating>(ratingOpened); });
        windows.Initialize();
        // The source is set through a static function and captures this fixture, so the destructor
        // has to clear it before the fixture goes away. Tests move time by assigning now.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now; });

        tobrins::events::EventInfo desert;
        desert.Id = "Event3";
        desert.ResourceId = tobrins::common::EventType::Desert;
        desert.AvailabilityLevel = 15;
        // The dates feed the countdowns and do not decide the state: tests set the state property
        // themselves, so ReadyToPlay can be combined with a start that is still ahead.
        desert.StartDate = kNow + 600;
        desert.EndDate = kNow + 7 * 86400;
        calendar.events.push_back(desert);
        auto background = std::make_shared<platform::assets::Sprite>();
        background->key = "desert_back";
        global.EventBackgroundImage =
            platform::assets::AssetDependency<platform::assets::Sprite>("desert_back", std::move(background));
        // Thresholds by level, ascending within a level. Level 3 has four of them, so a preview of
        // three is filled from that level alone.
        keyTable = {{1, {10, 20}}, {2, {30, 40, 50}}, {3, {60, 70, 80, 90}}};
    }
    // Both controllers are disposed while the fields their services read are still alive. The
    // clock source goes last, so it is still valid during the disposal.
    ~EventPresentationWindowTest() override {
        popups.Dispose();
        windows.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Builds a fresh controller over the fixture's fields. The initialisers are positional, so
    // their order has to follow the members of Services.
    std::shared_ptr<EventPresentationWindowController> Controller() {
        EventPresentationWindowController::Services services{
            windows,
            popups,
            calendar,
            state,
            [this] { return availableEventId; },
            [this]() -> const config::EventGlobalConfig* { return withGlobal ? &global : nullptr; },
            [this] { return jettonsLocked; },
            [this] { return jettons; },
            [this] { return keyTable; },
            [this](Thresholds picked) -> platform::task::Task<EventPresentationWindowController::KeyRows> {
                // Recorded on every call, so the size of asked is the number of requests and not
                // just the latest pick.
                asked.push_back(picked);
                EventPresentationWindowController::KeyRows rows;
                // Rows come back in the order of the pick: {3, {90, 80, 70}} gives rows with 90,
                // 80 and 70 keys. The window shows them lowest first, so that reversal is left to
                // the code under test.
                for (const auto& [level, numbers] : picked) {
                    for (std::int32_t number : numbers) {
                        tobrins::events::EventRewardsForKeyData row;
                        row.Level = level;
                        row.KeyCount = number;
                        rows.push_back(row);
                    }
                }
                co_return rows;
            },
            [this] { ++eventRuns; }};
        return std::make_shared<EventPresentationWindowController>(std::move(services));
    }

    // Returns a pointer the caller does not own, or null when no such window is open, which is why
    // tests assert on it first. The controller's shared pointer made here is a temporary, so
    // something else has to keep the controller alive while the window is up.
    EventPresentationWindow* Open() {
        // The task is not awaited; FinishAnimations() carries the opening through, so the lookup
        // has to come after it.
        Controller()->Show(false, 0, WindowSource::HudBottom).Forget();
        FinishAnimations();
        EventPresentationWindow* window = nullptr;
        windows.TryGetOpenedWindowOfType<EventPresentationWindow>(window);
        return window;
    }
    // Ends the current window so that the next Open() cannot find an older one by type. Pointers
    // taken from Open() must not be used after this.
    void CloseAll() {
        windows.ClearAll().Forget();
        FinishAnimations();
    }

    // Null counts as inactive. The whole hierarchy is considered, so an object under a hidden
    // parent is inactive even if its own flag is on.
    static bool IsActive(const platform::engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A missing text reads as an empty string, the same as a text that is empty.
    static std::string InactiveText(const EventPresentationWindow& window) {
        return window.InactiveButtonText() != nullptr ? window.InactiveButtonText()->GetText()
                                                      : std::string();
    }
    // An element without a row gives -1, so a missing row shows up as a readable mismatch and no
    // empty optional is dereferenced.
    static std::vector<std::int32_t> ShownKeyCounts(const EventPresentationWindow& window) {
        std::vector<std::int32_t> counts;
        for (KeyRewardElement* element : window.Items()) {
            counts.push_back(element->Row() ? element->Row()->KeyCount : -1);
        }
        return counts;
    }

    // Declared before windows, which receives it: members are built in declaration order and
    // destroyed in reverse. The same holds for popupFactory and popups.
    WindowControllerFactory windowFactory;
    WindowController windows{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                             windowFactory};
    popup::PopupControllerFactory popupFactory;
    popup::PopupController popups{roots_, blocker_,
                                  [this](std::string_view type) { return TemplateOf(type); }, popupFactory};
    // Its event list is open to the tests, which clear it or read its dates.
    tobrins::events::test_support::FakeCalendar calendar;
    platform::reactive::ReactiveProperty<EventState> state{EventState::ReadyToPlay};
    config::EventGlobalConfig global;
    std::map<std::int32_t, std::vector<std::int32_t>> keyTable;
    std::string availableEventId = "Event3";
    std::int64_t now = kNow;
    bool withGlobal = true;
    bool jettonsLocked = false;
    platform::numeric::BigInteger jettons{0};
    // One entry for each time the controller requested key rows.
    std::vector<Thresholds> asked;
    // One flag per opening of the rating window: true from ClaimRewards, false from the more
    // button.
    std::vector<bool> ratingOpened;
    int eventRuns = 0;
};

// Walks a table of states and opens a new window for each. ComingSoon is the case where both
// countdowns run; with no available event neither runs and the more button is hidden as well.
TEST_F(EventPresentationWindowTest, EachStateDrawsItsButtonTextAndCountdowns) {
    struct Case {
        const char* name;
        EventState state;
        bool emptyCalendar;
        bool play;
        std::string inactiveText;
        std::string description;
        bool remainingCounting;
        bool startTimer;
        bool more;
    };
    const std::vector<Case> cases{
        {"ready to play", EventState::ReadyToPlay, false, true, "", "event_tooltip_Desert", true, false,
         true},
        {"coming soon", EventState::ComingSoon, false, false, "Starts soon", "event_tooltip_Desert", true,
         true, true},
        {"level too low", EventState::EventActiveButPlayerLevelIsLow, false, false, "Opens at level 15",
         "event_tooltip_Desert", true, false, true},
        {"no available events", EventState::NoAvailableEvents, false, false, "Starts soon",
         "event_tooltip_Desert", false, false, false},
        {"an empty calendar", EventState::NoAvailableEvents, true, false, "Starts soon", "event_tooltip_None",
         false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A copy, not a reference, because the list may be cleared below and has to be put back
        // for the next case.
        const auto events = calendar.events;
        if (test.emptyCalendar) {
            calendar.events.clear();
        }
        state.SetValue(test.state);
        EventPresentationWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(IsActive(&window->PlayButton()->Owner()), test.play);
        EXPECT_EQ(IsActive(window->InactiveButton()), !test.play);
        EXPECT_EQ(InactiveText(*window), test.inactiveText);
        // Compares the localisation token rather than the shown text; the table has no entries for
        // these event tooltips.
        EXPECT_EQ(window->Description()->TokenValue(), test.description);
        EXPECT_EQ(window->RemainingTimeView()->IsCounting(), test.remainingCounting);
        EXPECT_EQ(window->IsStartTimerRunning(), test.startTimer);
        EXPECT_EQ(IsActive(&window->MoreButton()->Owner()), test.more);
        // The background is not checked when there is no available event.
        if (test.state != EventState::NoAvailableEvents) {
            EXPECT_EQ(window->Background()->SpriteKey(), "desert_back");
        }
        EXPECT_EQ(window->Controller() != nullptr, true);
        CloseAll();
        calendar.events = events;
    }
    // The empty calendar drew its state without an error line.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

TEST_F(EventPresentationWindowTest, TheStartCountdownShowsTheTimeLeftAFrameLate) {
    state.SetValue(EventState::ComingSoon);
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The start is 600 seconds ahead here. After the clock moves by 3, 597 are left, yet the next
    // frame is still expected to show the text for 600.
    const std::int64_t before = calendar.events[0].StartDate - now;
    now += 3;
    RunFrames(1);
    EXPECT_NE(window->StartCountdownText()->Owner().GetComponent<platform::ui::Text>()->GetText().find(
                  tobrins::common::UILocale::GetAliquotTimeWithWords(before, 2)),
              std::string::npos);
    // Nothing is left to count now. Because the countdown lags a frame, two frames are run before
    // the timer is expected to have stopped.
    now = calendar.events[0].StartDate;
    RunFrames(2);
    EXPECT_FALSE(window->IsStartTimerRunning());
}

TEST_F(EventPresentationWindowTest,
       AStateChangeWhileOpenDrawsAgainAndClaimRewardsHandsOverToTheRatingWindow) {
    state.SetValue(EventState::ComingSoon);
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(IsActive(&window->PlayButton()->Owner()));

    // No frame runs between this change and the checks, so the redraw has to happen inside
    // SetValue.
    state.SetValue(EventState::ReadyToPlay);
    EXPECT_TRUE(IsActive(&window->PlayButton()->Owner()));
    EXPECT_FALSE(IsActive(window->InactiveButton()));
    EXPECT_TRUE(window->RemainingTimeView()->IsCounting());

    // Claiming moves the player on: this window closes and the rating window is asked for its
    // crown section, hence the true flag. The animations have to finish before the window counts
    // as closed.
    state.SetValue(EventState::ClaimRewards);
    FinishAnimations();
    EXPECT_EQ(ratingOpened, std::vector<bool>{true});
    EXPECT_FALSE(windows.IsWindowOpenedOfType<EventPresentationWindow>());
}

TEST_F(EventPresentationWindowTest, PlayEntersOnlyAPlayableEventAndStopsFollowingTheState) {
    state.SetValue(EventState::ComingSoon);
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The button is hidden in that state; a press that gets through does nothing.
    window->PlayButton()->Owner().SetActive(true);
    // The return value is not checked; what matters is that the event was not entered.
    window->PlayButton()->Press();
    EXPECT_EQ(eventRuns, 0);

    state.SetValue(EventState::ReadyToPlay);
    ASSERT_TRUE(window->PlayButton()->Press());
    EXPECT_EQ(eventRuns, 1);
    // The mode switch runs: no state change draws the window any more.
    state.SetValue(EventState::ClaimRewards);
    // Gives a hand-over the time to happen, so that the empty record below means something.
    FinishAnimations();
    EXPECT_TRUE(ratingOpened.empty());
    EXPECT_TRUE(windows.IsWindowOpenedOfType<EventPresentationWindow>());
}

// The same rating window as after ClaimRewards, but with the flag false, which leaves the crown
// section closed.
TEST_F(EventPresentationWindowTest, MoreOpensTheRatingWindowOnTheKeys) {
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->MoreButton()->Press());
    FinishAnimations();
    EXPECT_EQ(ratingOpened, std::vector<bool>{false});
}

TEST_F(EventPresentationWindowTest, ThePreviewShowsTheTopThreeKeyThresholdsLowestFirst) {
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(asked.size(), 1u);
    // Level 3 holds 60, 70, 80 and 90. The three highest fill the preview, so 60 and the lower
    // levels are left out.
    EXPECT_EQ(asked[0], (Thresholds{{3, {90, 80, 70}}}));
    EXPECT_EQ(ShownKeyCounts(*window), (std::vector<std::int32_t>{70, 80, 90}));
    // The more button follows the rewards.
    const auto& children = window->MoreButton()->Owner().Parent()->Children();
    EXPECT_EQ(children.back(), &window->MoreButton()->Owner());

    // A redraw replaces the rows instead of adding to them.
    state.SetValue(EventState::EventActiveButPlayerLevelIsLow);
    // Three and not six: the second draw has to drop the first draw's elements.
    EXPECT_EQ(window->Items().size(), 3u);
}

TEST_F(EventPresentationWindowTest, PickTopThresholdsWalksDownLevelsAndThresholds) {
    struct Case {
        const char* name;
        std::map<std::int32_t, std::vector<std::int32_t>> levels;
        Thresholds picked;
    };
    // With a limit of three, "across levels" takes 2 and 1 from level 2, then fills the last place
    // with 2 from level 1. A table with fewer thresholds gives a shorter pick, and an empty one
    // gives an empty pick. The 9, 6, 3 case shows that the stored values are returned, not their
    // positions.
    const std::vector<Case> cases{
        {"three levels of 2, 3 and 4", {{1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4}}}, {{3, {4, 3, 2}}}},
        {"one level of 2", {{1, {1, 2}}}, {{1, {2, 1}}}},
        {"across levels", {{1, {1, 2}}, {2, {1, 2}}}, {{2, {2, 1}}, {1, {2}}}},
        {"thresholds not numbered from 1", {{1, {5, 10}}, {2, {3, 6, 9}}}, {{2, {9, 6, 3}}}},
        {"no key table", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(EventPresentationWindowController::PickTopThresholds(test.levels, 3), test.picked);
    }
}

TEST_F(EventPresentationWindowTest, TheJettonsRootFollowsTheMechanicAndTheCounterTheAmount) {
    struct Case {
        const char* name;
        bool locked;
        std::int64_t jettons;
        bool root;
        bool counter;
    };
    const std::vector<Case> cases{
        {"locked", true, 5, false, true},
        {"unlocked without jettons", false, 0, true, false},
        {"unlocked with jettons", false, 12, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        jettonsLocked = test.locked;
        jettons = platform::numeric::BigInteger(test.jettons);
        EventPresentationWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(IsActive(window->JettonsRoot()), test.root);
        // Uses the counter's own flag, not the hierarchy: in the locked case the root is hidden
        // while the counter, with 5 jettons, is still switched on beneath it.
        EXPECT_EQ(window->JettonsCounter() != nullptr && window->JettonsCounter()->ActiveSelf(),
                  test.counter);
        CloseAll();
    }
}

// The help button beside the jettons, pressed where the player sees it, opens the jettons' help
// popup through the factory; while the mechanic is locked the button is not there to press.
TEST_F(EventPresentationWindowTest, TheJettonsHelpButtonOpensTheHelpPopup) {
    testsupport::RegisterPopupView<popup::promotions::EventJettonsHelpPopupProvider>(templates_, table_);
    // The scene registers the promotions' help behind the jettons' interface the same way.
    struct HelpForWindows final : popup::jettonsshop::EventJettonsHelpPopupController {
        // Keeps a promotions controller as a member and forwards Show to it, so asking the factory
        // for the jettons shop interface opens the promotions popup.
        explicit HelpForWindows(popup::PopupController& popups) : help(popups) {}
        platform::task::Task<> Show() override { return help.Show(); }
        popup::promotions::EventJettonsHelpPopupController help;
    };
    popupFactory.Register<popup::jettonsshop::EventJettonsHelpPopupController>(
        [this] { return std::make_shared<HelpForWindows>(popups); });
    // Returns false without pressing when the button is absent or hidden. Otherwise it sends a
    // pointer press by screen position instead of calling Press(), so the click takes the route of
    // a player's input.
    const auto pressHelp = [](EventPresentationWindow& window) {
        platform::ui::Button* help = window.JettonsHelpButton();
        if (help == nullptr || !help->Owner().ActiveInHierarchy()) {
            return false;
        }
        const platform::ui::Rect area = platform::ui::RectTransform::Of(help->Owner()).ScreenRect();
        // The middle of the button: a rectangle at x 100 with width 40 gives 120. Down and up use
        // the same point, so the gesture is a click.
        const platform::ui::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        auto& events = platform::ui::EventSystem::Current();
        events.PointerDown(centre);
        events.PointerUp(centre);
        return true;
    };

    jettonsLocked = true;
    EventPresentationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(pressHelp(*window)) << "no help to press while the mechanic is locked";
    CloseAll();

    jettonsLocked = false;
    jettons = platform::numeric::BigInteger(7);
    window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pressHelp(*window));
    FinishAnimations();
    // The pointer's type selects the popup to look for.
    popup::promotions::EventJettonsHelpPopupProvider* help = nullptr;
    EXPECT_TRUE(popups.TryGetPopupOfType(help));
    EXPECT_NE(help, nullptr);
    // The popup is closed and its animations finished before the window beneath it is cleared.
    popups.CloseAllPopups();
    FinishAnimations();
    CloseAll();
}

TEST_F(EventPresentationWindowTest, AMissingEventOrGlobalConfigIsLoggedAndLeavesTheTemplate) {
    struct Case {
        const char* name;
        std::string eventId;
        bool withGlobal;
        const char* error;
    };
    // The expected strings must match the logged messages letter for letter, spelling included.
    const std::vector<Case> cases{
        {"unknown event", "Event8", true, "Event Config not fount: Event8"},
        {"no global config", "Event3", false, "EventGlobalConfig not found"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        availableEventId = test.eventId;
        withGlobal = test.withGlobal;
        // Without this, the error of the previous case would still be in the log.
        log_.Clear();
        EventPresentationWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(log_.Contains(test.error, platform::log::LogLevel::Error));
        // No key elements and the template's own SimpleText token show that drawing stopped before
        // it touched the view, although the window itself opened.
        EXPECT_TRUE(window->Items().empty());
        EXPECT_EQ(window->Description()->TokenValue(), "SimpleText");
        CloseAll();
    }
}

}  // namespace
}  // namespace tobrins::ui::window::events
