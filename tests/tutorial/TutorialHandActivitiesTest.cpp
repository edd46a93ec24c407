/*
 * Takes the activities that show a pointing hand or a speech bubble through their life and looks
 * at the pools, scene objects and texts that result. Initialize takes an object from a pool, Tick
 * brings a pointing hand up to date with its target and the open screens, and Dispose gives the
 * object back, so the pool counts reveal one that is kept or returned twice. The fixture adds a
 * target and a helper that links a pointer to it, while view and pools come from its base class.
 * The last test starts from a JSON document and lets the factory build the nodes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "common/UILocale.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/factory/TutorialSequenceFactory.h"
#include "tutorial/nodes/activities/DragAnimationActivity.h"
#include "tutorial/runtime/TutorialEvent.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialViewsTestSupport.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/EventBubbleActivity.h"
#include "tutorial/nodes/activities/PointUiObjectActivity.h"
#include "tutorial/nodes/activities/ShowBubbleActivity.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/UiTutorialPointPivot.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace hand_activity_cases {

using platform::engine::GameObject;
using test_support::Id;
using test_support::MemoryTutorialData;
using test_support::Sequence;

// The fixed text leaves room for exactly two digits, so the number must be from 0 to 99: NodeId(1)
// ends in 000000000101, while 100 would make the last group thirteen digits long.
SerializableGuid NodeId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000001" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

// GoogleTest creates a new fixture for each test, which the exact pool counts below depend on.
class HandActivitiesTest : public TutorialViewsTest {
protected:
    HandActivitiesTest() {
        // The target is a sibling of the view, while the hands hang under other parents, so places
        // can be compared only on the screen. It sits off centre, so a hand left at the centre
        // would not pass for one that points at it.
        target_ = &view_->Owner().Parent()->CreateChild("Target");
        auto& rect = platform::ui::RectTransform::Of(*target_);
        rect.SetSizeDelta({200.0f, 100.0f});
        rect.SetAnchoredPosition({-150.0f, 300.0f});
    }

    // A pointing activity linked to a finder that finds the target.
    std::unique_ptr<PointUiObjectActivity> MakePointer(bool isHint, bool behindHud = false,
                                                       SerializableVector2 offset = {}) {
        auto record = std::make_shared<PointUiObjectActivityData>();
        record->Guid = NodeId(1);
        record->Finder = NodeId(2);
        record->Direction = HandDirection::Up;
        record->IsHint = isHint;
        record->BehindHud = behindHud;
        record->Offset = offset;
        auto activity = std::make_unique<PointUiObjectActivity>(record, Layers(), *pool_, screens_);
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        auto finder = std::make_unique<FakeFinder<GameObject*>>(NodeId(2));
        finder->value = target_;
        // The plain pointer is taken before the move. Moving the unique_ptr does not move the
        // finder itself, so the pointer stays good while keptNodes_ holds the node.
        finders_.push_back(finder.get());
        nodes.push_back(std::move(finder));
        // Needed only while Link turns the finder's id into the finder. Each call has a container
        // of its own, so the fixed ids 1 and 2 do not clash when a test makes two pointers.
        const TutorialNodesContainer container(nodes);
        activity->Link(container);
        // Without this the finder would be destroyed on return while the activity is still linked
        // to it.
        keptNodes_.push_back(std::move(nodes));
        return activity;
    }

    // Maps the object's local origin to the screen, which makes objects under different parents
    // comparable.
    platform::ui::Vector2 ScreenPointOf(const GameObject& object) const {
        return platform::ui::RectTransform::LocalToScreenOf(object).Apply({0.0f, 0.0f});
    }

    // Tests change its flags between ticks, and the activities are expected to notice at the next
    // Tick.
    FakeScreens screens_;
    GameObject* target_ = nullptr;
    std::vector<FakeFinder<GameObject*>*> finders_;
    // Owns the finders that finders_ points to, one entry for each MakePointer call.
    std::vector<std::vector<std::unique_ptr<TutorialObject>>> keptNodes_;
};

// A start while the hand of an earlier start is still held gives that hand back first; an end
// gives it back once, and a second end has nothing left to give.
TEST_F(HandActivitiesTest, PooledHandsAreGivenBackOnce) {
    auto pointer = MakePointer(false);
    pointer->Initialize();
    TutorialHand* first = pointer->Hand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Parent(), view_->ItemsRoot());
    EXPECT_EQ(first->Owner().SiblingIndex(), 0u);
    EXPECT_TRUE(first->IsAnimating());

    // Started again without an end in between. If the new hand were taken before the old one went
    // back, CountAll would be 2 and Hand() would be another object.
    pointer->Initialize();
    EXPECT_EQ(pool_->HandPool()->CountActive(), 1u);
    EXPECT_EQ(pool_->HandPool()->CountAll(), 1u);
    EXPECT_EQ(pointer->Hand(), first) << "the returned hand is taken again";

    // The hand goes back to the pool switched off but not destroyed, so it can still be examined
    // through first.
    pointer->Dispose();
    pointer->Dispose();
    EXPECT_EQ(pointer->Hand(), nullptr);
    EXPECT_FALSE(first->IsAnimating());
    EXPECT_EQ(pool_->HandPool()->CountActive(), 0u);
    EXPECT_EQ(pool_->HandPool()->CountInactive(), 1u);
    EXPECT_FALSE(first->Owner().ActiveSelf());

    // A step reached again takes a hand again; after the scene's pools are gone its end destroys it.
    pointer->Initialize();
    TutorialHand* again = pointer->Hand();
    ASSERT_NE(again, nullptr);
    // The pool goes away while the hand is still out, so the activity has nowhere to return it and
    // must destroy it. The start after that has to cope with getting no hand.
    pool_->Dispose();
    pointer->Dispose();
    EXPECT_TRUE(again->Owner().IsDestroyed());
    pointer->Initialize();
    EXPECT_EQ(pointer->Hand(), nullptr) << "no pool, no hand";
}

TEST_F(HandActivitiesTest, AHintHandHidesWhileTheHudIsCovered) {
    auto hint = MakePointer(true);
    // Neither a hint nor in front of the HUD, this one must stay visible in every row below. Both
    // pointers hold a hand at the same time.
    auto plain = MakePointer(false, true);
    hint->Initialize();
    plain->Initialize();
    ASSERT_NE(hint->Hand(), nullptr);
    ASSERT_NE(plain->Hand(), nullptr);
    EXPECT_EQ(plain->Hand()->Owner().Parent(), worldRoot_) << "beneath the HUD";

    struct Case {
        const char* what;
        bool onlyHud;
        bool popupOpen;
        bool hintShown;
    };
    // The hint shows only while onlyHud is true and popupOpen is false. A popup over the HUD
    // (true, true) hides it just as a window (false, false) does, and the last row repeats the
    // second to show that hiding is undone.
    for (const Case& c : {Case{"a closable window open", false, false, false},
                          Case{"the HUD alone", true, false, true}, Case{"a popup open", true, true, false},
                          Case{"both", false, true, false}, Case{"both closed again", true, false, true}}) {
        screens_.onlyHud = c.onlyHud;
        screens_.popupOpen = c.popupOpen;
        hint->Tick();
        plain->Tick();
        EXPECT_EQ(hint->Hand()->Owner().ActiveSelf(), c.hintShown) << c.what;
        EXPECT_TRUE(plain->Hand()->Owner().ActiveSelf()) << c.what;
    }
    // The hand is hidden by this Tick and goes back to the pool hidden. No Tick follows the new
    // Initialize, so the start itself must switch the hand on, even though onlyHud is still false.
    screens_.onlyHud = false;
    hint->Tick();
    hint->Dispose();
    hint->Initialize();
    EXPECT_TRUE(hint->Hand()->Owner().ActiveSelf()) << "a hand taken again starts shown";
}

// The hand's origin sits on the target's place plus the offset, or on its pointing pivot, and
// follows the target every frame.
TEST_F(HandActivitiesTest, TheHandPointsAtThePivotOrThePlaceAndFollows) {
    auto pointer = MakePointer(false, false, SerializableVector2{10.0f, -20.0f});
    pointer->Initialize();
    ASSERT_NE(pointer->Hand(), nullptr);
    // The reference stays valid to the end of the test because the pointer keeps the same hand
    // throughout.
    const GameObject& hand = pointer->Hand()->Owner();
    // The offset is added in screen units: a target at (400, 700) puts the hand at (410, 680). The
    // small tolerance allows for rounding in the conversions.
    platform::ui::Vector2 expected = ScreenPointOf(*target_) + platform::ui::Vector2{10.0f, -20.0f};
    EXPECT_NEAR(ScreenPointOf(hand).x, expected.x, 0.01f);
    EXPECT_NEAR(ScreenPointOf(hand).y, expected.y, 0.01f);
    EXPECT_EQ(pointer->TargetUiObject(), &platform::ui::RectTransform::Of(*target_));

    platform::ui::RectTransform::Of(*target_).SetAnchoredPosition({250.0f, -400.0f});
    pointer->Tick();
    // Worked out again because the earlier value holds the target's old place.
    expected = ScreenPointOf(*target_) + platform::ui::Vector2{10.0f, -20.0f};
    EXPECT_NEAR(ScreenPointOf(hand).x, expected.x, 0.01f);
    EXPECT_NEAR(ScreenPointOf(hand).y, expected.y, 0.01f);

    // The pivot is added after the start, so Tick has to look for it again and not rely on what
    // Initialize found. The offset applies to the pivot's point as well.
    auto& pivot =
        target_->AddComponent<UiTutorialPointPivot>(&platform::ui::RectTransform::Of(*target_), 1.0f, 0.0f);
    pointer->Tick();
    const platform::engine::Vector3 aim = pivot.GetTutorialUIPoint();
    EXPECT_NEAR(ScreenPointOf(hand).x, aim.x + 10.0f, 0.01f);
    EXPECT_NEAR(ScreenPointOf(hand).y, aim.y - 20.0f, 0.01f);
    // Were both points at the same x, the horizontal check above would pass even with the pivot
    // ignored.
    EXPECT_NE(aim.x, ScreenPointOf(*target_).x);
}

TEST_F(HandActivitiesTest, BubblesComeFromTheirSpeakersPoolAndShowTheirText) {
    int sounds = 0;
    auto record = std::make_shared<ShowBubbleActivityData>();
    record->TextKey = "TutorialBubbleHello";
    record->Offset = {50.0f, 120.0f};
    record->Speaker = TutorialSpeaker::Selma;
    // The callback counts through a reference, so the counter is declared before the activity and
    // outlives it.
    ShowBubbleActivity selma(record, *view_, *pool_, [&sounds] { ++sounds; });
    selma.Initialize();
    ASSERT_NE(selma.Bubble(), nullptr);
    EXPECT_EQ(selma.Bubble()->Owner().Name(), TutorialProvider::Bubble2Key);
    EXPECT_EQ(selma.Bubble()->Owner().Parent(), view_->ItemsRoot());
    EXPECT_EQ(selma.Bubble()->Text()->TokenValue(), "TutorialBubbleHello");
    // Of the offset (50, 120) only the vertical part is applied, which puts the bubble at (0,
    // 120).
    const platform::ui::Vector2 place =
        platform::ui::RectTransform::Of(selma.Bubble()->Owner()).AnchoredPosition();
    EXPECT_EQ(place.x, 0.0f) << "keeps its horizontal place";
    EXPECT_EQ(place.y, 120.0f);
    EXPECT_EQ(sounds, 1);
    selma.Dispose();
    selma.Dispose();
    EXPECT_EQ(pool_->BubblePool2()->CountInactive(), 1u);
    EXPECT_EQ(pool_->BubblePool2()->CountActive(), 0u);

    auto phrase = std::make_shared<EventBubbleActivityData>();
    phrase->PhraseId = 3;
    // The sound callback may be null. The last callback supplies the middle of the text key:
    // "Candy" with phrase 3 gives Tutorial_Candy_Phrase_3. This bubble comes from the other pool,
    // under BubbleKey.
    EventBubbleActivity event(phrase, *view_, *pool_, nullptr, [] { return std::string("Candy"); });
    event.Initialize();
    ASSERT_NE(event.Bubble(), nullptr);
    EXPECT_EQ(event.Bubble()->Owner().Name(), TutorialProvider::BubbleKey);
    EXPECT_EQ(event.Bubble()->Text()->TokenValue(), "Tutorial_Candy_Phrase_3");
    event.Dispose();
    EXPECT_EQ(pool_->BubblePool()->CountInactive(), 1u);
}

// The records read from a sequence document, and the nodes built only where the scene handed over
// its tutorial layer and pools.
TEST_F(HandActivitiesTest, TheFactoryBuildsHandsAndBubblesFromTheirRecordsWithTheScenesViews) {
    // Two activities without a begin node or a step are enough for the factory to build a
    // sequence.
    const auto asset = Sequence(
        "hands", 0,
        {"{\"$type\": \"ShowBubbleActivityData\", \"Guid\": " + Id(1) +
             ", \"TextKey\": \"TutorialBubbleHello\", \"Offset\": {\"x\": 50, \"y\": 120}, \"Speaker\": 2}",
         "{\"$type\": \"DragAnimationActivityData\", \"Guid\": " + Id(2) +
             ", \"From\": {\"x\": 1, \"y\": 2}, \"To\": {\"x\": 3, \"y\": 4}, \"FastAnimation\": true}"});
    MemoryTutorialData progress;
    TutorialNodeServices services;
    services.UserDataContainer = &progress;
    TutorialCheckPoint::Activations checkPoints;
    TutorialSequenceList sequences;
    platform::reactive::Subject<TutorialEvent> events;
    // Constructing the factory with just the user data set is accepted; the missing view and pools
    // come up only when a node that needs them is created.
    TutorialSequenceFactory bare(services, checkPoints, sequences, events);
    EXPECT_THROW(bare.CreateSequence(*asset), std::logic_error);

    // The added services are borrowed pointers to objects of the fixture, which outlives this
    // test's locals.
    services.View = view_;
    services.WorldRoot = worldRoot_;
    services.ProviderPool = pool_.get();
    services.Screens = &screens_;
    TutorialSequenceFactory factory(services, checkPoints, sequences, events);
    const std::unique_ptr<TutorialSequence> built = factory.CreateSequence(*asset);
    // Checked before indexing. The nodes come in record order, so the bubble is at 0 and the drag
    // gesture at 1.
    ASSERT_EQ(built->TutorialObjects().size(), 2u);
    auto* bubble = dynamic_cast<ShowBubbleActivity*>(built->TutorialObjects()[0].get());
    auto* drag = dynamic_cast<DragAnimationActivity*>(built->TutorialObjects()[1].get());
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(drag, nullptr);
    // Speaker 2 in the document is read as Selma.
    EXPECT_EQ(bubble->Data().Speaker, TutorialSpeaker::Selma);
    EXPECT_EQ(bubble->Data().Offset.y, 120.0f);
    // The x and y of From and To become whole grid cells, so {"x": 1, "y": 2} is the cell (1, 2).
    EXPECT_EQ(drag->GridPositionFrom(), (common::Int2{1, 2}));
    EXPECT_EQ(drag->GridPositionTo(), (common::Int2{3, 4}));
    EXPECT_TRUE(drag->Data().FastAnimation);

    // Without the field's camera the gesture still plays, from the layer's centre.
    drag->Initialize();
    ASSERT_NE(drag->Hand(), nullptr);
    EXPECT_TRUE(drag->Hand()->IsAnimating());
    // The drag gesture takes its hand from the same pool as the pointers, so no active hand may be
    // left after its end.
    drag->Dispose();
    EXPECT_EQ(pool_->HandPool()->CountActive(), 0u);
}

}  // namespace hand_activity_cases
}  // namespace tobrins::tutorial::testing
