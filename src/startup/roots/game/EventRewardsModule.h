#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::events {
class RewardsForKeysService;
}  // namespace tobrins::events
namespace tobrins::ui::rewards::event {
class GiveEventRewardsService;
}  // namespace tobrins::ui::rewards::event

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

    ui::rewards::event::GiveEventRewardsService& GiveEventRewardsService() const {
        return SceneService(giveEventRewardsService_, "GiveEventRewardsService");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    events::RewardsForKeysService* FindRewardsForKeysService() const { return rewardsForKeysService_.get(); }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<events::RewardsForKeysService> rewardsForKeysService_;
    std::unique_ptr<ui::rewards::event::GiveEventRewardsService> giveEventRewardsService_;
};

}  // namespace tobrins::startup
