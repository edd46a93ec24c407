#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

// A 400 x 400 vertical list whose 1000 units tall content starts scrolled to the top.
class ScrollRectTest : public testing::UiTest {
protected:
    ScrollRectTest() {
        engine::GameObject& canvas = MakeCanvas();
        engine::GameObject& view = MakeImage(canvas, "ScrollView", At(0, 0, 400, 400));
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content =
            &RectTransform::Of(MakeRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}}));
        scroll->SetContent(content);
    }

    float ContentY() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheViewOntoTheHiddenPartOfTheContent) {
    struct Case {
        float set;
        float contentY;  // how far the content moved up
        float normalized;
    };
    const std::vector<Case> cases = {
        {0.0f, 600, 0}, {0.25f, 450, 0.25f}, {1.0f, 0, 1}, {1.5f, 0, 1}, {-2.0f, 600, 0}, {0.5f, 300, 0.5f},
    };
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    for (const auto& item : cases) {
        SCOPED_TRACE(item.set);
        scroll->SetVerticalNormalizedPosition(item.set);
        EXPECT_NEAR(ContentY(), item.contentY, 0.01f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), item.normalized, 1e-4f);
    }
    // Moved from outside, the content reads where it is, kept within 0..1.
    content->SetAnchoredPosition({0, 900});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ContentThatFitsStaysOnItsPivotsSide) {
    content->SetSizeDelta({0, 200});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);

    // Pulled down, a short list springs back to the top, not to the bottom.
    content->SetAnchoredPosition({0, -50});
    RunFrames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    scroll->SetMovement(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    std::vector<float> announced;
    scroll->OnValueChanged().Subscribe([&announced](Vector2 position) { announced.push_back(position.y); });

    events.PointerDown({200, 200});
    events.PointerMove({200, 215});  // the drag starts here, once past the threshold
    events.PointerMove({200, 315});
    EXPECT_NEAR(ContentY(), 100, 0.01f);
    EXPECT_NEAR(announced.back(), 500.0f / 600.0f, 1e-4f);
    events.PointerMove({200, 5000});
    EXPECT_NEAR(ContentY(), 600, 0.01f);
    events.PointerUp({200, 5000});
    EXPECT_FALSE(scroll->IsDragging());
    RunFrames(3);
    EXPECT_NEAR(ContentY(), 600, 0.01f);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastAnEdgeResistsAndSpringsBack) {
    scroll->SetInertia(false);
    events.PointerDown({200, 300});
    events.PointerMove({200, 285});
    events.PointerMove({200, 185});  // pulls the top of the content 100 units down
    const float pulled = ContentY();
    EXPECT_LT(pulled, -40.0f);
    EXPECT_GT(pulled, -60.0f) << "pulled past the edge, content follows only part of the way";
    events.PointerMove({200, -2000});
    EXPECT_GT(ContentY(), -400.0f) << "never a whole view length";
    events.PointerUp({200, -2000});

    RunFrames(3);
    EXPECT_GT(ContentY(), -400.0f);
    EXPECT_LT(ContentY(), 0.0f);
    RunFrames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    events.PointerDown({200, 100});
    events.PointerMove({200, 115});
    RunFrames(1);
    events.PointerMove({200, 165});
    RunFrames(1);
    events.PointerUp({200, 165});
    const float released = ContentY();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);

    RunFrames(10);
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(scroll->Velocity().y, speed);
    scroll->StopMovement();
    const float stopped = ContentY();
    RunFrames(2);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewportCannotBePressed) {
    engine::GameObject& row =
        MakeImage(content->Owner(), "Row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -450}, {0, 50}});
    int clicks = 0;
    row.AddComponent<Button>().OnClick().Subscribe([&clicks] { ++clicks; });
    // The row hangs 450 below the content's top. Scrolled to the bottom, the content moved up
    // by 600 and the row (y 500..550) lies above the viewport, still on the screen.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(RectTransform::Of(row).ContainsScreenPoint({200, 525}));
    EXPECT_TRUE(UiRaycaster::RaycastAll({200, 525}).empty());
    events.PointerDown({200, 525});
    events.PointerUp({200, 525});
    EXPECT_EQ(clicks, 0);

    scroll->SetVerticalNormalizedPosition(0.5f);  // content up by 300: the row spans y 200..250
    events.PointerDown({200, 225});
    events.PointerUp({200, 225});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tobrins::platform::ui
