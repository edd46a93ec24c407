/*
 * Checks who hears a pointer gesture: the UI, the world behind it, or nobody. The route is chosen
 * at the press and holds for that pointer until its release, wherever it moves and whether a block
 * starts or ends meanwhile. The tests drive a simulated pointer and compare the journal, a list of
 * events in the order they were heard. TakeJournal also empties that list, so each comparison
 * covers only what came after the previous one; worldEvents keeps the data sent with the world's
 * events.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputTestSupport.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::input {
namespace {

using testing::Journal;

class InputRouterTest : public testing::InputTest {};

TEST_F(InputRouterTest, WorldGestureCarriesPressPositionDeltaAndDragState) {
    pointer.Down({100.0f, 500.0f});
    pointer.Move({104.0f, 503.0f});  // within the 10 pixel threshold: no drag yet
    pointer.Move({100.0f, 515.0f});  // 15 pixels from the press: the drag begins
    pointer.Move({90.0f, 530.0f});
    pointer.Up({90.0f, 540.0f});

    struct Expected {
        std::string event;
        ui::Vector2 position;
        ui::Vector2 delta;
        bool dragging;
        bool eligibleForClick;
    };
    // The delta counts from the pointer's previous position, not from the press: (104, 503) to
    // (100, 515) gives (-4, 12). The move that starts the drag raises both BeginDrag and Drag with
    // the same data. On release PointerUp comes before EndDrag, and both still say dragging.
    const std::vector<Expected> expected = {
        {"PointerDown", {100.0f, 500.0f}, {0.0f, 0.0f}, false, true},
        {"InitializePotentialDrag", {100.0f, 500.0f}, {0.0f, 0.0f}, false, true},
        {"BeginDrag", {100.0f, 515.0f}, {-4.0f, 12.0f}, true, false},
        {"Drag", {100.0f, 515.0f}, {-4.0f, 12.0f}, true, false},
        {"Drag", {90.0f, 530.0f}, {-10.0f, 15.0f}, true, false},
        {"PointerUp", {90.0f, 540.0f}, {0.0f, 10.0f}, true, false},
        {"EndDrag", {90.0f, 540.0f}, {0.0f, 10.0f}, true, false},
    };
    // A different count stops the test here, since the loop below reads both lists by the same
    // index.
    ASSERT_EQ(worldEvents.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [event, data] = worldEvents[i];
        EXPECT_EQ(event, expected[i].event) << i;
        EXPECT_EQ(data.position, expected[i].position) << event;
        EXPECT_EQ(data.delta, expected[i].delta) << event;
        EXPECT_EQ(data.pressPosition, (ui::Vector2{100.0f, 500.0f})) << event;
        EXPECT_EQ(data.dragging, expected[i].dragging) << event;
        EXPECT_EQ(data.eligibleForClick, expected[i].eligibleForClick) << event;
        EXPECT_EQ(data.eventSystem, nullptr) << event;
    }
    // Once the gesture is over the pointer has no route, and the next press chooses afresh.
    EXPECT_EQ(router->RouteOf(0), std::nullopt);

    // A tap that stays within the threshold is no drag at all.
    TakeJournal();
    pointer.Down({300.0f, 300.0f});
    // About 7.1 pixels from the press (5 across and 5 up), below the threshold of 10, so the
    // release can still count as a click.
    pointer.Move({305.0f, 305.0f});
    pointer.Up({305.0f, 305.0f});
    EXPECT_EQ(TakeJournal(),
              (Journal{"world PointerDown", "world InitializePotentialDrag", "world PointerUp"}));
    EXPECT_TRUE(worldEvents.back().second.eligibleForClick);
}

TEST_F(InputRouterTest, TheUiGetsThePressFirstAndKeepsItsGestures) {
    // The numbers are x, y, width and height, so the bar covers y from 0 to 200. The last argument
    // decides whether the image has handlers that write to the journal.
    AddImage("BottomBar", {0.0f, 0.0f, 1000.0f, 200.0f}, true);
    // A plain picture has no handlers, yet it covers the field below it.
    AddImage("TopPanel", {0.0f, 1800.0f, 1000.0f, 200.0f}, false);

    struct Case {
        std::string name;
        ui::Vector2 press;
        ui::Vector2 dragTo;
        PointerRoute route;
        Journal heard;
    };
    // Each gesture ends outside the area where it began, so the journal shows that the press
    // decides and not the release. On the plain panel nobody hears anything: the route is Ui, and
    // the world must not get the events instead.
    const std::vector<Case> cases = {
        {"from the bar onto the field",
         {500.0f, 100.0f},
         {500.0f, 900.0f},
         PointerRoute::Ui,
         {"BottomBar PointerDown", "BottomBar InitializePotentialDrag", "BottomBar BeginDrag",
          "BottomBar Drag", "BottomBar PointerUp", "BottomBar EndDrag"}},
        {"on the plain panel", {500.0f, 1900.0f}, {500.0f, 1000.0f}, PointerRoute::Ui, {}},
        {"from the field under the bar",
         {500.0f, 900.0f},
         {500.0f, 100.0f},
         PointerRoute::World,
         {"world PointerDown", "world InitializePotentialDrag", "world BeginDrag", "world Drag",
          "world PointerUp", "world EndDrag"}},
    };
    for (const Case& c : cases) {
        pointer.Down(c.press);
        // Asked while the pointer is down, because the route is dropped at the release.
        EXPECT_EQ(router->RouteOf(0), c.route) << c.name;
        pointer.Move(c.dragTo);
        pointer.Up(c.dragTo);
        EXPECT_EQ(TakeJournal(), c.heard) << c.name;
        // The cases share pointer 0, so a press left standing in the event system would carry over
        // into the next one.
        EXPECT_FALSE(events.IsPointerDown(0)) << c.name;
    }
}

TEST_F(InputRouterTest, EachPointerIsRoutedOnItsOwn) {
    AddImage("BottomBar", {0.0f, 0.0f, 1000.0f, 200.0f}, true);

    pointer.Down({500.0f, 100.0f}, 0);
    pointer.Down({500.0f, 900.0f}, 1);
    EXPECT_EQ(router->RouteOf(0), PointerRoute::Ui);
    EXPECT_EQ(router->RouteOf(1), PointerRoute::World);
    pointer.Up({500.0f, 100.0f}, 0);
    // 50 pixels are enough to start a drag for pointer 1, although pointer 0 has already been
    // lifted.
    pointer.Move({500.0f, 950.0f}, 1);
    pointer.Up({500.0f, 950.0f}, 1);

    EXPECT_EQ(TakeJournal(),
              (Journal{"BottomBar PointerDown", "BottomBar InitializePotentialDrag", "world PointerDown",
                       "world InitializePotentialDrag", "BottomBar PointerUp", "world BeginDrag",
                       "world Drag", "world PointerUp", "world EndDrag"}));
    ASSERT_FALSE(worldEvents.empty());
    EXPECT_EQ(worldEvents.back().second.pointerId, 1);
}

TEST_F(InputRouterTest, APressWhileBlockedReachesNobodyUntilItsRelease) {
    AddImage("BottomBar", {0.0f, 0.0f, 1000.0f, 200.0f}, true);
    // Kept in an optional so that the block can be lifted between press and release.
    std::optional<InputBlocker::Handle> block = blocker.Block();

    pointer.Down({500.0f, 100.0f}, 0);
    pointer.Down({500.0f, 900.0f}, 1);
    EXPECT_EQ(router->RouteOf(0), PointerRoute::Blocked);
    // Lifting the block in the middle of a gesture does not hand the rest of it to anyone.
    block.reset();
    // These moves of 200 and 300 pixels are long enough to start drags, so they would show in the
    // journal if the route were chosen again after the block is gone.
    pointer.Move({500.0f, 300.0f}, 0);
    pointer.Move({500.0f, 1200.0f}, 1);
    pointer.Up({500.0f, 300.0f}, 0);
    pointer.Up({500.0f, 1200.0f}, 1);
    EXPECT_EQ(TakeJournal(), Journal{});
    // The UI's event system must hold no press for pointer 0 either.
    EXPECT_FALSE(events.IsPointerDown(0));

    pointer.Down({500.0f, 900.0f});
    EXPECT_EQ(TakeJournal(), (Journal{"world PointerDown", "world InitializePotentialDrag"}));
}

TEST_F(InputRouterTest, AGestureUnderWayWhenABlockStartsRunsToItsEnd) {
    pointer.Down({500.0f, 900.0f});
    pointer.Move({500.0f, 950.0f});
    const InputBlocker::Handle block = blocker.Block();
    // The journal below has two Drag entries: one from the move that began the drag and one from
    // this move, made while input is blocked.
    pointer.Move({500.0f, 1000.0f});
    pointer.Up({500.0f, 1000.0f});

    EXPECT_EQ(TakeJournal(), (Journal{"world PointerDown", "world InitializePotentialDrag", "world BeginDrag",
                                      "world Drag", "world Drag", "world PointerUp", "world EndDrag"}));
}

TEST_F(InputRouterTest, ListenersMayEndTheGestureTheyAreHearingAbout) {
    // A drag listener that lifts the pointer at once: the router must not go on with the old gesture.
    router->BeginDragStream().Subscribe(
        [this](const ui::PointerEventData& data) { pointer.Up(data.position); });

    pointer.Down({500.0f, 900.0f});
    // The listener lifts the pointer while this move is still being handled, so PointerUp and
    // EndDrag are raised before Move returns. The Drag that otherwise follows BeginDrag in the
    // same move must not come, because its gesture is already over.
    pointer.Move({500.0f, 950.0f});

    EXPECT_EQ(TakeJournal(), (Journal{"world PointerDown", "world InitializePotentialDrag", "world BeginDrag",
                                      "world PointerUp", "world EndDrag"}));
    EXPECT_EQ(router->RouteOf(0), std::nullopt);
}

TEST_F(InputRouterTest, DragThresholdDecidesWhenADragBegins) {
    // Has to exist before the call below, or the warning would not be counted.
    log::ScopedLogCapture capture;
    // A negative threshold is not taken over: the default is in force afterwards and one warning
    // is logged.
    router->SetDragThreshold(-1.0f);
    EXPECT_EQ(router->DragThreshold(), ui::EventSystem::kDefaultDragThreshold);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 1u);

    router->SetDragThreshold(50.0f);
    pointer.Down({500.0f, 900.0f});
    // 49 pixels from the press, one short of the threshold.
    pointer.Move({500.0f, 949.0f});
    EXPECT_EQ(TakeJournal(), (Journal{"world PointerDown", "world InitializePotentialDrag"}));
    // 30 across and 40 up make exactly 50 pixels from the press, so reaching the threshold is
    // enough. Measured from the previous position it would be only about 31, and no drag would
    // begin.
    pointer.Move({530.0f, 940.0f});
    EXPECT_EQ(TakeJournal(), (Journal{"world BeginDrag", "world Drag"}));
}

}  // namespace
}  // namespace tobrins::platform::input
