#include <gtest/gtest.h>

#include "platform/backend/EventTranslator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::backend {
namespace {

using ui::RectTransform;
using ui::ScrollRect;

// A 400 x 400 vertical list in the screen's lower-left corner whose 1000 units tall content
// starts scrolled to the top: 600 units lie beyond the view.
class WheelScrollTest : public ui::testing::UiTest {
protected:
    WheelScrollTest() {
        engine::GameObject& canvas = MakeCanvas();
        engine::GameObject& view = MakeImage(canvas, "ScrollView", At(0, 0, 400, 400));
        view.AddComponent<ui::RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        auto& content =
            RectTransform::Of(MakeRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}}));
        scroll->SetContent(&content);
        MakeImage(content.Owner(), "Row", At(0, 900, 400, 100));
        RunFrames(1);
    }

    ScrollRect* scroll = nullptr;
};

TEST_F(WheelScrollTest, EachStepMovesAFixedDistanceOfTheHiddenContentAndStopsAtTheEnds) {
    ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // Over a row inside the list, the list under it scrolls: one step down is 60 of the 600.
    EXPECT_TRUE(EventTranslator::ScrollAt({200.0f, 350.0f}, {0.0f, -1.0f}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.9f, 1e-3f);
    EXPECT_TRUE(EventTranslator::ScrollAt({200.0f, 200.0f}, {0.0f, 3.0f}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_TRUE(EventTranslator::ScrollAt({200.0f, 200.0f}, {0.0f, -100.0f}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    // Nothing of the list under the point: nothing scrolls.
    EXPECT_FALSE(EventTranslator::ScrollAt({700.0f, 700.0f}, {0.0f, 1.0f}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tobrins::platform::backend
