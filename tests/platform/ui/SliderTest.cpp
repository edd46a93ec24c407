/*
 * Checks how a slider turns a number, a fraction or a pointer position into a value held within
 * its range, and how that value reaches the change event and the anchors of the fill and handle
 * rects. MakeSlider gives each test a new slider on its own canvas. Values set by code are read
 * back straight after the call with no frame run, and pointer input goes through the fixture's
 * event system.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

using testing::ExpectVectorNear;

class SliderTest : public testing::UiTest {
protected:
    // The slider spans x 100 to 300 and y 100 to 120. The pointer positions and the fill rect
    // expected below are worked out from these numbers.
    Slider& MakeSlider() {
        engine::GameObject& canvas = MakeCanvas();
        engine::GameObject& object = MakeImage(canvas, "Slider", At(100, 100, 200, 20));
        return object.AddComponent<Slider>();
    }
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        std::string name;
        float min;
        float max;
        bool whole;
        float set;
        float value;
        float normalized;
    };
    // The fraction is (value - min) / (max - min), taken after clamping and rounding: 2.5 rounds
    // to 2, so it is 0.2. For the backwards range it is (7.5 - 10) / (0 - 10) = 0.25, and 20
    // clamps to 10, the min end, giving 0. An empty range has no width to divide by and must give
    // 0.
    const std::vector<Case> cases = {
        {"inside", 0, 10, false, 2.5f, 2.5f, 0.25f},
        {"below", 0, 10, false, -3, 0, 0},
        {"above", 0, 10, false, 12, 10, 1},
        {"whole numbers round to even", 0, 10, true, 2.5f, 2, 0.2f},
        {"whole numbers round", 0, 10, true, 3.6f, 4, 0.4f},
        {"backwards range", 10, 0, false, 7.5f, 7.5f, 0.25f},
        {"backwards range clamps", 10, 0, false, 20, 10, 0},
        {"empty range", 5, 5, false, 7, 5, 0},
    };
    Slider& slider = MakeSlider();
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // One slider serves all rows, so rounding is switched off and the range opened wide first.
        // A row then does not start from the bounds of the row before.
        slider.SetWholeNumbers(false);
        slider.SetMinValue(-1000);
        slider.SetMaxValue(1000);
        slider.SetMinValue(item.min);
        slider.SetMaxValue(item.max);
        slider.SetWholeNumbers(item.whole);
        slider.SetValue(item.set);
        EXPECT_FLOAT_EQ(slider.Value(), item.value);
        EXPECT_FLOAT_EQ(slider.NormalizedValue(), item.normalized);
    }
}

TEST_F(SliderTest, ChangesAreAnnouncedOnceAndNarrowingTheRangeClampsTheValue) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(100);
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&values](float value) { values.push_back(value); });

    // Three of the five calls are heard. The second 80 changes nothing and 90 is set silently; the
    // new maximum then clamps 90 to 50, and half of 0 to 50 is 25.
    slider.SetValue(80);
    slider.SetValue(80);
    slider.SetValueWithoutNotify(90);
    slider.SetMaxValue(50);
    slider.SetNormalizedValue(0.5f);
    EXPECT_EQ(values, (std::vector<float>{80, 50, 25}));

    log::ScopedLogCapture logs;
    // NaN would slip through plain range comparisons, so it has to be refused: the value stays at
    // 25 and a warning is logged.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    EXPECT_TRUE(logs.Contains("NaN", log::LogLevel::Warning));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInTheSlidersDirection) {
    Slider& slider = MakeSlider();
    engine::GameObject& fill = MakeRect(slider.Owner(), "Fill", Stretch());
    engine::GameObject& handle = MakeRect(slider.Owner(), "Handle");
    slider.SetFillRect(&RectTransform::Of(fill));
    slider.SetHandleRect(&RectTransform::Of(handle));

    slider.SetValue(0.25f);
    ExpectVectorNear(RectTransform::Of(fill).AnchorMax(), {0.25f, 1});
    ExpectVectorNear(RectTransform::Of(handle).AnchorMin(), {0.25f, 0});
    // A quarter of the 200 wide slider is 50, measured from its left edge at 100.
    testing::ExpectRectNear(RectTransform::Of(fill).CanvasRect(), {100, 100, 50, 20});

    // Turning the direction alone must move both rects, with no new value set. The value 0.25 now
    // lies at 1 - 0.25 = 0.75, and the fill runs from there to the right edge.
    slider.SetDirection(Slider::Direction::RightToLeft);
    ExpectVectorNear(RectTransform::Of(fill).AnchorMin(), {0.75f, 0});
    ExpectVectorNear(RectTransform::Of(fill).AnchorMax(), {1, 1});
    ExpectVectorNear(RectTransform::Of(handle).AnchorMax(), {0.75f, 1});
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(10);
    // x = 150 is 50 of 200 along the slider, a quarter, so 2.5 of 10. The move to 250 gives 150 /
    // 200, so 7.5.
    events.PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    events.PointerMove({250, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    events.PointerMove({900, 110});  // past the end
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    events.PointerUp({900, 110});

    slider.SetInteractable(false);
    // The same press gave 2.5 above, so a value still at 10 shows that it was ignored.
    events.PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}

}  // namespace
}  // namespace tobrins::platform::ui
