// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the game scene in a
// real window, its mine dragged with the mouse through the window's event queue.
#include <SDL.h>

#include <memory>

#include <gtest/gtest.h>

// The fixture names the source tree through it.
#include "support/TestSourceDir.h"

#include "field/view/CameraService.h"
#include "platform/backend/GameWindow.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "startup/roots/RootsTestSupport.h"

namespace tobrins::startup {
namespace {

class GameWindowScrollTest : public test_support::RootsFixture {
protected:
    GameWindowScrollTest() {
        platform::backend::WindowSettings settings;
        settings.width = 540;
        settings.height = 960;
        window = platform::backend::GameWindow::Open(settings, pointer, device_, {});
    }

    ~GameWindowScrollTest() override { scenes->Shutdown(); }

    // A mouse event at a screen point (origin lower-left), as the window's queue has it.
    void PushMouse(Uint32 type, platform::ui::Vector2 screen) const {
        SDL_Event event{};
        event.type = type;
        const auto x = static_cast<Sint32>(screen.x);
        const auto y = static_cast<Sint32>(static_cast<float>(window->PixelHeight()) - screen.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void Frame() {
        window->PumpEvents();
        RunFrames(1);
    }

    platform::input::PointerDevice pointer;
    platform::input::InputBlocker blocker;
    platform::input::InputRouter router{pointer, blocker};
    std::unique_ptr<platform::backend::GameWindow> window;
};

TEST_F(GameWindowScrollTest, TheMineScrollsUnderAMouseDrag) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);  // the level is framed
    auto& camera = Game()->CameraService();
    const float framed = camera.Target().y;

    // Dragging the mine up by a third of the window shows the level further down.
    const float width = static_cast<float>(window->PixelWidth());
    const float height = static_cast<float>(window->PixelHeight());
    platform::ui::Vector2 mouse{width * 0.5f, height * 0.4f};
    PushMouse(SDL_MOUSEBUTTONDOWN, mouse);
    Frame();
    for (int step = 0; step < 10; ++step) {
        mouse.y += height * 0.033f;
        PushMouse(SDL_MOUSEMOTION, mouse);
        Frame();
    }
    PushMouse(SDL_MOUSEBUTTONUP, mouse);
    Frame();
    const float released = camera.Target().y;
    EXPECT_LT(released, framed - 1.0f);

    // Let go, it settles within the level's framing and stays there.
    RunFrames(180);
    const float settled = camera.Target().y;
    RunFrames(10);
    EXPECT_FLOAT_EQ(camera.Target().y, settled);
    EXPECT_LT(settled, framed);
}

}  // namespace
}  // namespace tobrins::startup
