/*
 * Checks what images and texts store and how large they ask to be. Preferred sizes are read
 * through LayoutUtility, with axis 0 for the width and 1 for the height, and depend on the sprite
 * or text as well as on settings such as pixel density and font size.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

class ImageTextTest : public testing::UiTest {};

TEST_F(ImageTextTest, FillAmountStaysWithinZeroAndOne) {
    engine::GameObject& canvas = MakeCanvas();
    auto& image = *MakeImage(canvas, "Bar").GetComponent<Image>();
    log::ScopedLogCapture logs;
    const std::vector<std::pair<float, float>> cases = {
        {0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
    // One image takes the values in turn, so NaN arrives when the stored amount is already 0 from
    // the case before.
    for (const auto& [set, stored] : cases) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.FillAmount(), stored) << set;
    }
    // One warning for the four values, so at least one of the two out of range amounts is clamped
    // without a message.
    EXPECT_EQ(logs.Count(log::LogLevel::Warning), 1u);
}

TEST_F(ImageTextTest, SpriteSizesInCanvasUnitsFollowPixelDensities) {
    engine::GameObject& canvas = MakeCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    auto& image = *MakeImage(canvas, "Icon").GetComponent<Image>();
    const RectTransform& rect = RectTransform::Of(image.Owner());
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 0), 0.0f) << "no sprite, no size";

    // The last number is the sprite's pixels per unit. Sizes are pixels * reference / 200: with
    // the default reference the width is 128 * 100 / 200 = 64, and with 50 it is 128 * 50 / 200 =
    // 32.
    image.SetSprite(assets::Sprite{"chest", 128, 64, {16, 8, 16, 8}, 200});
    image.SetNativeSize();
    EXPECT_EQ(rect.SizeDelta(), (Vector2{64, 32}));
    scaler.SetReferencePixelsPerUnit(50);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 0), 32.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 1), 16.0f);
    // The borders add up to 16 + 16 = 32 pixels across and 8 + 8 = 16 down; times 50 / 200 that
    // makes 8 and 4.
    image.SetType(ImageType::Sliced);  // only the borders must fit
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 0), 8.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 1), 4.0f);
    EXPECT_EQ(image.SpriteKey(), "chest");
}

TEST_F(ImageTextTest, TextKeepsItsMarkupAndMeasuresOnlyWhatShows) {
    engine::GameObject& canvas = MakeCanvas();
    auto& text = MakeRect(canvas, "Label").AddComponent<Text>();
    text.SetText("<color=#7CFC00>+150</color> <b>gems</b> <3");
    EXPECT_EQ(text.GetText(), "<color=#7CFC00>+150</color> <b>gems</b> <3");
    // "<3" is no tag and stays visible, while the known tags around the words are removed.
    EXPECT_EQ(text.VisibleText(), "+150 gems <3");
    text.SetRichText(false);
    EXPECT_EQ(text.VisibleText(), text.GetText());

    text.SetRichText(true);
    text.SetText("<size=40>Größe</size>\nab");
    text.SetFontSize(10);
    const RectTransform& rect = RectTransform::Of(text.Owner());
    // The word has 5 characters but 7 bytes in UTF-8, so counting bytes would give 35 instead of
    // 25. The size tag does not enter the result either: the component's font size of 10 is used.
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 0), 5 * 10 * 0.5f) << "widest line, in characters";
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 1), 2 * 10 * 1.2f);

    // The measure is static and therefore shared by all texts. It has to be cleared again below,
    // or later tests in the same process would get these sizes.
    Text::SetMeasure([](const Text& measured) {
        return Vector2{static_cast<float>(measured.GetText().size()), 7};
    });
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(rect, 1), 7.0f);
    Text::SetMeasure({});

    log::ScopedLogCapture logs;
    text.SetFontSize(0);
    EXPECT_FLOAT_EQ(text.FontSize(), 10.0f);
    EXPECT_TRUE(logs.Contains("font size", log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::platform::ui
