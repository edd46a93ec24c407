#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "startup/roots/game/SceneService.h"

namespace tobrins::ui::window::gamehud {
class GameHudInitializer;
class GameHudMethods;
class MarkersNotificationsService;
class SidebarsController;
class SurpriseNotificationManager;
}  // namespace tobrins::ui::window::gamehud

namespace tobrins::startup {

class GameContext;

// The HUD's logic over the services it shows, once all of them are built.
class HudModule final {
public:
    explicit HudModule(GameContext& ctx);
    ~HudModule();
    HudModule(const HudModule&) = delete;
    HudModule& operator=(const HudModule&) = delete;

    void BindHud();

    ui::window::gamehud::GameHudInitializer& GameHudInitializer() const {
        return SceneService(gameHudInitializer_, "GameHudInitializer");
    }
    // The HUD's sidebars, where each offer's button is looked up by its key.
    ui::window::gamehud::SidebarsController& SidebarsController() const {
        return SceneService(sidebarsController_, "SidebarsController");
    }
    ui::window::gamehud::SurpriseNotificationManager& SurpriseNotificationManager() const {
        return SceneService(surpriseNotificationManager_, "SurpriseNotificationManager");
    }
    // The badges of the HUD's buttons.
    ui::window::gamehud::MarkersNotificationsService& MarkersNotificationsService() const {
        return SceneService(markersNotificationsService_, "MarkersNotificationsService");
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<ui::window::gamehud::GameHudInitializer> gameHudInitializer_;
    // Outlives the HUD's logic, which reads its badges.
    std::unique_ptr<ui::window::gamehud::MarkersNotificationsService> markersNotificationsService_;
    std::unique_ptr<ui::window::gamehud::GameHudMethods> gameHudMethods_;
    std::unique_ptr<ui::window::gamehud::SidebarsController> sidebarsController_;
    // The surprise level's hint over the portal: the HUD's arrow and the portal's shine.
    std::unique_ptr<ui::window::gamehud::SurpriseNotificationManager> surpriseNotificationManager_;
    // The event jettons handed over play on the jettons button; ends before the HUD's logic.
    platform::reactive::CompositeDisposable jettonsAnimation_;
};

}  // namespace tobrins::startup
