#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class OfferwallFacade;
}  // namespace tobrins::ads
namespace tobrins::events {
class EventRatingService;
}  // namespace tobrins::events
namespace tobrins::ui::window::gamehud {
class GameHudInteractions;
}  // namespace tobrins::ui::window::gamehud
namespace tobrins::ui::window::resourceview {
class ResourceWindowMethods;
}  // namespace tobrins::ui::window::resourceview

namespace tobrins::startup {

class GameContext;

// The resource bars of both modes and the routing of the HUD's clicks.
class ResourceBarsModule final {
public:
    explicit ResourceBarsModule(GameContext& ctx);
    ~ResourceBarsModule();
    ResourceBarsModule(const ResourceBarsModule&) = delete;
    ResourceBarsModule& operator=(const ResourceBarsModule&) = delete;

    void BindResourceBarsAndClicks();

    // What is built so far, for the modules that read it while the scene is being built.
    events::EventRatingService* FindEventRatingService() const { return eventRatingService_.get(); }
    // The offerwalls the HUD and the shop show; none before the resource bars are bound.
    ads::OfferwallFacade* FindOfferwallFacade() const { return offerwallFacade_.get(); }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<ads::OfferwallFacade> offerwallFacade_;
    std::unique_ptr<events::EventRatingService> eventRatingService_;
    std::unique_ptr<ui::window::resourceview::ResourceWindowMethods> resourceWindowMethods_;
    std::unique_ptr<ui::window::gamehud::GameHudInteractions> gameHudInteractions_;
};

}  // namespace tobrins::startup
