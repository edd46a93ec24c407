#pragma once

#include <memory>

namespace tobrins::ui::window::gamehud {
class MarkersNotificationsService;
}

namespace tobrins::startup {

class GameContext;

// The HUD badges' service over the game scene's services. What is not in the game (the adventure's
// bonus) leaves its badge hidden; the daily tasks' badge shows while a task waits for its claim.
class MarkersModule final {
public:
    static std::unique_ptr<ui::window::gamehud::MarkersNotificationsService> Build(GameContext& ctx);
};

}  // namespace tobrins::startup
