/*
 * Checks how a scale factor is chosen from the scaler's settings and the screen size, and how it
 * reaches the canvas. The scaler works on the Canvas of its own object, and rectangles on that
 * canvas are then measured in screen units divided by the factor. No frame is run between a change
 * and its checks, so the new factor has to be visible at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

using testing::ExpectRectNear;

class CanvasScalerTest : public testing::UiTest {};

struct FactorCase {
    std::string name;
    ScaleMode mode;
    ScreenMatchMode match;
    // Weight between the two ratios: 0 takes width / 1080, 1 takes height / 1920. The Expand and
    // Shrink rows leave it at 0.
    float matchWidthOrHeight;
    device::ScreenSize screen;
    // Also the divisor for the expected canvas size, so a row must not use 0 here.
    float expected;
};

// The halfway rows average logarithms, not ratios. For 2160 x 1920 the ratios are 2 and 1, the
// base 2 logs 1 and 0, their mean 0.5, and the factor 2^0.5. For 2160 x 960 the logs 1 and -1
// cancel and give 1, where a plain average of 2 and 0.5 would give 1.25.
TEST_F(CanvasScalerTest, ScaleFactorFollowsModeAndScreen) {
    // Reference resolution 1080 x 1920 throughout.
    const std::vector<FactorCase> cases = {
        {"constant pixel size ignores the screen",
         ScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {500, 500},
         1.0f},
        {"reference screen",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1080, 1920},
         1.0f},
        {"follows the width",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {540, 1920},
         0.5f},
        {"follows the height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {540, 3840},
         2.0f},
        {"halfway blends in log space",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {2160, 1920},
         std::sqrt(2.0f)},
        {"opposite ratios cancel at halfway",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {2160, 960},
         1.0f},
        {"expand takes the smaller ratio",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {2160, 2880},
         1.5f},
        {"shrink takes the larger ratio",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Shrink,
         0,
         {2160, 2880},
         2.0f},
    };
    engine::GameObject& object = MakeCanvas();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    const Canvas& canvas = *object.GetComponent<Canvas>();
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // One scaler goes through the whole table, so each row sets the mode, match, weight and
        // screen; a value left out would carry over from the row before.
        scaler.SetMode(item.mode);
        scaler.SetMatchMode(item.match);
        scaler.SetMatchWidthOrHeight(item.matchWidthOrHeight);
        device.SetScreenSize(item.screen);
        // The first check calculates a factor for a given size, the second reads the one that has
        // arrived on the canvas.
        EXPECT_NEAR(scaler.ScaleFactorFor(item.screen), item.expected, 1e-5f);
        EXPECT_NEAR(canvas.ScaleFactor(), item.expected, 1e-5f);
        // The canvas then spans the screen in its own units.
        ExpectRectNear(RectTransform::Of(object).CanvasRect(),
                       {0, 0, static_cast<float>(item.screen.width) / item.expected,
                        static_cast<float>(item.screen.height) / item.expected});
    }
}

TEST_F(CanvasScalerTest, NestedCanvasesUseTheRootFactor) {
    engine::GameObject& root = MakeCanvas();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetMode(ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(2.0f);
    // The rectangle is given in canvas units; at factor 2 its 10, 10, 100, 100 becomes 20, 20,
    // 200, 200 on the screen.
    engine::GameObject& popup = MakeRect(root, "Popup", At(10, 10, 100, 100));
    const Canvas& nested = popup.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 2.0f);
    // A nested canvas is laid out like any rectangle, not stretched over the screen.
    ExpectRectNear(RectTransform::Of(popup).ScreenRect(), {20, 20, 200, 200});
}

TEST_F(CanvasScalerTest, BadSettingsAreRefusedAndTheOldOnesKept) {
    engine::GameObject& object = MakeCanvas();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetConstantScaleFactor(1.25f);
    // Capture starts after the valid settings, so the count below covers just the five calls that
    // follow.
    log::ScopedLogCapture logs;

    scaler.SetReferenceResolution({0, 1920});
    scaler.SetReferenceResolution({1080, std::nanf("")});
    scaler.SetConstantScaleFactor(-1.0f);
    object.GetComponent<Canvas>()->SetScaleFactor(0.0f);
    // Out of range but not refused: 3 is brought down to the upper limit 1.
    scaler.SetMatchWidthOrHeight(3.0f);

    EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{1080, 1920}));
    EXPECT_FLOAT_EQ(scaler.ConstantScaleFactor(), 1.25f);
    // The mode is not set in this test, so the 1.25 on the canvas relies on the scaler's default
    // mode applying the constant factor.
    EXPECT_FLOAT_EQ(object.GetComponent<Canvas>()->ScaleFactor(), 1.25f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(logs.Count(log::LogLevel::Warning), 4u);
}

}  // namespace
}  // namespace tobrins::platform::ui
