/*
 * Owns the window services of one game scene and offers two ways to reach them. The reference
 * getters go through SceneService with the service's name and suit code that runs after
 * BindWindows, while the Find getters hand out the plain pointer for code that runs during the
 * build. The service types are only declared here, so users of this header do not pull in their
 * definitions.
 */
#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::common {
class UIUnlockService;
}  // namespace tobrins::ui::common
namespace tobrins::ui::window {
class GameHudEvents;
class WindowController;
class WindowControllerFactory;
class WorldUIService;
}  // namespace tobrins::ui::window
namespace tobrins::ui::window::gamehud {
class GameHudInterface;
}  // namespace tobrins::ui::window::gamehud

namespace tobrins::startup {

class GameContext;

// The window stack with its controller tables and templates, and the button unlocks.
class WindowsModule final {
public:
    explicit WindowsModule(GameContext& ctx);
    // Defined in the source file, where the service types are complete, as the unique_ptr members
    // need that to delete them.
    ~WindowsModule();
    // The lambdas made in BindWindows hold this module's address, so it must stay in place;
    // deleting the copies also leaves the class without moves.
    WindowsModule(const WindowsModule&) = delete;
    WindowsModule& operator=(const WindowsModule&) = delete;

    // Meant to run once: a second run would replace the services and leave references taken
    // earlier dangling.
    void BindWindows();

    ui::window::WindowController& WindowController() const {
        return SceneService(windowController_, "WindowController");
    }
    ui::window::GameHudEvents& GameHudEvents() const { return SceneService(gameHudEvents_, "GameHudEvents"); }
    ui::window::WorldUIService& WorldUIService() const {
        return SceneService(worldUIService_, "WorldUIService");
    }
    ui::common::UIUnlockService& UIUnlockService() const {
        return SceneService(uiUnlockService_, "UIUnlockService");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    ui::window::WindowControllerFactory* FindWindowControllerFactory() const {
        // Null until BindWindows has created the factory, so callers must check it.
        return windowControllerFactory_.get();
    }
    ui::window::WindowController* FindWindowController() const { return windowController_.get(); }
    ui::window::gamehud::GameHudInterface* FindGameHudInterface() const { return gameHudInterface_.get(); }
    ui::window::GameHudEvents* FindGameHudEvents() const { return gameHudEvents_.get(); }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<ui::common::UIUnlockService> uiUnlockService_;
    std::unique_ptr<ui::window::WindowControllerFactory> windowControllerFactory_;
    // Has no getter: the template function handed to the window controller reads it, so it must
    // live as long as windows can open.
    std::unique_ptr<platform::engine::ViewTemplateRegistry> windowTemplates_;
    std::unique_ptr<ui::window::WindowController> windowController_;
    std::unique_ptr<ui::window::gamehud::GameHudInterface> gameHudInterface_;
    std::unique_ptr<ui::window::GameHudEvents> gameHudEvents_;
    std::unique_ptr<ui::window::WorldUIService> worldUIService_;
};

}  // namespace tobrins::startup
