#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::events {
class RewardsForKeysService;
}  // namespace tobrins::events
namespace tobrins::meta::eventrewards {
class GiveEventRewardsService;
}
namespace tobrins::ui::rewards::event {
class EventRewardsPresentation;
}

namespace tobrins::startup {

class GameContext;

// The rewards of the event's keys and the giving of an ended event's rewards.
class EventRewardsModule final {
public:
    explicit EventRewardsModule(GameContext& ctx);
    ~EventRewardsModule();
    EventRewardsModule(const EventRewardsModule&) = delete;
    EventRewardsModule& operator=(const EventRewardsModule&) = delete;

    void BindEventRewards();

    meta::eventrewards::GiveEventRewardsService& GiveEventRewardsService() const {
        return SceneService(giveEventRewardsService_, "GiveEventRewardsService");
    }
    // Claims the rewards through GiveEventRewardsService and shows them.
    ui::rewards::event::EventRewardsPresentation& EventRewardsPresentation() const {
        return SceneService(eventRewardsPresentation_, "EventRewardsPresentation");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    events::RewardsForKeysService* FindRewardsForKeysService() const { return rewardsForKeysService_.get(); }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<events::RewardsForKeysService> rewardsForKeysService_;
    std::unique_ptr<meta::eventrewards::GiveEventRewardsService> giveEventRewardsService_;
    std::unique_ptr<ui::rewards::event::EventRewardsPresentation> eventRewardsPresentation_;
};

}  // namespace tobrins::startup
