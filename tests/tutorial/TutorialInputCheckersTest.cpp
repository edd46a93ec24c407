/*
 * Drives the button, touch, drag and barrel checkers through input and frames, and asserts which
 * call of Check reports an input. Where a checker names a finder, the record's Finder and the stub
 * node's id are made by the same Id function, and LinkWith joins the two. Input, NextFrame and
 * Check then alternate, and their order is what is tested: input from before an activation or
 * after Dispose must not pass. The click and tap checkers use an input up, while the drag checker
 * keeps its answer until another drag changes it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/Barrel.h"
#include "field/EntityDragEvents.h"
#include "field/MysteryBarrel.h"
#include "field/Worker.h"
#include "platform/engine/GameObject.h"
#include "platform/input/TouchInput.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestSupport.h"
#include "tutorial/graph/TutorialFinderData.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/BarrelClickChecker.h"
#include "tutorial/nodes/checkers/ButtonClickChecker.h"
#include "tutorial/nodes/checkers/ClickAnywhereChecker.h"
#include "tutorial/nodes/checkers/DragChecker.h"
#include "tutorial/nodes/checkers/ITutorialHintTexts.h"

namespace tobrins::tutorial {
namespace input_checker_cases {

using platform::engine::GameObject;

// The literal carries all but the last two digits, so Id(2) parses a text ending in 02 and Id(12)
// one ending in 12. The number has to lie between 0 and 99, because 100 would make the last group
// one digit too long.
SerializableGuid Id(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000000" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

struct StubFinderData : TutorialFinderData {};

// The record is filled while it is still mutable and becomes a pointer to const on return, so a
// node shares it but cannot change it.
std::shared_ptr<const StubFinderData> StubRecord(int id) {
    auto record = std::make_shared<StubFinderData>();
    record->Guid = Id(id);
    return record;
}

// A finder node that answers what the test set.
template <typename T>
class StubFinder final : public TutorialObjectWithData<StubFinderData>, public ITutorialFinder<T> {
public:
    explicit StubFinder(int id) : TutorialObjectWithData(StubRecord(id)) {}
    T Get() override { return answer; }
    // Value-initialised, so a finder of pointers answers null and a finder of lists an empty list
    // until the test sets it.
    T answer{};
};

// A node of no finder kind.
class PlainNode final : public TutorialObjectWithData<StubFinderData> {
public:
    explicit PlainNode(int id) : TutorialObjectWithData(StubRecord(id)) {}
};

// The checker under test and the nodes it names, linked as a sequence links them.
template <typename Checker>
void LinkWith(Checker& checker, std::vector<std::unique_ptr<TutorialObject>>& others) {
    // The container is a local that ends with this call. The nodes stay owned by the caller's
    // vector, which the tests keep alive for as long as they check.
    const TutorialNodesContainer nodes(others);
    checker.Link(nodes);
}

class TutorialInputCheckersTest : public platform::ui::testing::UiTest {
protected:
    // One frame of a sixtieth of a second.
    void NextFrame() { RunFrames(1); }

    GameObject& MakeButton(const std::string& name) {
        GameObject& object = MakeImage(MakeCanvas(), name, At(0, 0, 10, 10));
        object.AddComponent<platform::ui::Button>();
        return object;
    }
};

// Hands out the record as mutable, so that a test can fill in the fields before it gives the
// record to a checker.
template <typename Data>
std::shared_ptr<Data> Record(int id) {
    auto record = std::make_shared<Data>();
    record->Guid = Id(id);
    return record;
}

// Traced by frames: the first check hooks the button and the press falls in that same frame, where
// a second check still fails. The check one frame later passes, and the one after that fails
// again.
TEST_F(TutorialInputCheckersTest, AButtonClickPassesOnTheNextFramesCheckOnly) {
    GameObject& button = MakeButton("Button");
    auto record = Record<ButtonClickCheckerData>(1);
    record->Finder = Id(2);
    ButtonClickChecker checker(record);
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    auto finder = std::make_unique<StubFinder<GameObject*>>(2);
    finder->answer = &button;
    nodes.push_back(std::move(finder));
    LinkWith(checker, nodes);

    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "hooks the button";
    // The press goes straight to the component, so no raycast is involved. It has to follow the
    // first check, because a press before the hooking would go unheard.
    ASSERT_TRUE(button.GetComponent<platform::ui::Button>()->Press());
    EXPECT_FALSE(checker.Check()) << "not in the frame of the click";
    NextFrame();
    EXPECT_TRUE(checker.Check());
    NextFrame();
    EXPECT_FALSE(checker.Check());

    // A click whose next frame has no check is lost.
    button.GetComponent<platform::ui::Button>()->Press();
    // The first step reaches the only frame in which the click would have passed, and the second
    // leaves it behind without a check in between.
    NextFrame();
    NextFrame();
    EXPECT_FALSE(checker.Check());

    // Unhooked at Dispose: a click between two activations passes neither.
    checker.Dispose();
    button.GetComponent<platform::ui::Button>()->Press();
    NextFrame();
    checker.Initialize();
    EXPECT_FALSE(checker.Check());
    // A click shows one frame late, so one press kept from the gap could surface here rather than
    // in the check above. Both must fail.
    NextFrame();
    EXPECT_FALSE(checker.Check());
}

TEST_F(TutorialInputCheckersTest, AButtonClickCheckerHooksEveryButtonOfAListAndNothingOfANodeOfNoFinderKind) {
    GameObject& first = MakeButton("First");
    GameObject& second = MakeButton("Second");
    GameObject& plain = MakeImage(MakeCanvas(), "NoButton", At(0, 0, 10, 10));

    auto listRecord = Record<ButtonClickCheckerData>(1);
    listRecord->Finder = Id(2);
    ButtonClickChecker list(listRecord);
    std::vector<std::unique_ptr<TutorialObject>> listNodes;
    auto many = std::make_unique<StubFinder<std::vector<GameObject*>>>(2);
    // A null entry and an object without a button sit between the two real ones, and hooking has
    // to tolerate both.
    many->answer = {&first, nullptr, &plain, &second};
    listNodes.push_back(std::move(many));
    LinkWith(list, listNodes);

    auto plainRecord = Record<ButtonClickCheckerData>(3);
    plainRecord->Finder = Id(4);
    ButtonClickChecker none(plainRecord);
    std::vector<std::unique_ptr<TutorialObject>> plainNodes;
    // The id resolves to a node, but the node implements no finder interface, so linking works and
    // there is nothing to hook.
    plainNodes.push_back(std::make_unique<PlainNode>(4));
    LinkWith(none, plainNodes);

    // Both checkers need this check before the presses, since that is when buttons are hooked.
    EXPECT_FALSE(list.Check());
    EXPECT_FALSE(none.Check());
    second.GetComponent<platform::ui::Button>()->Press();
    first.GetComponent<platform::ui::Button>()->Press();
    NextFrame();
    EXPECT_TRUE(list.Check()) << "the last button of the list was heard";
    EXPECT_FALSE(none.Check());
}

// Logs each requested position and counts the hides, and answers every Show with the one object it
// was given. It holds that object by reference, so the object must outlive it.
class RecordingHintTexts final : public ITutorialHintTexts {
public:
    explicit RecordingHintTexts(GameObject& text) : text_(text) {}
    GameObject* Show(platform::ui::Vector2 anchoredPosition) override {
        shown.push_back(anchoredPosition);
        return &text_;
    }
    void Hide(GameObject&) override { ++hidden; }

    std::vector<platform::ui::Vector2> shown;
    int hidden = 0;

private:
    GameObject& text_;
};

TEST_F(TutorialInputCheckersTest, ATouchThatEndsPassesTheNextCheckAndNeverCarriesIntoALaterActivation) {
    platform::input::TouchInput touches;
    // The checker is given no touch source of its own, so the touches reach it through this
    // current pointer. It aims at a local and is therefore set back to null when the test ends.
    platform::input::TouchInput::SetCurrent(&touches);
    ClickAnywhereChecker checker(Record<ClickAnywhereCheckerData>(1), nullptr);

    NextFrame();
    touches.Press(0, {5, 5});
    touches.Release(0, {5, 5});
    EXPECT_FALSE(checker.Check()) << "the very first check only arms it";
    NextFrame();
    touches.Press(0, {5, 5});
    touches.Release(0, {5, 5});
    // Also shows that the touch of the arming frame was dropped: had it been kept, this check
    // would pass.
    EXPECT_FALSE(checker.Check()) << "one check late";
    NextFrame();
    EXPECT_TRUE(checker.Check());

    // A touch that ends on the last check of one activation does not pass the next one.
    NextFrame();
    touches.Press(0, {5, 5});
    touches.Release(0, {5, 5});
    EXPECT_FALSE(checker.Check());
    checker.Dispose();
    NextFrame();
    // Two checks follow the restart because the first only arms. A touch left over from before
    // Dispose could show up in the second.
    checker.Initialize();
    EXPECT_FALSE(checker.Check());
    NextFrame();
    EXPECT_FALSE(checker.Check());
    platform::input::TouchInput::SetCurrent(nullptr);
}

TEST_F(TutorialInputCheckersTest, WithTheHintTextTouchesCountFromTheSecondTheTextShows) {
    platform::input::TouchInput touches;
    platform::input::TouchInput::SetCurrent(&touches);
    GameObject& text = Scene().CreateGameObject("HintText");
    RecordingHintTexts hints(text);
    auto record = Record<ClickAnywhereCheckerData>(1);
    record->IsTextVisible = true;
    record->TextOffset = {40, -120};
    ClickAnywhereChecker checker(record, &hints);

    // Frames of a sixtieth of a second: 60 of them make the second.
    for (int frame = 0; frame < 50; ++frame) {
        NextFrame();
        touches.Press(0, {5, 5});
        touches.Release(0, {5, 5});
        EXPECT_FALSE(checker.Check()) << "frame " << frame;
    }
    EXPECT_TRUE(hints.shown.empty());
    bool passed = false;
    // Brings the total to at most 80 frames, about 1.33 seconds, which leaves room after the full
    // second for a touch to be reported late. The loop stops at the first pass.
    for (int frame = 0; frame < 30 && !passed; ++frame) {
        NextFrame();
        touches.Press(0, {5, 5});
        touches.Release(0, {5, 5});
        passed = checker.Check();
    }
    EXPECT_TRUE(passed);
    ASSERT_EQ(hints.shown.size(), 1U);
    EXPECT_EQ(hints.shown.front().x, 40.0f);
    EXPECT_EQ(hints.shown.front().y, -120.0f);
    checker.Dispose();
    EXPECT_EQ(hints.hidden, 1);
    platform::input::TouchInput::SetCurrent(nullptr);
}

TEST_F(TutorialInputCheckersTest, ADragCheckerFollowsTheLastDragOfItsKind) {
    field::EntityDragEvents drags;
    auto record = Record<DragCheckerData>(1);
    record->Finder = Id(2);
    record->DragType = TutorialDragType::End;
    DragChecker checker(record, drags);
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    auto finder = std::make_unique<StubFinder<std::shared_ptr<field::Entity>>>(2);
    // Both are workers, so the checker can tell them apart only by identity and not by type.
    const auto found = std::make_shared<field::Worker>();
    const auto other = std::make_shared<field::Worker>();
    finder->answer = found;
    nodes.push_back(std::move(finder));
    LinkWith(checker, nodes);

    drags.EndDrag().Invoke(found, {1, 1});
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "a drag before the activation";
    drags.BeginDrag().Invoke(found, {1, 1});
    EXPECT_FALSE(checker.Check()) << "only the drag's end counts";
    drags.EndDrag().Invoke(found, {2, 1});
    EXPECT_TRUE(checker.Check());
    EXPECT_TRUE(checker.Check()) << "the flag is not consumed";
    drags.EndDrag().Invoke(other, {3, 1});
    EXPECT_FALSE(checker.Check()) << "another entity's drag clears it";
    checker.Dispose();
    // The flag is already down after the other entity's drag, so only a drag heard after Dispose
    // could raise it here.
    drags.EndDrag().Invoke(found, {2, 1});
    EXPECT_FALSE(checker.Check()) << "not heard after Dispose";
}

TEST_F(TutorialInputCheckersTest, TapsOnBarrelsPassOneCheckEach) {
    platform::reactive::Subject<std::shared_ptr<field::Entity>> taps;
    BarrelClickChecker checker(Record<BarrelClickCheckerData>(1), taps.AsObservable());
    taps.OnNext(std::make_shared<field::Barrel>());
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "a tap before the activation";
    taps.OnNext(std::make_shared<field::MysteryBarrel>());
    EXPECT_FALSE(checker.Check()) << "a mystery barrel is no barrel";
    // Two taps before one check raise a flag rather than a count, so the second check finds
    // nothing left.
    taps.OnNext(std::make_shared<field::Barrel>());
    taps.OnNext(std::make_shared<field::Barrel>());
    EXPECT_TRUE(checker.Check());
    EXPECT_FALSE(checker.Check()) << "two taps pass one check";
    checker.Dispose();
    taps.OnNext(std::make_shared<field::Barrel>());
    // The tap above fell between two activations, and the new one must not pick it up.
    checker.Initialize();
    EXPECT_FALSE(checker.Check());
}

}  // namespace input_checker_cases
}  // namespace tobrins::tutorial
