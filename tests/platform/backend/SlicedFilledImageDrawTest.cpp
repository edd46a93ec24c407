#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/SlicedFilledImage.h"

namespace tobrins::platform::backend {
namespace {

using tobrins::ui::common::SlicedFilledImage;
using Direction = SlicedFilledImage::FillDirection;

constexpr int kSize = 100;
// Blocks of several texels, so that how a renderer rounds texture coordinates does not matter.
constexpr int kPictureWidth = 12;
constexpr int kPictureHeight = 8;
constexpr int kBorderPixels = 4;
constexpr std::uint32_t kRed = 0xff0000u;
constexpr std::uint32_t kGreen = 0x00ff00u;
constexpr std::uint32_t kBlue = 0x0000ffu;
constexpr std::uint32_t kWhite = 0xffffffu;
constexpr std::uint32_t kBlack = 0x000000u;

// A point of the picture (from the top-left, as SDL counts) and what it shows: the colour over
// the background by the share `over` (0 is the background alone).
struct Probe {
    int x = 0;
    int y = 0;
    std::uint32_t colour = 0;
    float over = 1.0f;
};

Probe Background(int x, int y) {
    return Probe{x, y, 0, 0.0f};
}

// A bar drawn through the offscreen renderer, on a canvas scaled by two (two pixels to a unit):
// 40 by 20 canvas units from (5, 15), so screen pixels 10..90 across and 30..70 down. Its picture
// is red, green and blue in three equal columns along its upper half and white along its lower
// half, with the outer columns as its left and right borders: 10 screen pixels each at this
// canvas scale and the sprite's 80 pixels per unit. So the bar shows the colours above y 50 and
// white below it, the red column at x 10..20, the green at 20..80 and the blue at 80..90.
class SlicedFilledImageDrawTest : public ::testing::Test {
protected:
    SlicedFilledImageDrawTest()
        : driver(testing::GameDriverOptions{.screen = device::ScreenSize{kSize, kSize}}),
          root(std::filesystem::temp_directory_path() /
               ("tobrins-sliced-fill-draw-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(picture->pixels);
        const int row = picture->pitch / 4;
        const std::uint32_t top[3] = {kRed, kGreen, kBlue};
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                const std::uint32_t colour = y < kPictureHeight / 2 ? top[x / kBorderPixels] : kWhite;
                pixels[static_cast<std::size_t>(y * row + x)] = 0xff000000u | colour;
            }
        }
        IMG_SavePNG(picture, (root / "bar.png").c_str());
        SDL_FreeSurface(picture);
        assets::AssetCatalogue catalogue;
        assets::AssetEntry entry;
        entry.key = "bar";
        entry.type = "Sprite";
        entry.file = "bar.png";
        catalogue.Add(entry);
        loader = std::make_unique<assets::AssetLoader>(root, std::move(catalogue));
        assets::AssetLoader::SetCurrent(loader.get());

        engine::GameObject& canvas = driver.ActiveScene().CreateGameObject("Canvas");
        canvas.AddComponent<ui::Canvas>().SetScaleFactor(2.0f);
        frame = &canvas.CreateChild("Frame");
        ui::RectTransform::Of(*frame).StretchToParent();
        engine::GameObject& object = frame->CreateChild("Bar");
        auto& rect = ui::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition({5.0f, 15.0f});
        rect.SetSizeDelta({40.0f, 20.0f});
        bar = &object.AddComponent<SlicedFilledImage>();
        assets::Sprite sprite;
        sprite.key = "bar";
        sprite.width = static_cast<float>(kPictureWidth);
        sprite.height = static_cast<float>(kPictureHeight);
        const float border = static_cast<float>(kBorderPixels);
        sprite.border = {border, 0.0f, border, 0.0f};
        sprite.pixelsPerUnit = 80.0f;
        bar->SetSprite(sprite);
        offscreen = OffscreenRenderer::Create(kSize, kSize);
        driver.RunFrames(1);
    }
    ~SlicedFilledImageDrawTest() override {
        offscreen.reset();
        assets::AssetLoader::SetCurrent(nullptr);
        std::filesystem::remove_all(root);
    }

    // Draws a frame and checks every probe on its screenshot, within a small rounding of blending.
    void ExpectPixels(const std::vector<Probe>& probes) {
        const auto file = root / "frame.png";
        offscreen->Draw({&driver.ActiveScene()});
        ASSERT_TRUE(offscreen->SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const auto pixelAt = [surface](int x, int y) {
            return static_cast<const Uint32*>(
                       surface->pixels)[static_cast<std::size_t>(y) * (surface->pitch / 4) + x] &
                   0x00ffffffu;
        };
        // The corner is never drawn on.
        const std::uint32_t background = pixelAt(0, 0);
        for (const Probe& probe : probes) {
            const std::uint32_t seen = pixelAt(probe.x, probe.y);
            for (const int shift : {16, 8, 0}) {
                const float wanted = static_cast<float>((probe.colour >> shift) & 0xffu) * probe.over +
                                     static_cast<float>((background >> shift) & 0xffu) * (1.0f - probe.over);
                const int got = static_cast<int>((seen >> shift) & 0xffu);
                EXPECT_LE(std::abs(got - static_cast<int>(std::lround(wanted))), 3)
                    << "at (" << probe.x << ", " << probe.y << ") seen " << std::hex << seen << " background "
                    << background;
            }
        }
        SDL_FreeSurface(surface);
    }

    testing::GameDriver driver;
    std::filesystem::path root;
    std::unique_ptr<assets::AssetLoader> loader;
    engine::GameObject* frame = nullptr;
    SlicedFilledImage* bar = nullptr;
    std::unique_ptr<OffscreenRenderer> offscreen;
};

TEST_F(SlicedFilledImageDrawTest, OnlyTheFilledPartOfTheBarIsDrawnWithItsSlicesInPlace) {
    ASSERT_NE(offscreen, nullptr);
    struct Case {
        const char* name;
        Direction direction;
        float fill;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"half from the left",
         Direction::Right,
         0.5f,
         {{15, 38, kRed},
          {40, 38, kGreen},
          {40, 62, kWhite},
          Background(60, 38),
          Background(85, 38),
          Background(5, 38),
          Background(40, 20)}},
        {"half from the right",
         Direction::Left,
         0.5f,
         {Background(15, 38), Background(40, 38), {60, 38, kGreen}, {85, 38, kBlue}, {85, 62, kWhite}}},
        // The lower half of the bar shows the lower half of the picture.
        {"half from the bottom",
         Direction::Up,
         0.5f,
         {{15, 62, kWhite}, {60, 62, kWhite}, Background(40, 38)}},
        {"half from the top", Direction::Down, 0.5f, {{15, 38, kRed}, {60, 38, kGreen}, Background(40, 62)}},
        {"full",
         Direction::Right,
         1.0f,
         {{15, 38, kRed}, {50, 38, kGreen}, {85, 38, kBlue}, {50, 62, kWhite}, Background(95, 38)}},
        {"empty",
         Direction::Right,
         0.0f,
         {Background(15, 38), Background(50, 38), Background(85, 38), Background(50, 62)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetFillDirection(c.direction);
        bar->SetFillAmount(c.fill);
        ExpectPixels(c.probes);
    }
}

// The colour set after the mesh was drawn tints the next frame; a fading group and a mask above
// the bar act on it as on any graphic.
TEST_F(SlicedFilledImageDrawTest, TheBarIsTintedFadedAndClippedLikeAnyGraphic) {
    ASSERT_NE(offscreen, nullptr);
    ExpectPixels({{50, 38, kGreen}});

    bar->SetColor(ui::Color{1.0f, 0.0f, 0.0f, 1.0f});
    ExpectPixels({{50, 38, kBlack}, {50, 62, kRed}, {15, 38, kRed}});
    bar->SetColor(ui::Color::White());

    auto& group = frame->AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0.5f);
    ExpectPixels({{50, 38, kGreen, 0.5f}, {50, 62, kWhite, 0.5f}});
    group.SetAlpha(1.0f);

    // The frame now covers the left 30 pixels of the screen only; the bar keeps its place.
    ui::RectTransform::Of(*frame).SetAnchors({0.0f, 0.0f}, {0.3f, 1.0f});
    frame->AddComponent<ui::RectMask>();
    driver.RunFrames(1);
    ExpectPixels({{15, 38, kRed}, {25, 38, kGreen}, Background(50, 38), Background(85, 38)});
}

}  // namespace
}  // namespace tobrins::platform::backend
