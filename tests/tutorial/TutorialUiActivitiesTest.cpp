/*
 * Tests the activities that press, scroll, lock and limit the interface during a tutorial step.
 * Fakes stand in for the scene's switches and record what they were told, and a fake finder
 * supplies the object an activity works on. Most cases call Initialize and Dispose by hand, which
 * shows what lasts for the step and what stays after it. The input cases share the process-wide
 * input limit, so their fixture releases it before and after each one. The last case builds the
 * same kinds of activity from a sequence document through the factory.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "field/Barrel.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Field.h"
#include "field/Worker.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/TutorialViewsTestSupport.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/factory/TutorialSequenceFactory.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/TutorialUiActivities.h"
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"
#include "tutorial/runtime/TutorialEvent.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/common/TutorialId.h"
#include "ui/root/UIProvider.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace ui_activity_cases {

using platform::engine::GameObject;

// Pads the number to two digits so that the last group of the id has its twelve characters: 2
// gives "000000000302". It holds for 0 to 99.
SerializableGuid UiNodeId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000003" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

// Keeps every call in order, the clearing nullopt included, so a test can compare the whole
// history and not just the final state.
struct FakeDropCell final : ITutorialDropCell {
    std::vector<std::optional<common::Int2>> set;
    void SetTutorialDropPosition(std::optional<common::Int2> cell) override { set.push_back(cell); }
};

// SetActive does not touch the stop count, so stops grows only when an activity asks for the stop
// itself.
struct FakeCameraScroll final : ITutorialCameraScroll {
    bool active = true;
    int stops = 0;
    bool IsActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
    void StopMovement() override { ++stops; }
};

// Empty until the first call, which tells "never switched" from "switched off". Only the last
// value is kept.
struct FakeClicks final : ITutorialClickSwitch {
    std::optional<bool> enabled;
    void SetEnabled(bool value) override { enabled = value; }
};

// A null entity is recorded like any other, so lifting the filter shows up as an entry of its own.
struct FakeClickFilter final : ITutorialClickFilter {
    std::vector<std::shared_ptr<field::Entity>> set;
    void SetFilter(std::shared_ptr<field::Entity> entity) override { set.push_back(std::move(entity)); }
};

struct FakeShop final : ITutorialShop {
    std::vector<shop::ShopCategoryType> scrolled;
    void ScrollOpenShopTo(shop::ShopCategoryType category) override { scrolled.push_back(category); }
};

class UiActivitiesTest : public TutorialViewsTest {
protected:
    // Links an activity to a finder that finds the object.
    template <typename Activity>
    void LinkTo(Activity& activity, GameObject* object) {
        // The container holds a single node, the finder with id 2. The activity's record must name
        // that id, as the records from RecordWithFinder do.
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        auto finder = std::make_unique<FakeFinder<GameObject*>>(UiNodeId(2));
        finder->value = object;
        nodes.push_back(std::move(finder));
        activity.Link(TutorialNodesContainer(nodes));
        // Moving the vector leaves the finder at its heap address, so a pointer the activity took
        // while linking stays valid.
        kept_.push_back(std::move(nodes));
    }

    // The record is returned non-const so that a test can fill in further fields before it builds
    // the activity.
    template <typename Data>
    static std::shared_ptr<Data> RecordWithFinder() {
        auto record = std::make_shared<Data>();
        record->Guid = UiNodeId(1);
        record->Finder = UiNodeId(2);
        return record;
    }

    // Links an activity to a finder of the given kind that answers the value.
    template <typename T, typename Activity>
    void LinkToFinderOf(Activity& activity, T value) {
        // Works like LinkTo, but the caller picks the finder's result type. That allows a list of
        // objects, an entity, or a kind the activity cannot use.
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        auto finder = std::make_unique<FakeFinder<T>>(UiNodeId(2));
        finder->value = std::move(value);
        nodes.push_back(std::move(finder));
        activity.Link(TutorialNodesContainer(nodes));
        kept_.push_back(std::move(nodes));
    }

    // Content 1600 high in a list 400 high leaves 1200 to scroll, so a normalized position has a
    // real range to move through. The list begins at 0, and a scroll to 1 therefore covers all of
    // it.
    platform::ui::ScrollRect& List() {
        GameObject& list = view_->ItemsRoot()->CreateChild("List");
        platform::ui::RectTransform::Of(list).SetSizeDelta({400.0f, 400.0f});
        GameObject& content = list.CreateChild("Content");
        auto& contentRect = platform::ui::RectTransform::Of(content);
        contentRect.SetSizeDelta({400.0f, 1600.0f});
        auto& scroll = list.AddComponent<platform::ui::ScrollRect>();
        scroll.SetContent(&contentRect);
        scroll.SetVerticalNormalizedPosition(0.0f);
        return scroll;
    }

    // Owns the finders until the fixture is destroyed. The activities are locals of the test body
    // and go before it, so none outlives its finder.
    std::vector<std::vector<std::unique_ptr<TutorialObject>>> kept_;
};

// The input limit is process-wide: each case starts and ends without one.
class TutorialInputActivitiesTest : public UiActivitiesTest {
protected:
    TutorialInputActivitiesTest() { TutorialInputBlocker::Release(); }
    // Runs even when an ASSERT ends the case early, so a limit set there does not reach the next
    // case.
    ~TutorialInputActivitiesTest() override { TutorialInputBlocker::Release(); }

    // The flags are given in the order interface, taps, drags, and true means unlocked. No ids are
    // set because these locks are not linked to a finder.
    std::shared_ptr<InputLockActivityData> Lock(bool uiUnlocked, bool clickUnlocked, bool dragUnlocked) {
        auto record = std::make_shared<InputLockActivityData>();
        record->UiUnlocked = uiUnlocked;
        record->ClickUnlocked = clickUnlocked;
        record->DragUnlocked = dragUnlocked;
        return record;
    }

    // How many entries of the object the list holds.
    std::size_t Entries(GameObject& object) const {
        std::size_t count = 0;
        for (const auto& listed : blocker_.State().InteractableObjects) {
            // The list holds weak references. An expired one locks to null and is not counted,
            // while an object listed twice counts as two.
            count += listed.lock().get() == &object ? 1 : 0;
        }
        return count;
    }

    TutorialInputBlocker blocker_;
    // Taps and drags go through the same interface, so two separate fakes show which of them an
    // activity switched.
    FakeClicks clicks_;
    FakeClicks drags_;
};

TEST_F(UiActivitiesTest, TheButtonIsPressedEvenWhileItTakesNoTouches) {
    GameObject& object = view_->ItemsRoot()->CreateChild("Button");
    auto& button = object.AddComponent<platform::ui::Button>();
    // The button refuses touches from here on, so the click counted below can only come from the
    // activity.
    button.SetInteractable(false);
    int clicks = 0;
    auto subscription = button.OnClick().Subscribe([&clicks](auto) { ++clicks; });
    ClickButtonActivity press(RecordWithFinder<ClickButtonActivityData>());
    LinkTo(press, &object);
    press.Initialize();
    EXPECT_EQ(clicks, 1);

    ClickButtonActivity nothing(RecordWithFinder<ClickButtonActivityData>());
    // The finder is linked but answers null. Initialize must accept that, and the count stays at
    // the 1 from the first press.
    LinkTo(nothing, nullptr);
    nothing.Initialize();
    EXPECT_EQ(clicks, 1) << "no object, no click";
}

TEST_F(UiActivitiesTest, TheListScrollsInAQuarterSecondAndALockGivesBackItsState) {
    platform::ui::ScrollRect& list = List();
    auto record = RecordWithFinder<ScrollToValueActivityData>();
    record->Value = 1.0f;
    ScrollToValueActivity scroll(record);
    LinkTo(scroll, &list.Owner());
    ASSERT_NEAR(list.VerticalNormalizedPosition(), 0.0f, 0.001f);
    scroll.Initialize();
    // Half the duration has to land strictly between the ends. The exact value is left open, so
    // the check does not depend on the easing curve.
    Advance(ScrollToValueActivity::ScrollSeconds / 2.0);
    EXPECT_GT(list.VerticalNormalizedPosition(), 0.0f);
    EXPECT_LT(list.VerticalNormalizedPosition(), 1.0f);
    Advance(ScrollToValueActivity::ScrollSeconds / 2.0);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.001f);

    struct Case {
        const char* what;
        bool enabledBefore;
        int starts;
    };
    // The third case guards the remembered state: the second start finds the list already disabled
    // by the first, and must not take that as the state to give back.
    for (const Case& c : {Case{"an enabled list", true, 1}, Case{"a disabled list stays disabled", false, 1},
                          Case{"started twice before its end", true, 2}}) {
        // A new lock for each case, so no remembered state carries over from the one before.
        UiScrollLockActivity lock(RecordWithFinder<UiScrollLockActivityData>());
        LinkTo(lock, &list.Owner());
        list.SetEnabled(c.enabledBefore);
        for (int start = 0; start < c.starts; ++start) {
            lock.Initialize();
            EXPECT_FALSE(list.Enabled()) << c.what;
        }
        lock.Dispose();
        EXPECT_EQ(list.Enabled(), c.enabledBefore) << c.what;
    }
}

TEST_F(UiActivitiesTest, OneDropCellForTheStepAndSwitchesThatStay) {
    FakeDropCell drop;
    FakeDropCell drag;
    auto record = std::make_shared<LimitDropActivityData>();
    record->GridPosition = {4, 6};
    LimitDropActivity limit(record, drop, drag);
    limit.Initialize();
    limit.Dispose();
    // The cell arrives with Initialize and the clearing nullopt with Dispose. Both targets must
    // see the same pair, since the limit applies to drops and drags alike.
    const std::vector<std::optional<common::Int2>> expected{common::Int2{4, 6}, std::nullopt};
    EXPECT_EQ(drop.set, expected);
    EXPECT_EQ(drag.set, expected);

    FakeCameraScroll camera;
    auto block = std::make_shared<CameraScrollBlockActivityData>();
    block->ScrollUnlocked = false;
    CameraScrollBlockActivity stop(block, camera);
    stop.Initialize();
    EXPECT_FALSE(camera.active);
    EXPECT_EQ(camera.stops, 1) << "a glide stops at once";
    // The camera is already inactive, so this start changes nothing and the stop count stays at 1.
    stop.Initialize();
    stop.Dispose();
    EXPECT_EQ(camera.stops, 1) << "no change, no stop";
    EXPECT_FALSE(camera.active) << "the switch stays after the step";

    FakeClicks clicks;
    auto lock = std::make_shared<InputLockAdventureActivityData>();
    lock->AdventureClickUnlocked = true;
    InputLockAdventureActivity unlock(lock, clicks);
    // The fake keeps only its last value, so true after Dispose means the end of the step did not
    // switch taps back off.
    unlock.Initialize();
    unlock.Dispose();
    EXPECT_EQ(clicks.enabled, std::optional<bool>(true));
}

// The lock and its lifting stay after their steps; the field's listener keeps the field touchable
// under a UI limit, one entry per lock.
TEST_F(TutorialInputActivitiesTest, ALockLimitsTheUiToTheFieldsListenerAndSwitchesTapsAndDrags) {
    GameObject& listener = view_->ItemsRoot()->CreateChild("InputEventsListener");
    GameObject& button = view_->ItemsRoot()->CreateChild("Button");
    const InputBlockerState& state = blocker_.State();
    // Interface and taps are locked while drags stay open. The differing flags show that each one
    // reaches its own switch.
    InputLockActivity lock(Lock(false, false, true), blocker_, &listener, clicks_, drags_);
    InputLockActivity unlock(Lock(true, true, true), blocker_, &listener, clicks_, drags_);

    lock.Initialize();
    lock.Dispose();
    EXPECT_TRUE(state.IsInputLimited) << "the lock outlasts its step";
    // The child is created after the lock and is not listed itself. It counts as interactable
    // through its listed parent.
    EXPECT_TRUE(state.IsInteractable(&listener.CreateChild("Cell")));
    EXPECT_FALSE(state.IsInteractable(&button));
    EXPECT_EQ(clicks_.enabled, std::optional<bool>(false));
    EXPECT_EQ(drags_.enabled, std::optional<bool>(true));

    unlock.Initialize();
    EXPECT_FALSE(state.IsInputLimited);
    EXPECT_EQ(Entries(listener), 0U);
    EXPECT_EQ(clicks_.enabled, std::optional<bool>(true));

    // Two locks, one unlock: the limit is off, one listener entry is left for the next lock.
    lock.Initialize();
    lock.Initialize();
    // The listener's entries go from 0 to 1 and 2 with the two locks, and this unlock takes one
    // away, leaving 1.
    unlock.Initialize();
    EXPECT_FALSE(state.IsInputLimited);
    EXPECT_EQ(Entries(listener), 1U);

    // Without a listener the list is left alone.
    InputLockActivity bare(Lock(false, false, false), blocker_, nullptr, clicks_, drags_);
    bare.Initialize();
    EXPECT_TRUE(state.IsInputLimited);
    // The one entry is the listener's, left over from the two locks above. This lock added none.
    EXPECT_EQ(state.InteractableObjects.size(), 1U);
    EXPECT_EQ(drags_.enabled, std::optional<bool>(false));
}

// Access lasts for the step: exactly the entries it added go at its end, whatever else lists the
// same objects, and also when an object was destroyed meanwhile.
TEST_F(TutorialInputActivitiesTest, ElementAccessGrantsTheFoundObjectsForItsStepOnly) {
    GameObject& listener = view_->ItemsRoot()->CreateChild("InputEventsListener");
    GameObject& buy = view_->ItemsRoot()->CreateChild("Buy");
    GameObject& crateA = view_->ItemsRoot()->CreateChild("CrateA");
    GameObject& crateB = view_->ItemsRoot()->CreateChild("CrateB");
    const InputBlockerState& state = blocker_.State();
    // The temporary activity is gone after this statement, but the limit and the listener's entry
    // live in the blocker and stay for the rest of the case.
    InputLockActivity(Lock(false, true, true), blocker_, &listener, clicks_, drags_).Initialize();

    auto record = std::make_shared<ElementAccessActivityData>();
    record->Guid = UiNodeId(1);
    record->Finder = UiNodeId(2);
    ElementAccessActivity one(record, blocker_);
    LinkToFinderOf<GameObject*>(one, &buy);
    one.Initialize();
    // Starting again without a Dispose must not pile up entries: the first is given back before
    // the new one is added, so the count is 1 and not 2.
    one.Initialize();
    EXPECT_EQ(Entries(buy), 1U) << "a second start gives the first entries back";
    EXPECT_TRUE(state.IsInteractable(&buy.CreateChild("Label")));
    EXPECT_FALSE(state.IsInteractable(&crateA));

    ElementAccessActivity many(record, blocker_);
    // The null in the middle must not stop the objects after it from being granted. Buy is also
    // granted by the first activity, which brings it to two entries.
    LinkToFinderOf<std::vector<GameObject*>>(many, {&crateA, nullptr, &buy, &crateB});
    many.Initialize();
    EXPECT_EQ(Entries(buy), 2U);
    EXPECT_TRUE(state.IsInteractable(&crateB));

    // Takes back only this activity's own entry. Buy drops from two to one and stays interactable
    // through the other activity.
    one.Dispose();
    EXPECT_TRUE(state.IsInteractable(&buy)) << "the list still grants it";
    platform::engine::Destroy(crateA);
    // Ends the frame so that the destroyed crate is gone before its grant is given back. The
    // cleanup then has to remove an entry whose object no longer exists.
    EndFrame();
    many.Dispose();
    EXPECT_EQ(state.InteractableObjects.size(), 1U) << "only the field's listener is left";
    EXPECT_EQ(Entries(listener), 1U);
    EXPECT_FALSE(state.IsInteractable(&buy));
    EXPECT_TRUE(state.IsInputLimited) << "access never lifts the lock";

    // A node that finds neither kind grants nothing.
    ElementAccessActivity none(record, blocker_);
    // A grid cell is neither an object nor a list of objects, so the list keeps its single entry.
    LinkToFinderOf<common::Int2>(none, {1, 1});
    none.Initialize();
    EXPECT_EQ(state.InteractableObjects.size(), 1U);
}

TEST_F(TutorialInputActivitiesTest, TapsAreNarrowedToTheFoundEntityForTheStepAndTheShopIsScrolled) {
    using EntityPtr = std::shared_ptr<field::Entity>;
    auto record = std::make_shared<LimitClickActivityData>();
    record->Guid = UiNodeId(1);
    record->Finder = UiNodeId(2);
    FakeClickFilter filter;
    const EntityPtr barrel = std::make_shared<field::Barrel>();
    LimitClickActivity onBarrel(record, filter);
    LinkToFinderOf<EntityPtr>(onBarrel, barrel);
    onBarrel.Initialize();
    onBarrel.Dispose();
    // The entity is set by Initialize and the null by Dispose, which ends the narrowing with the
    // step.
    EXPECT_EQ(filter.set, (std::vector<EntityPtr>{barrel, nullptr}));

    filter.set.clear();
    LimitClickActivity onNothing(record, filter);
    LinkToFinderOf<EntityPtr>(onNothing, nullptr);
    onNothing.Initialize();
    // There is no Dispose here, so the single null comes from Initialize itself. It clears the
    // filter and does not leave an earlier one in force.
    EXPECT_EQ(filter.set, (std::vector<EntityPtr>{nullptr})) << "nothing found: no narrowing";

    // A filter on what cannot be tapped would leave the field without taps.
    filter.set.clear();
    LimitClickActivity onWorker(record, filter);
    LinkToFinderOf<EntityPtr>(onWorker, std::make_shared<field::Worker>());
    EXPECT_THROW(onWorker.Initialize(), TutorialError);
    // The history was emptied just before, so this null was set by the Initialize that threw. The
    // field is left without a filter despite the error.
    EXPECT_EQ(filter.set, (std::vector<EntityPtr>{nullptr}));

    FakeShop shop;
    auto scroll = std::make_shared<ShopScrollToActivityData>();
    scroll->ShopCategory = shop::ShopCategoryType::Chests;
    ShopScrollToActivity toChests(scroll, shop);
    toChests.Initialize();
    toChests.Dispose();
    // One entry after both calls: Dispose does not scroll the shop again or back.
    EXPECT_EQ(shop.scrolled, (std::vector<shop::ShopCategoryType>{shop::ShopCategoryType::Chests}));
}

// The records as a sequence document writes them (the shop's section as its number), and their
// nodes built only where the scene handed over what they switch.
TEST_F(TutorialInputActivitiesTest, TheFactoryBuildsTheInputAndShopActivitiesOverTheScenesSwitches) {
    using test_support::Id;
    // The order of these records fixes the indexes 0 to 5 used below. The finders come after the
    // activities that name them, so links have to be resolved by id and not by position.
    const auto asset = test_support::Sequence(
        "locks", 0,
        {"{\"$type\": \"InputLockActivityData\", \"Guid\": " + Id(1) +
             ", \"UiUnlocked\": false, \"ClickUnlocked\": true, \"DragUnlocked\": false}",
         "{\"$type\": \"ElementAccessActivityData\", \"Guid\": " + Id(2) + ", \"Finder\": " + Id(5) + "}",
         "{\"$type\": \"LimitClickActivityData\", \"Guid\": " + Id(3) + ", \"Finder\": " + Id(6) + "}",
         "{\"$type\": \"ShopScrollToActivityData\", \"Guid\": " + Id(4) + ", \"ShopCategory\": 4}",
         "{\"$type\": \"UiObjectByIdFinderData\", \"Guid\": " + Id(5) + ", \"Id\": \"BuyWorkerButton\"}",
         "{\"$type\": \"ElixirFromRockFinderData\", \"Guid\": " + Id(6) + "}"});
    test_support::MemoryTutorialData progress;
    TutorialNodeServices services;
    services.UserDataContainer = &progress;
    TutorialCheckPoint::Activations checkPoints;
    TutorialSequenceList sequences;
    platform::reactive::Subject<TutorialEvent> events;
    field::Field field;
    field.SetGridSize({11, 16});
    GameObject& interfaceRoot = view_->Owner().Parent()->CreateChild("Interface");
    ui::UIProvider& uiProvider = ui::UIProvider::Build(interfaceRoot);
    // The factory's locks get their listener from this provider and not from the test, so the
    // checks below make no sense without one.
    ASSERT_NE(uiProvider.InputEventsListener(), nullptr);
    GameObject& buy = view_->ItemsRoot()->CreateChild("Buy");
    // Carries the same id text as the UiObjectByIdFinderData record, which is how the finder
    // reaches this object under the given root.
    buy.AddComponent<ui::common::TutorialId>("BuyWorkerButton");
    TutorialUiAccessProvider access({view_->ItemsRoot()});
    services.Field = &field;
    services.UIProvider = &uiProvider;
    services.TutorialUiAccessProvider = &access;
    {
        // The field, the interface and the access provider are already set here. What is lacking
        // is the blocker, the switches, the filter and the shop.
        TutorialSequenceFactory bare(services, checkPoints, sequences, events);
        EXPECT_THROW(bare.CreateSequence(*asset), std::logic_error) << "no input blocker, taps or shop";
    }

    FakeClickFilter filter;
    FakeShop shop;
    services.TutorialInputBlocker = &blocker_;
    services.ClickSwitch = &clicks_;
    services.ClickFilter = &filter;
    services.DragSwitch = &drags_;
    services.Shop = &shop;
    // Created only after all the pointers are filled in, over the same services and the same
    // document that failed before.
    TutorialSequenceFactory factory(services, checkPoints, sequences, events);
    const std::unique_ptr<TutorialSequence> built = factory.CreateSequence(*asset);
    ASSERT_EQ(built->TutorialObjects().size(), 6U);
    // Each cast checks that the record at that index became the expected class. A wrong one gives
    // null and stops the case at the asserts below.
    auto* lock = dynamic_cast<InputLockActivity*>(built->TutorialObjects()[0].get());
    auto* grant = dynamic_cast<ElementAccessActivity*>(built->TutorialObjects()[1].get());
    auto* limit = dynamic_cast<LimitClickActivity*>(built->TutorialObjects()[2].get());
    auto* scroll = dynamic_cast<ShopScrollToActivity*>(built->TutorialObjects()[3].get());
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(grant, nullptr);
    ASSERT_NE(limit, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->Data().ShopCategory, shop::ShopCategoryType::Chests);

    // The activities are started directly, without activating the sequence, so the case needs no
    // begin node or steps.
    lock->Initialize();
    grant->Initialize();
    limit->Initialize();
    scroll->Initialize();
    const InputBlockerState& state = blocker_.State();
    EXPECT_TRUE(state.IsInputLimited);
    EXPECT_TRUE(state.IsInteractable(uiProvider.InputEventsListener())) << "the field's listener";
    EXPECT_TRUE(state.IsInteractable(&buy));
    // The grant reaches the found button and not its parent, so the rest of the items stay
    // blocked.
    EXPECT_FALSE(state.IsInteractable(view_->ItemsRoot()));
    EXPECT_EQ(clicks_.enabled, std::optional<bool>(true));
    EXPECT_EQ(drags_.enabled, std::optional<bool>(false));
    // The field is empty, so the finder has no entity to give and the activity sets the filter to
    // null.
    EXPECT_EQ(filter.set, (std::vector<std::shared_ptr<field::Entity>>{nullptr})) << "no elixir yet";
    EXPECT_EQ(shop.scrolled, (std::vector<shop::ShopCategoryType>{shop::ShopCategoryType::Chests}));
    grant->Dispose();
    EXPECT_FALSE(state.IsInteractable(&buy));
    // The finder keeps a result that is shared beyond this sequence. Clearing it keeps the outcome
    // of this case away from later ones.
    ElixirFromRockFinder::ClearSharedResult();
}

}  // namespace ui_activity_cases
}  // namespace tobrins::tutorial::testing
