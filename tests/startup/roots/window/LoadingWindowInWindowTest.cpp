// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the start-up drawn in
// a real window, from the first-load window to the mine.
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"

namespace tobrins::startup {
namespace {

// Samples the screen while the game boots and counts the pixels of one exact colour in each
// picture. The test advances the frames itself, so the samples come in boot order and can be
// compared with their neighbours. Each picture goes through a PNG at one path in a temporary
// directory that belongs to the test object.
class LoadingWindowInWindowTest : public test_support::GameWindowFixture {
protected:
    // The pixels of the bar's fill colour in the window's picture now.
    int FillPixels() {
        std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
        // The loading window is built in the persistent scene, so that scene has to be among those
        // drawn or the bar would be missing.
        drawn.push_back(&scenes->PersistentScene());
        const std::filesystem::path file = pictures_.Path() / "frame.png";
        EXPECT_TRUE(window->SaveScreenshot(drawn, file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) {
            ADD_FAILURE() << IMG_GetError();
            return 0;
        }
        // Converting to a fixed 32-bit format lets the loop read one integer per pixel, whatever
        // layout the PNG was loaded with.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        int count = 0;
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                // The pitch is in bytes, so a quarter of it is the row stride in pixels, which may
                // exceed the width. The mask drops alpha: 0xff6ed25a becomes 0x6ed25a and counts.
                const std::uint32_t pixel =
                    pixels[static_cast<std::size_t>(y) * (surface->pitch / 4) + x] & 0xffffffu;
                count += pixel == 0x6ed25au ? 1 : 0;
            }
        }
        SDL_FreeSurface(surface);
        return count;
    }

    platform::device::test_support::TemporaryDirectory pictures_;
};

TEST_F(LoadingWindowInWindowTest, TheBarIsSeenFillingBeforeTheMineAppears) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    firstLoadingWindow_ = &ui::window::loading::MainLoadingWindowProvider::Build(
        scenes->PersistentScene().CreateGameObject(
            std::string(ui::window::loading::MainLoadingWindowProvider::FirstLoadingObjectName)),
        true);
    Boot(&router);
    std::vector<int> filled;
    for (int frame = 0; frame < 600 && !GameReady(); ++frame) {
        Frame();
        // Samples fall on frames 0, 4, 8 and so on. Readiness is asked again because Frame() may
        // just have ended the loading, and a picture without the bar would break the rising order.
        if (frame % 4 == 0 && !GameReady()) {
            filled.push_back(FillPixels());
        }
    }
    ASSERT_TRUE(GameReady());
    ASSERT_GE(filled.size(), 3u);
    for (std::size_t index = 1; index < filled.size(); ++index) {
        EXPECT_GE(filled[index], filled[index - 1]) << "the bar went back at sample " << index;
    }
    // Equal neighbours are allowed above, so counts such as 50, 50, 50 pass there and fail here.
    EXPECT_GT(filled.back(), filled.front()) << "the bar was not seen filling";
    EXPECT_GT(filled.back(), 0);
    Frame();
    EXPECT_EQ(FillPixels(), 0) << "the loading window is still over the mine";
}

}  // namespace
}  // namespace tobrins::startup
