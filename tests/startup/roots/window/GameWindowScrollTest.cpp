// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the game scene in a
// real window, its mine dragged with the mouse through the window's event queue.
#include <gtest/gtest.h>

#include "field/view/CameraService.h"
#include "startup/roots/window/GameWindowFixture.h"

namespace tobrins::startup {
namespace {

using GameWindowScrollTest = test_support::GameWindowFixture;

TEST_F(GameWindowScrollTest, TheMineScrollsUnderAMouseDrag) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);  // the level is framed
    auto& camera = Game()->Camera().CameraService();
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
