#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/TutorialViewsTestSupport.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/TutorialUiActivities.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace ui_activity_cases {

using platform::engine::GameObject;

SerializableGuid UiNodeId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-0000000003" +
                                   std::string(number < 10 ? "0" : "") + std::to_string(number));
}

struct FakeDropCell final : ITutorialDropCell {
    std::vector<std::optional<common::Int2>> set;
    void SetTutorialDropPosition(std::optional<common::Int2> cell) override { set.push_back(cell); }
};

struct FakeCameraScroll final : ITutorialCameraScroll {
    bool active = true;
    int stops = 0;
    bool IsActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
    void StopMovement() override { ++stops; }
};

struct FakeClicks final : ITutorialClickSwitch {
    std::optional<bool> enabled;
    void SetEnabled(bool value) override { enabled = value; }
};

class UiActivitiesTest : public TutorialViewsTest {
protected:
    // Links an activity to a finder that finds the object.
    template <typename Activity>
    void LinkTo(Activity& activity, GameObject* object) {
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        auto finder = std::make_unique<FakeFinder<GameObject*>>(UiNodeId(2));
        finder->value = object;
        nodes.push_back(std::move(finder));
        activity.Link(TutorialNodesContainer(nodes));
        kept_.push_back(std::move(nodes));
    }

    template <typename Data>
    static std::shared_ptr<Data> RecordWithFinder() {
        auto record = std::make_shared<Data>();
        record->Guid = UiNodeId(1);
        record->Finder = UiNodeId(2);
        return record;
    }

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

    std::vector<std::vector<std::unique_ptr<TutorialObject>>> kept_;
};

TEST_F(UiActivitiesTest, TheButtonIsPressedEvenWhileItTakesNoTouches) {
    GameObject& object = view_->ItemsRoot()->CreateChild("Button");
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetInteractable(false);
    int clicks = 0;
    auto subscription = button.OnClick().Subscribe([&clicks](auto) { ++clicks; });
    ClickButtonActivity press(RecordWithFinder<ClickButtonActivityData>());
    LinkTo(press, &object);
    press.Initialize();
    EXPECT_EQ(clicks, 1);

    ClickButtonActivity nothing(RecordWithFinder<ClickButtonActivityData>());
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
    for (const Case& c : {Case{"an enabled list", true, 1}, Case{"a disabled list stays disabled", false, 1},
                          Case{"started twice before its end", true, 2}}) {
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
    stop.Initialize();
    stop.Dispose();
    EXPECT_EQ(camera.stops, 1) << "no change, no stop";
    EXPECT_FALSE(camera.active) << "the switch stays after the step";

    FakeClicks clicks;
    auto lock = std::make_shared<InputLockAdventureActivityData>();
    lock->AdventureClickUnlocked = true;
    InputLockAdventureActivity unlock(lock, clicks);
    unlock.Initialize();
    unlock.Dispose();
    EXPECT_EQ(clicks.enabled, std::optional<bool>(true));
}

}  // namespace ui_activity_cases
}  // namespace tobrins::tutorial::testing
