/*
 * Checks how a pixel size is picked for a label: from a best-fit range and a box, or from the font
 * size alone. The fixture gives the renderer under test a small offscreen surface and a driver
 * whose active scene holds one shared label. Tests set up that label, ask for its pixel size, then
 * measure separate probe labels at that size to see whether the text really fits. The last test
 * needs no renderer and covers the rules for storing a range on the label itself.
 */
#include "platform/backend/TextRenderer.h"

#include <SDL.h>

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::backend {
namespace {

// A software renderer over a small surface: the labels are measured with the real font.
class TextRendererTest : public ::testing::Test {
protected:
    TextRendererTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdlRenderer(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdlRenderer),
          text(driver.ActiveScene().CreateGameObject("Label").AddComponent<ui::Text>()) {}
    ~TextRendererTest() override {
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(surface);
    }

    // The label's unwrapped width at a pixel size.
    float WidthAt(const std::string& label, int pixelSize) {
        // A fresh probe for each measurement leaves the shared label's text and best-fit range
        // alone, so a test can measure between calls to PixelSize.
        engine::GameObject& probe = driver.ActiveScene().CreateGameObject("Probe");
        auto& measured = probe.AddComponent<ui::Text>();
        measured.SetText(label);
        measured.SetFontSize(static_cast<float>(pixelSize));
        return renderer.Measure(measured).value().x;
    }

    // Members are initialised in this order, whatever the constructor's list says: the surface
    // before the renderer that draws into it, and the driver before the label taken from its
    // scene.
    SDL_Surface* surface;
    SDL_Renderer* sdlRenderer;
    TextRenderer renderer;
    testing::GameDriver driver{testing::GameDriverOptions{}};
    ui::Text& text;
};

TEST_F(TextRendererTest, ABestFitLabelTakesTheLargestSizeItsBoxHoldsWithinItsRange) {
    text.SetText("Collect");
    text.SetBestFit(ui::Text::SizeRange{10.0f, 200.0f});

    // Tall and narrow: the word's width decides, and one pixel more would pass the box.
    const int byWidth = renderer.PixelSize(text, ui::Rect{0, 0, 100, 1000}, 1.0f);
    // A result above the minimum shows the size was found by fitting, not by falling back to the
    // low end of the range.
    EXPECT_GT(byWidth, 10);
    EXPECT_LE(WidthAt("Collect", byWidth), 100.0f);
    // Together with the check above this pins the size from both sides: it fits in 100 pixels and
    // the next whole size does not.
    EXPECT_GT(WidthAt("Collect", byWidth + 1), 100.0f);

    struct Case {
        const char* what;
        ui::Rect box;
        float scale;
        int expected;
    };
    // The scale multiplies both ends of the range: 200 at 0.5 gives 100, and 10 at 2 gives 20. The
    // minimum holds even when the text cannot fit, so an empty box still yields a drawable size
    // and not zero.
    for (const Case& c : {Case{"a roomy box gives the most", {0, 0, 4000, 4000}, 1.0f, 200},
                          Case{"the range is scaled to the screen", {0, 0, 4000, 4000}, 0.5f, 100},
                          Case{"a box too small for anything gives the least", {0, 0, 4, 4}, 1.0f, 10},
                          Case{"an empty box gives the least", {0, 0, 0, 0}, 2.0f, 20}}) {
        EXPECT_EQ(renderer.PixelSize(text, c.box, c.scale), c.expected) << c.what;
    }
}

TEST_F(TextRendererTest, ALongBestFitLabelWrapsRatherThanShrinkingToOneLine) {
    const std::string sentence = "Opens at level 2 of the mine";
    text.SetText(sentence);
    text.SetBestFit(ui::Text::SizeRange{8.0f, 100.0f});
    // Room for several lines, but not for the sentence on one line at a readable size.
    const int wrapped = renderer.PixelSize(text, ui::Rect{0, 0, 200, 200}, 1.0f);
    // At the chosen size the sentence is wider than the 200 pixel box on one line, so it can fit
    // only by wrapping. A fit that ignored wrapping would pick a smaller size and fail here.
    EXPECT_GT(WidthAt(sentence, wrapped), 200.0f);
    EXPECT_LE(WidthAt("level", wrapped), 200.0f);
}

TEST_F(TextRendererTest, ALabelWithoutBestFitIsDrawnAtItsFontSizeScaled) {
    text.SetText("Collect");
    text.SetFontSize(30.0f);
    // 30 times 1.5 is 45. The box of 10 by 10 is far too small for that and must not shrink the
    // text.
    EXPECT_EQ(renderer.PixelSize(text, ui::Rect{0, 0, 10, 10}, 1.5f), 45);
}

TEST(TextBestFitTest, ARangeThatCannotBeDrawnIsRefusedAndTheLastOneKept) {
    testing::GameDriver driver{testing::GameDriverOptions{}};
    auto& text = driver.ActiveScene().CreateGameObject("Label").AddComponent<ui::Text>();
    text.SetBestFit(ui::Text::SizeRange{10.0f, 40.0f});
    // Three ways a range is refused: a minimum of zero, a minimum above the maximum, and an
    // infinite maximum.
    for (const auto range : {ui::Text::SizeRange{0.0f, 40.0f}, ui::Text::SizeRange{50.0f, 40.0f},
                             ui::Text::SizeRange{10.0f, std::numeric_limits<float>::infinity()}}) {
        text.SetBestFit(range);
        ASSERT_TRUE(text.BestFit().has_value());
        EXPECT_EQ(text.BestFit()->min, 10.0f);
        EXPECT_EQ(text.BestFit()->max, 40.0f);
    }
    // An empty optional is a valid request that switches best fit off, unlike a refused range,
    // which leaves the old one in place.
    text.SetBestFit(std::nullopt);
    EXPECT_FALSE(text.BestFit().has_value());
    EXPECT_FALSE(text.HasOwnFontSize());
    EXPECT_FALSE(text.HasOwnAlignment());
}

}  // namespace
}  // namespace tobrins::platform::backend
