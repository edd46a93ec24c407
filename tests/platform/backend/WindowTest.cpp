// Runs under a virtual display (see RunWithDisplay.sh): a real window, its event queue and its picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/GameWindow.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/GameDriver.h"
#include "platform/testing/SampleView.h"
#include "platform/testing/SampleViewFixture.h"

namespace tobrins::platform::backend {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    // Pixels by colour (ARGB).
    std::map<Uint32, std::size_t> counts;
};

Picture Read(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
        return {};
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    Picture picture{surface->w, surface->h, 0, {}};
    std::set<Uint32> colours;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        colours.insert(row, row + surface->w);
        for (int x = 0; x < surface->w; ++x) {
            ++picture.counts[row[x]];
        }
    }
    picture.colours = colours.size();
    SDL_FreeSurface(surface);
    return picture;
}

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("tobrins-window-test-" + std::to_string(::getpid()) + "-" + name);
}

class WindowTest : public testing::fixtures::SampleViewTest {
protected:
    WindowTest() {
        WindowSettings settings;
        settings.width = 540;
        settings.height = 960;
        window = GameWindow::Open(settings, driver.Pointer(), driver.Device(), {});
    }

    std::vector<engine::Scene*> Scenes() { return {&driver.ActiveScene()}; }

    // Window coordinates of a screen point (origin lower-left, in drawn pixels).
    SDL_Event MouseButton(Uint32 type, ui::Vector2 screen) const {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(screen.x);
        event.button.y = static_cast<Sint32>(static_cast<float>(window->PixelHeight()) - screen.y);
        return event;
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowTest, AClickThroughTheWindowsEventQueueReachesTheButton) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    EXPECT_EQ(driver.Device().Screen(), (device::ScreenSize{540, 960}));
    driver.RunFrames(1);
    const auto point = driver.ScreenPointOf("SampleView/OkButton");
    ASSERT_TRUE(point.HasValue());

    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, point.Value());
    SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, point.Value());
    ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
    ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
    window->PumpEvents();
    driver.RunFrames(1);

    EXPECT_EQ(view->Clicks(), 1);
    EXPECT_EQ(driver.TextOf("SampleView/Title").Value(), "Clicked 1");
}

TEST_F(WindowTest, TheScreenshotIsTheWindowsSizeAndShowsTheView) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    driver.RunSeconds(1.0);  // the icon has faded in
    window->Present(Scenes());
    const auto file = TempFile("sample.png");
    ASSERT_TRUE(window->SaveScreenshot(Scenes(), file));
    const Picture picture = Read(file);
    std::filesystem::remove(file);
    // The window's own size: a busy virtual display may report less room than asked for, and the
    // window then opens smaller.
    EXPECT_EQ(picture.width, window->PixelWidth());
    EXPECT_EQ(picture.height, window->PixelHeight());
    // The background, the button, the missing icon's placeholder and antialiased text.
    EXPECT_GT(picture.colours, 4u);
}

// The game itself in a window for the given frames: it stops by itself, exits 0 and leaves a picture
// of its last frame.
Picture RunTheGame(int frames) {
    const auto data = TempFile("data");
    const auto shot = TempFile("game.png");
    // A player whose tutorial is switched off: a new player's lesson darkens the screen around the
    // button it points at, and these pictures are of the mine itself.
    std::filesystem::create_directories(data / "Main");
    std::ofstream(data / "Main" / "tutorial.json") << R"({"isTutorialDisabled": true})";
    const std::string command = std::string("\"") + TOBRINS_EXECUTABLE + "\" --frames " +
                                std::to_string(frames) + " --screenshot \"" + shot.string() +
                                "\" --data-dir \"" + data.string() + "\" --content \"" + TOBRINS_CONTENT_DIR +
                                "\" --log-level warning";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    Picture picture;
    if (std::filesystem::exists(shot)) {
        picture = Read(shot);
    } else {
        ADD_FAILURE() << "no screenshot from " << command;
    }
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);
    return picture;
}

TEST(GameWindowRunTest, TheGameRunsInAWindowAndWritesItsLastFrame) {
    const Picture picture = RunTheGame(120);
    EXPECT_EQ(picture.width, 720);
    EXPECT_EQ(picture.height, 1280);
    EXPECT_GE(picture.colours, 1u);
}

// Early in the start the loading screen covers the window: its background, bar and label.
TEST(GameWindowRunTest, EarlyFramesShowTheLoadingProgress) {
    const Picture picture = RunTheGame(10);
    EXPECT_EQ(picture.width, 720);
    EXPECT_EQ(picture.height, 1280);
    EXPECT_GT(picture.colours, 1u);
}

// Once the game scene is up, the authored level lies under the world camera: the cell grid covers
// a good part of the screen, every entity has a picture of its own (the content's placeholder shows
// for none).
TEST(GameWindowRunTest, TheAuthoredLevelIsDrawnWithAViewForEveryEntity) {
    const Picture picture = RunTheGame(240);
    const auto share = [&picture](Uint8 red, Uint8 green, Uint8 blue) {
        const auto found =
            picture.counts.find(0xFF000000u | (Uint32{red} << 16) | (Uint32{green} << 8) | blue);
        const std::size_t count = found != picture.counts.end() ? found->second : 0;
        return static_cast<double>(count) / static_cast<double>(std::max(1, picture.width * picture.height));
    };
    EXPECT_GT(share(120, 92, 68), 0.1) << "the cells";
    EXPECT_GT(picture.colours, 50u) << "the pictures of the entities";
    EXPECT_EQ(share(230, 40, 200), 0.0) << "an entity shown as the placeholder";
}

// The level's tobrins wear the skin of their level and hold its tool: the belt of the first skin
// and the handle of a tool are drawn, colours no other picture of the pack has.
TEST(GameWindowRunTest, TheTobrinsAreDrawnWithTheSkinAndToolOfTheirLevel) {
    const Picture picture = RunTheGame(240);
    const auto count = [&picture](Uint8 red, Uint8 green, Uint8 blue) {
        const auto found =
            picture.counts.find(0xFF000000u | (Uint32{red} << 16) | (Uint32{green} << 8) | blue);
        return found != picture.counts.end() ? found->second : std::size_t{0};
    };
    EXPECT_GT(count(37, 103, 36), 0u) << "the belt of the first skin";
    EXPECT_GT(count(120, 80, 40), 0u) << "a tool's handle";
}

}  // namespace
}  // namespace tobrins::platform::backend
