#include "platform/backend/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "platform/world/ScreenTexture.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Texture2D.h"

namespace tobrins::platform::backend {
namespace {

constexpr int kSize = 100;

// A world sprite of two pixels, red on the left and blue on the right, over the whole width of
// an offscreen screen.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest()
        : driver(testing::GameDriverOptions{.screen = device::ScreenSize{kSize, kSize}}),
          root(std::filesystem::temp_directory_path() /
               ("tobrins-scene-renderer-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(picture->pixels);
        pixels[0] = 0xffff0000u;
        pixels[1] = 0xff0000ffu;
        IMG_SavePNG(picture, (root / "pair.png").c_str());
        SDL_FreeSurface(picture);
        assets::AssetCatalogue catalogue;
        assets::AssetEntry entry;
        entry.key = "pair";
        entry.type = "Sprite";
        entry.file = "pair.png";
        catalogue.Add(entry);
        loader = std::make_unique<assets::AssetLoader>(root, std::move(catalogue));
        assets::AssetLoader::SetCurrent(loader.get());

        // Half a world unit above and below the centre: a unit is the screen's height.
        driver.ActiveScene().CreateGameObject("Camera").AddComponent<world::Camera>().SetOrthographicSize(
            0.5f);
        assets::Sprite sprite;
        sprite.key = "pair";
        sprite.width = 2.0f;
        sprite.height = 1.0f;
        sprite.pixelsPerUnit = 2.0f;
        renderer = &driver.ActiveScene().CreateGameObject("Pair").AddComponent<world::SpriteRenderer>(sprite);
        offscreen = OffscreenRenderer::Create(kSize, kSize);
    }
    ~SceneRendererTest() override {
        offscreen.reset();
        assets::AssetLoader::SetCurrent(nullptr);
        std::filesystem::remove_all(root);
    }

    // The colour at a point of the picture, counted from the top-left as SDL does.
    Uint32 PixelAt(int x, int y) {
        const auto file = root / "frame.png";
        offscreen->Draw({&driver.ActiveScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const Uint32 pixel = static_cast<const Uint32*>(
            surface->pixels)[static_cast<std::size_t>(y) * (surface->pitch / 4) + x];
        SDL_FreeSurface(surface);
        return pixel & 0x00ffffffu;
    }

    testing::GameDriver driver;
    std::filesystem::path root;
    std::unique_ptr<assets::AssetLoader> loader;
    world::SpriteRenderer* renderer = nullptr;
    std::unique_ptr<OffscreenRenderer> offscreen;
};

TEST_F(SceneRendererTest, AWorldSpriteLandsWhereTheCameraShowsItFlippedAndTintedAsAsked) {
    ASSERT_NE(offscreen, nullptr);
    // One world unit wide, half a unit high: the middle half of the screen's height.
    EXPECT_EQ(PixelAt(10, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(90, 50), 0x0000ffu);
    EXPECT_NE(PixelAt(50, 10), 0xff0000u);
    EXPECT_NE(PixelAt(50, 10), 0x0000ffu);

    renderer->SetFlipX(true);
    EXPECT_EQ(PixelAt(10, 50), 0x0000ffu);
    EXPECT_EQ(PixelAt(90, 50), 0xff0000u);

    // A mirrored object flips back; a rotated one is drawn as triangles and shows the same.
    renderer->GetTransform().localScale = {-1.0f, 1.0f, 1.0f};
    EXPECT_EQ(PixelAt(10, 50), 0xff0000u);
    renderer->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    renderer->SetFlipX(false);
    renderer->GetTransform().localRotation = {0.0f, 0.0f, 180.0f};
    EXPECT_EQ(PixelAt(10, 50), 0x0000ffu);
    renderer->GetTransform().localRotation = {0.0f, 0.0f, 0.0f};

    renderer->SetColor(ui::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(PixelAt(90, 50), 0x000000u);  // blue times red is black
}

// A picture drawn by code over the camera's view: its rows count upwards, its rectangle from the
// top-left corner.
class TwoRowsScreenTexture final : public world::ScreenTexture {
public:
    TwoRowsScreenTexture() {
        texture.SetPixel(0, 0, {255, 0, 0, 255});
        texture.SetPixel(1, 0, {255, 0, 0, 255});
        texture.SetPixel(0, 1, {0, 255, 0, 255});
        texture.SetPixel(1, 1, {0, 255, 0, 255});
    }
    const world::Texture2D* ScreenTextureImage() const override { return &texture; }
    ui::Rect ScreenTextureRect() const override { return {10.0f, 20.0f, 20.0f, 20.0f}; }

    world::Texture2D texture{2, 2};
};

TEST_F(SceneRendererTest, AScreenTextureOnTheCameraIsDrawnOverItsWorldUprightFromTheTopLeft) {
    ASSERT_NE(offscreen, nullptr);
    renderer->SetEnabled(false);
    for (engine::GameObject* object : driver.ActiveScene().RootObjects()) {
        if (object->Name() == "Camera") {
            object->AddComponent<TwoRowsScreenTexture>();
        }
    }
    EXPECT_EQ(PixelAt(15, 25), 0x00ff00u) << "the texture's top row";
    EXPECT_EQ(PixelAt(25, 35), 0xff0000u) << "its bottom row";
    EXPECT_NE(PixelAt(5, 25), 0x00ff00u);
    EXPECT_NE(PixelAt(15, 45), 0xff0000u);
}

// The picture is kept between frames: what the code draws shows once it is applied, not before.
TEST_F(SceneRendererTest, AScreenTextureShowsWhatIsDrawnIntoItOnceItIsApplied) {
    ASSERT_NE(offscreen, nullptr);
    renderer->SetEnabled(false);
    TwoRowsScreenTexture* overlay = nullptr;
    for (engine::GameObject* object : driver.ActiveScene().RootObjects()) {
        if (object->Name() == "Camera") {
            overlay = &object->AddComponent<TwoRowsScreenTexture>();
        }
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(PixelAt(15, 25), 0x00ff00u);

    overlay->texture.SetPixel(0, 1, {0, 0, 255, 255});
    EXPECT_EQ(PixelAt(15, 25), 0x00ff00u) << "not applied yet";
    overlay->texture.Apply();
    EXPECT_EQ(PixelAt(15, 25), 0x0000ffu);
    EXPECT_EQ(PixelAt(25, 25), 0x00ff00u) << "the pixel beside it is as it was";
    EXPECT_EQ(PixelAt(25, 35), 0xff0000u);
}

// A batch draws each quad where its renderer stood, with its flip, after the pieces are gone.
TEST_F(SceneRendererTest, ABatchDrawsItsQuadsWhereTheirPiecesStood) {
    ASSERT_NE(offscreen, nullptr);
    engine::GameObject& piece = driver.ActiveScene().CreateGameObject("Piece");
    auto& left = piece.AddComponent<world::SpriteRenderer>(renderer->Sprite());
    piece.GetTransform().localScale = {0.5f, 0.5f, 1.0f};
    piece.GetTransform().localPosition = {-0.25f, 0.0f, 0.0f};
    left.SetFlipX(true);
    auto& batch = driver.ActiveScene().CreateGameObject("Batch").AddComponent<world::SpriteBatch>();
    batch.Add(world::SpriteBatch::QuadOf(left));
    piece.GetTransform().localPosition = {0.25f, 0.0f, 0.0f};
    left.SetFlipX(false);
    batch.Add(world::SpriteBatch::QuadOf(left));
    renderer->SetEnabled(false);
    left.SetEnabled(false);

    EXPECT_EQ(PixelAt(5, 50), 0x0000ffu);
    EXPECT_EQ(PixelAt(45, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(55, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(95, 50), 0x0000ffu);
}

TEST_F(SceneRendererTest, AMovedOrScaledParentMovesAndResizesItsSpriteTheNextFrame) {
    ASSERT_NE(offscreen, nullptr);
    renderer->SetEnabled(false);
    engine::GameObject& parent = driver.ActiveScene().CreateGameObject("Parent");
    parent.CreateChild("Child").AddComponent<world::SpriteRenderer>(renderer->Sprite());
    const auto isBackground = [this](int x, int y) {
        const Uint32 pixel = PixelAt(x, y);
        return pixel != 0xff0000u && pixel != 0x0000ffu;
    };

    // Half a unit wide: the middle half of the screen's width.
    parent.GetTransform().localScale = {0.5f, 0.5f, 1.0f};
    EXPECT_TRUE(isBackground(10, 50));
    EXPECT_EQ(PixelAt(30, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(70, 50), 0x0000ffu);

    parent.GetTransform().localPosition = {0.25f, 0.0f, 0.0f};
    EXPECT_TRUE(isBackground(30, 50));
    EXPECT_EQ(PixelAt(55, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(95, 50), 0x0000ffu);

    parent.GetTransform().localPosition = {0.0f, 0.0f, 0.0f};
    parent.GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    EXPECT_EQ(PixelAt(10, 50), 0xff0000u);
    EXPECT_EQ(PixelAt(90, 50), 0x0000ffu);
}

TEST_F(SceneRendererTest, AMissingSpriteIsAVisiblePlaceholder) {
    ASSERT_NE(offscreen, nullptr);
    assets::Sprite missing = renderer->Sprite();
    missing.key = "nowhere";
    renderer->SetSprite(missing);
    EXPECT_EQ(PixelAt(20, 40), 0xff00ffu);
}

// An interface image with no picture is art that is missing: it says so once, with where the
// image sits, however many frames draw it; one with nothing to show (transparent) says nothing.
TEST_F(SceneRendererTest, AnImageDrawnWithoutASpriteIsLoggedOnceWithItsPath) {
    ASSERT_NE(offscreen, nullptr);
    engine::GameObject& canvas = driver.ActiveScene().CreateGameObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    engine::GameObject& panel = canvas.CreateChild("Panel");
    ui::RectTransform::Of(panel).StretchToParent();
    engine::GameObject& box = panel.CreateChild("Box");
    ui::RectTransform::Of(box).SetSizeDelta({40.0f, 40.0f});
    box.AddComponent<ui::Image>();
    engine::GameObject& clear = panel.CreateChild("Clear");
    ui::RectTransform::Of(clear).SetSizeDelta({40.0f, 40.0f});
    clear.AddComponent<ui::Image>().SetAlpha(0.0f);
    driver.RunFrames(1);

    log::ScopedLogCapture log;
    offscreen->Draw({&driver.ActiveScene()});
    offscreen->Draw({&driver.ActiveScene()});
    std::size_t mentions = 0;
    for (const auto& message : log.Messages()) {
        mentions += message.text.find("Canvas/Panel/Box") != std::string::npos ? 1 : 0;
        EXPECT_EQ(message.text.find("Clear"), std::string::npos) << message.text;
    }
    EXPECT_EQ(mentions, 1u);
    EXPECT_EQ(log.Count(log::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace tobrins::platform::backend
