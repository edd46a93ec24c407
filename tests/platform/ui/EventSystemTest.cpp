/*
 * Checks how pointer input becomes handler calls. The tests feed presses, moves and releases into
 * the event system, which finds the object under the point and passes events to the handlers on it
 * or on its parents. The handler components write into one journal shared through the fixture, so
 * the order of calls across objects can be compared as a list of strings. The return values are
 * checked as well, since they tell the caller whether the UI has claimed the pointer.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

using Journal = std::vector<std::string>;

// Writes "tag:Event" for every pointer event it gets.
class Recorder : public UiBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // Keeps a reference to the journal, which must therefore outlive the component for as long as
    // events can reach it.
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("Potential"); }
    void OnBeginDrag(PointerEventData& data) override {
        Note("BeginDrag");
        // A copy of the data, so that a test can look at the delta and the dragging flag after the
        // call has returned.
        last = data;
    }
    void OnDrag(PointerEventData& data) override {
        Note("Drag");
        last = data;
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnSelect() override { Note("Select"); }
    void OnDeselect() override { Note("Deselect"); }

    PointerEventData last;

private:
    // Several recorders may write to the same journal; the tag keeps their entries apart while the
    // common order is preserved.
    void Note(const char* event) { journal_.push_back(tag_ + ":" + event); }

    Journal& journal_;
    std::string tag_;
};

// Only clicks: the press goes to it because nothing on the way takes the down.
class ClickOnly : public UiBehaviour, public IPointerClickHandler {
public:
    explicit ClickOnly(Journal& journal) : journal_(journal) {}
    void OnPointerClick(PointerEventData&) override { journal_.push_back("click-only:Click"); }

private:
    Journal& journal_;
};

// Takes drags but neither presses nor clicks, so a press on a child can go to one object and the
// drag that follows to another.
class DragOnly : public UiBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragOnly(Journal& journal) : journal_(journal) {}
    void OnBeginDrag(PointerEventData&) override { journal_.push_back("list:BeginDrag"); }
    void OnDrag(PointerEventData&) override { journal_.push_back("list:Drag"); }
    void OnEndDrag(PointerEventData&) override { journal_.push_back("list:EndDrag"); }

private:
    Journal& journal_;
};

class EventSystemTest : public testing::UiTest {
protected:
    // Hands out the entries so far and leaves the journal empty, so each comparison covers just
    // what happened since the last call.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameTargetClicks) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& button = MakeImage(canvas, "Button", At(0, 0, 100, 100));
    button.AddComponent<Recorder>(journal, "button");
    // The label on the button is what the pointer hits; the event goes up to the button.
    MakeImage(button, "Label", At(10, 10, 50, 50));

    EXPECT_TRUE(events.PointerDown({20, 20}));
    // A move of 5 and 2 units stays below the default drag threshold, so the journal shows no drag
    // and the click survives.
    EXPECT_TRUE(events.PointerMove({25, 22}));
    EXPECT_TRUE(events.PointerUp({30, 30}));
    EXPECT_EQ(Take(), (Journal{"button:Down", "button:Potential", "button:Up", "button:Click"}));

    // Released elsewhere: the press ends without a click.
    events.PointerDown({20, 20});
    // The release is far from the button, yet the button still gets its Up because it took the
    // press. The click needs the release to be over the target too.
    events.PointerUp({500, 500});
    EXPECT_EQ(Take(), (Journal{"button:Down", "button:Potential", "button:Up"}));
}

TEST_F(EventSystemTest, MovingBeyondTheThresholdStartsADragAndCancelsTheClick) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& item = MakeImage(canvas, "Item", At(0, 0, 200, 200));
    auto& recorder = item.AddComponent<Recorder>(journal, "item");
    // Set explicitly so that the distances below do not depend on the default. From the press at
    // (50, 50), the move to (55, 55) covers about 7.1 and the one to (50, 62) covers 12.
    events.SetDragThreshold(10);

    events.PointerDown({50, 50});
    events.PointerMove({55, 55});  // within the threshold: nothing yet
    // Crossing the threshold gives both BeginDrag and the first Drag in this one move.
    events.PointerMove({50, 62});
    events.PointerMove({50, 70});
    // The delta counts from the previous move, 70 - 62 = 8, and not from the press, which would be
    // 20.
    EXPECT_FLOAT_EQ(recorder.last.delta.y, 8.0f);
    EXPECT_TRUE(recorder.last.dragging);
    events.PointerUp({50, 55});  // back over the press point: still no click
    // Up comes before EndDrag, and no Click follows although the release is within 10 of the
    // press.
    EXPECT_EQ(Take(), (Journal{"item:Down", "item:Potential", "item:BeginDrag", "item:Drag", "item:Drag",
                               "item:Up", "item:EndDrag"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentReleasesThePressedChild) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& list = MakeImage(canvas, "List", At(0, 0, 400, 400));
    list.AddComponent<DragOnly>(journal);
    engine::GameObject& row = MakeImage(list, "Row", At(0, 0, 400, 50));
    row.AddComponent<ClickOnly>(journal);

    // Without movement the click goes to the row, and the list, which handles drags alone, writes
    // nothing.
    events.PointerDown({10, 10});
    events.PointerUp({10, 10});
    EXPECT_EQ(Take(), (Journal{"click-only:Click"}));

    events.PointerDown({10, 10});
    // A move of 90 starts the drag. The row has no drag handlers, so the list above it receives
    // the drag, and the row's click is dropped.
    events.PointerMove({10, 100});
    events.PointerUp({10, 100});
    EXPECT_EQ(Take(), (Journal{"list:BeginDrag", "list:Drag", "list:EndDrag"}));
}

TEST_F(EventSystemTest, ReportsWhetherTheUiTookThePointer) {
    engine::GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Panel", At(0, 0, 100, 100));  // no handlers: it still shields the world

    EXPECT_TRUE(events.PointerDown({50, 50}));
    EXPECT_TRUE(events.PointerMove({500, 500}));  // the gesture stays the UI's
    EXPECT_TRUE(events.PointerUp({500, 500}));

    // The opposite case: a press that hits nothing belongs to the world until its release, even
    // while it passes over the panel at (50, 50).
    EXPECT_FALSE(events.PointerDown({500, 500}));
    EXPECT_FALSE(events.PointerMove({50, 50}));
    EXPECT_FALSE(events.PointerUp({50, 50}));

    EXPECT_TRUE(events.PointerMove({50, 50}));  // hovering only asks what is under the point
    EXPECT_FALSE(events.PointerUp({50, 50}));   // no gesture to end
}

TEST_F(EventSystemTest, PointersAreTrackedApart) {
    engine::GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Left", At(0, 0, 100, 100)).AddComponent<Recorder>(journal, "left");
    MakeImage(canvas, "Right", At(200, 0, 100, 100)).AddComponent<Recorder>(journal, "right");

    // The second press comes before the first release. If the two pointers shared their state, the
    // press on the right would replace the one on the left, and the left button would lose its Up
    // and Click.
    events.PointerDown({50, 50}, 1);
    events.PointerDown({250, 50}, 2);
    events.PointerUp({50, 50}, 1);
    events.PointerUp({250, 50}, 2);
    EXPECT_EQ(Take(), (Journal{"left:Down", "left:Potential", "right:Down", "right:Potential", "left:Up",
                               "left:Click", "right:Up", "right:Click"}));
}

TEST_F(EventSystemTest, PressingElsewhereDeselects) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& field = MakeImage(canvas, "Field", At(0, 0, 100, 100));
    field.AddComponent<Recorder>(journal, "field");
    events.SetSelectedGameObject(&field);
    EXPECT_EQ(Take(), (Journal{"field:Select"}));

    events.PointerDown({50, 50});  // on the selected object: stays selected
    events.PointerUp({50, 50});
    EXPECT_EQ(events.CurrentSelected(), &field);
    // Discards the entries of the press and release, so that the last comparison sees the
    // deselection alone.
    Take();

    // No release is sent: the selection must already be gone after the press.
    events.PointerDown({500, 500});
    EXPECT_EQ(events.CurrentSelected(), nullptr);
    EXPECT_EQ(Take(), (Journal{"field:Deselect"}));
}

// Fails on each press, to show that an exception from one handler stays within that call.
class Throwing : public UiBehaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheGestureGoesOn) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& button = MakeImage(canvas, "Button", At(0, 0, 100, 100));
    // Both components sit on the same object and receive the same Down, so the recorder's entry
    // shows that the exception did not stop the delivery to the other handler.
    button.AddComponent<Throwing>();
    button.AddComponent<Recorder>(journal, "button");
    log::ScopedLogCapture logs;

    events.PointerDown({50, 50});
    events.PointerUp({50, 50});
    EXPECT_TRUE(logs.Contains("broken handler", log::LogLevel::Exception));
    EXPECT_EQ(Take(), (Journal{"button:Down", "button:Potential", "button:Up", "button:Click"}));
}

TEST_F(EventSystemTest, ADestroyedTargetGetsNothingMore) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& item = MakeImage(canvas, "Item", At(0, 0, 100, 100));
    item.AddComponent<Recorder>(journal, "item");

    events.PointerDown({50, 50});
    // Moves 30 units, so the drag is already running when the object is destroyed.
    events.PointerMove({50, 80});
    engine::Destroy(item);
    // Lets a frame pass after the destruction, so that the next move comes when the target is
    // gone.
    RunFrames(1);
    events.PointerMove({50, 90});
    // The release still reports true because the gesture began on the UI, but the journal gains no
    // Drag, Up or EndDrag after the destruction.
    EXPECT_TRUE(events.PointerUp({50, 90}));
    EXPECT_EQ(Take(), (Journal{"item:Down", "item:Potential", "item:BeginDrag", "item:Drag"}));
}

}  // namespace
}  // namespace tobrins::platform::ui
