/*
 * Drives three event popups through a real popup controller, frame by frame, with a clock, a
 * calendar and an event id that the tests change as plain fields. Each test shows a popup through
 * its own controller, finishes the animations, finds the open view by its type, presses its
 * buttons and then checks counters or whether the view is still open. Showing and closing both
 * need their animations finished before the state of the popup is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "events/EventInfo.h"
#include "events/EventsTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/events/CollectAllKeyPopupController.h"
#include "ui/popup/events/CollectAllKeyPopupProvider.h"
#include "ui/popup/events/ExitEventPopupController.h"
#include "ui/popup/events/ExitEventPopupProvider.h"
#include "ui/popup/events/FieldNotClearedPopupController.h"
#include "ui/popup/events/FieldNotClearedPopupProvider.h"

namespace tobrins::ui::popup::events {
namespace {

class EventModePopupsTest : public testsupport::UiFrameworkTest {
public:
    static constexpr std::int64_t kNow = 1'000'000;

    EventModePopupsTest() {
        InitTable(
            "key;en\nSimpleText;{0}\nExitEventPopup_Timer;Ends in {0}\nSimpleDays;d\nSimpleHours;h\n"
            "SimpleMinutes;m\nSimpleSeconds;s\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<ExitEventPopupProvider>();
        Table<CollectAllKeyPopupProvider>();
        Table<FieldNotClearedPopupProvider>();
        // The source reads the field at each call, so a test moves the clock by changing it, with
        // no need to set the source again.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now; });
        tobrins::events::EventInfo desert;
        desert.Id = "Event3";
        desert.ResourceId = tobrins::common::EventType::Desert;
        desert.StartDate = kNow - 100;
        // 7500 seconds after the starting time, which is 2 hours and 5 minutes exactly.
        desert.EndDate = kNow + 2 * 3600 + 5 * 60;
        calendar.events.push_back(desert);
    }
    ~EventModePopupsTest() override {
        // The popups go first, while the clock still answers; the source is then cleared because
        // it captures this fixture and would outlive it.
        popups.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Null when no view of the type is open, so the tests use it to check both that a popup opened
    // and that it closed.
    template <typename View>
    View* Open() const {
        return dynamic_cast<View*>(popups.FirstOpenOfViewType(View::ViewType));
    }
    // A null locale or an owner without a text component gives an empty string.
    static std::string TextOf(tobrins::common::UILocale* locale) {
        auto* text = locale != nullptr ? locale->Owner().GetComponent<platform::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }

    // The event id is handed over as a callback, so it is read when the controller asks for it;
    // the exit action only counts its runs.
    std::shared_ptr<ExitEventPopupController> ExitController() {
        return std::make_shared<ExitEventPopupController>(ExitEventPopupController::Services{
            popups, calendar, [this] { return availableEventId; }, [this] { ++mainEventRuns; }});
    }

    PopupControllerFactory factory;
    // Declared after the factory it is given, since members are constructed in the order of
    // declaration.
    PopupController popups{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                           factory};
    tobrins::events::test_support::FakeCalendar calendar;
    std::int64_t now = kNow;
    std::string availableEventId = "Event3";
    int mainEventRuns = 0;
};

TEST_F(EventModePopupsTest, TheExitPopupCountsDownToTheEventsEndAndItsButtonReturnsToTheMainGame) {
    auto controller = ExitController();
    auto show = controller->Show();
    FinishAnimations();
    ASSERT_TRUE(show.IsCompleted());
    ExitEventPopupProvider* popup = Open<ExitEventPopupProvider>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsTimerRunning());
    // Each frame shows the time left one frame before.
    const std::int64_t before = calendar.events[0].EndDate - now;
    // 7493 seconds are left now, 2 hours, 4 minutes and 53 seconds, so the minutes differ from
    // those of the earlier value and the check can tell the two apart.
    now += 7;
    RunFrames(1);
    const std::string shown = TextOf(popup->TimerText());
    EXPECT_NE(shown.find(tobrins::common::UILocale::GetAliquotTimeWithWords(before, 2)), std::string::npos)
        << shown;

    // The mode switch clears the interface: the popup stays for it.
    ASSERT_TRUE(popup->ExitButton()->Press());
    ASSERT_TRUE(popup->ExitButton()->Press());
    EXPECT_EQ(mainEventRuns, 2);
    FinishAnimations();
    EXPECT_NE(Open<ExitEventPopupProvider>(), nullptr);

    // Less than a second left: the countdown stops and the text keeps what it shows.
    now = calendar.events[0].EndDate;
    // The shown time lags by one frame, so the end needs a second frame to be noticed.
    RunFrames(2);
    EXPECT_FALSE(popup->IsTimerRunning());
}

TEST_F(EventModePopupsTest, TheExitPopupLeavesItsTimerTextAloneWithoutACountdown) {
    struct Case {
        const char* name;
        std::string eventId;
        std::int64_t endOffset;
    };
    // The calendar holds Event3 alone. The first case leaves that event an hour, so only the
    // unknown id can keep the countdown from starting; the second has a known id with zero seconds
    // left.
    const std::vector<Case> cases{
        {"the calendar does not know the event", "Event9", 3600},
        {"less than a second is left", "Event3", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        availableEventId = test.eventId;
        calendar.events[0].EndDate = now + test.endOffset;
        auto controller = ExitController();
        controller->Show().Forget();
        FinishAnimations();
        ExitEventPopupProvider* popup = Open<ExitEventPopupProvider>();
        ASSERT_NE(popup, nullptr);
        // Read once the popup has settled, then compared after three more frames to show that no
        // tick rewrote it.
        const std::string templateText = TextOf(popup->TimerText());
        RunFrames(3);
        EXPECT_FALSE(popup->IsTimerRunning());
        EXPECT_EQ(TextOf(popup->TimerText()), templateText);
        // The button works all the same.
        ASSERT_TRUE(popup->ExitButton()->Press());
        // Closed before the next case, so that the lookup there finds the new popup and not this
        // one.
        popup->Close();
        FinishAnimations();
    }
    // One press in each of the two cases; the counter belongs to the fixture and adds up over the
    // loop.
    EXPECT_EQ(mainEventRuns, 2);
}

TEST_F(EventModePopupsTest, CollectAllKeysClosesOnOk) {
    CollectAllKeyPopupController controller(popups);
    controller.Show().Forget();
    FinishAnimations();
    CollectAllKeyPopupProvider* popup = Open<CollectAllKeyPopupProvider>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->OkButton()->Press());
    FinishAnimations();
    EXPECT_EQ(Open<CollectAllKeyPopupProvider>(), nullptr);
}

TEST_F(EventModePopupsTest, FieldNotClearedOpensThePortalOnlyThroughItsTransitButtonAndOnce) {
    struct Case {
        const char* name;
        bool transit;
        int portalOpens;
    };
    const std::vector<Case> cases{{"OK closes without the portal", false, 0},
                                  {"transit closes and opens the portal", true, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        int opens = 0;
        FieldNotClearedPopupController controller(popups);
        // The callback holds a reference to this case's own counter, so each case starts from
        // zero.
        controller.Show([&opens] { ++opens; }).Forget();
        FinishAnimations();
        FieldNotClearedPopupProvider* popup = Open<FieldNotClearedPopupProvider>();
        ASSERT_NE(popup, nullptr);
        platform::ui::Button* button = test.transit ? popup->TransitButton() : popup->OkButton();
        ASSERT_NE(button, nullptr);
        button->Press();
        // A second press reaching the closing popup opens nothing more.
        button->Press();
        // Checked before any further frame runs, so the portal must open within the press itself;
        // the same check after the animations catches a late or repeated call.
        EXPECT_EQ(opens, test.portalOpens);
        FinishAnimations();
        EXPECT_EQ(Open<FieldNotClearedPopupProvider>(), nullptr);
        EXPECT_EQ(opens, test.portalOpens);
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::events
