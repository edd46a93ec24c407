#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The fixture names the source tree through it.
#include "support/TestSourceDir.h"

#include "common/Int2.h"
#include "field/view/CameraService.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/UiDump.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Vector2.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/RootsTestSupport.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "ui/popup/PopupController.h"

namespace tobrins::startup::test_support {

// The game's scenes in a real window under the virtual display (540 by 960 unless a test asks for
// another size), with the mouse driven through the window's event queue. Like a player, the driver
// presses only inside the window: a press outside it fails the test.
class GameWindowFixture : public RootsFixture {
protected:
    explicit GameWindowFixture(int width = 540, int height = 960) {
        platform::backend::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        window = platform::backend::GameWindow::Open(settings, pointer, device_, {});
    }

    ~GameWindowFixture() override { scenes->Shutdown(); }

    bool InsideWindow(platform::ui::Vector2 screen) const {
        return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(window->PixelWidth()) &&
               screen.y < static_cast<float>(window->PixelHeight());
    }

    // A mouse event at a screen point (origin lower-left), as the window's queue has it. SDL takes a
    // pushed event wherever it lies, which no player's mouse can do: one outside the window fails.
    void PushMouse(Uint32 type, platform::ui::Vector2 screen) const {
        ASSERT_TRUE(InsideWindow(screen))
            << "the mouse at (" << screen.x << ", " << screen.y << ") lies outside the "
            << window->PixelWidth() << " by " << window->PixelHeight() << " window";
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

    // A player of that level in the running game, with the popups the start opened closed.
    bool StartAtLevelWithNoPopups(int level) {
        Write("Main/persistent.json", "{\"Level\":" + std::to_string(level) + "}");
        Boot(&router);
        if (!RunUntil([this] { return GameReady(); })) {
            return false;
        }
        RunFrames(10);
        ui::popup::PopupController& popups = Game()->Popups().PopupController();
        popups.CloseAllPopups();
        return RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240);
    }

    void Frame() {
        window->PumpEvents();
        RunFrames(1);
    }

    static platform::ui::Vector2 CentreOf(const platform::ui::Button& button) {
        const platform::ui::Rect rect = platform::ui::RectTransform::Of(button.Owner()).ScreenRect();
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }

    // The screen point over the centre of a cell, in whole pixels as the window's mouse events are.
    platform::ui::Vector2 ScreenOfCell(common::Int2 cell) const {
        const auto screen = Game()->Camera().CameraService().WorldPositionToScreenPoint(
            {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
        return {std::round(screen.x), std::round(screen.y)};
    }

    // A left-button drag from one screen point to another, moved over a dozen frames.
    void DragMouse(platform::ui::Vector2 press, platform::ui::Vector2 release) {
        PushMouse(SDL_MOUSEBUTTONDOWN, press);
        Frame();
        constexpr int Steps = 12;
        for (int step = 1; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            PushMouse(SDL_MOUSEMOTION,
                      {press.x + (release.x - press.x) * t, press.y + (release.y - press.y) * t});
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, release);
        Frame();
    }

    // A left click at a screen point, over the frames the window's input takes to see it.
    void Click(platform::ui::Vector2 centre) {
        // The display reports where its own pointer is once it enters the window: let that pass first.
        PushMouse(SDL_MOUSEMOTION, centre);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        Frame();
        Frame();
        PushMouse(SDL_MOUSEBUTTONDOWN, centre);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, centre);
        Frame();
    }

    // Where a player taps the button: its centre, unless something drawn over it there takes the
    // tap (a card of a reward summary lying over a full-screen button, say); then the first point
    // of a grid over the button where the button is the top-most thing under the finger. A button
    // covered all over is tapped at its centre, and what covers it takes the tap.
    static platform::ui::Vector2 ReachablePointOf(const platform::ui::Button& button) {
        const platform::engine::GameObject& owner = button.Owner();
        const auto reaches = [&owner](platform::ui::Vector2 point) {
            const std::vector<platform::ui::RaycastResult> hits =
                platform::ui::UiRaycaster::RaycastAll(point);
            for (const platform::engine::GameObject* object = hits.empty() ? nullptr
                                                                           : hits.front().gameObject;
                 object != nullptr; object = object->Parent()) {
                if (object == &owner) {
                    return true;
                }
            }
            return false;
        };
        const platform::ui::Vector2 centre = CentreOf(button);
        if (reaches(centre)) {
            return centre;
        }
        const platform::ui::Rect rect = platform::ui::RectTransform::Of(button.Owner()).ScreenRect();
        constexpr int Steps = 8;
        for (int row = 1; row < Steps; ++row) {
            for (int column = 1; column < Steps; ++column) {
                const platform::ui::Vector2 point{rect.x + rect.width * static_cast<float>(column) / Steps,
                                                  rect.y + rect.height * static_cast<float>(row) / Steps};
                if (reaches(point)) {
                    return point;
                }
            }
        }
        return centre;
    }

    void Click(const platform::ui::Button& button) { Click(ReachablePointOf(button)); }

    // Draws the screen and saves it as name.png, with its interface dump as name.json, when
    // TOBRINS_SCREENS_DIR names a directory.
    void SaveScreen(const std::string& name) {
        RunFrames(20);
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        if (directory != nullptr && *directory != '\0') {
            std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
            drawn.push_back(&scenes->PersistentScene());
            EXPECT_TRUE(window->SaveScreenshot(drawn, std::filesystem::path(directory) / (name + ".png")));
            // Beside the picture, what it shows element by element: which part a stray picture is.
            EXPECT_TRUE(platform::backend::WriteUiDump(drawn,
                                                       platform::device::DeviceInfo::Current().Screen(),
                                                       std::filesystem::path(directory) / (name + ".json")));
        }
    }

    platform::input::PointerDevice pointer;
    platform::input::InputBlocker blocker;
    platform::input::InputRouter router{pointer, blocker};
    std::unique_ptr<platform::backend::GameWindow> window;
};

}  // namespace tobrins::startup::test_support
