#pragma once

#include <SDL.h>

#include <memory>

#include <gtest/gtest.h>

// The fixture names the source tree through it.
#include "support/TestSourceDir.h"

#include "platform/backend/GameWindow.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vector2.h"
#include "startup/roots/RootsTestSupport.h"

namespace tobrins::startup::test_support {

// The game's scenes in a real 540 by 960 window under the virtual display, with the mouse driven
// through the window's event queue.
class GameWindowFixture : public RootsFixture {
protected:
    GameWindowFixture() {
        platform::backend::WindowSettings settings;
        settings.width = 540;
        settings.height = 960;
        window = platform::backend::GameWindow::Open(settings, pointer, device_, {});
    }

    ~GameWindowFixture() override { scenes->Shutdown(); }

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

    static platform::ui::Vector2 CentreOf(const platform::ui::Button& button) {
        const platform::ui::Rect rect = platform::ui::RectTransform::Of(button.Owner()).ScreenRect();
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }

    // A left click at a screen point, over the frames the window's input takes to see it.
    void Click(platform::ui::Vector2 centre) {
        // The display reports where its own pointer is once it enters the window: let that pass first.
        PushMouse(SDL_MOUSEMOTION, centre);
        Frame();
        Frame();
        PushMouse(SDL_MOUSEBUTTONDOWN, centre);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, centre);
        Frame();
    }

    void Click(const platform::ui::Button& button) { Click(CentreOf(button)); }

    platform::input::PointerDevice pointer;
    platform::input::InputBlocker blocker;
    platform::input::InputRouter router{pointer, blocker};
    std::unique_ptr<platform::backend::GameWindow> window;
};

}  // namespace tobrins::startup::test_support
