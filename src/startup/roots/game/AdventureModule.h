#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::adventure {
class AdventureService;
class AdventureUnlockService;
}  // namespace tobrins::adventure

namespace tobrins::startup {

class AdventureModeScene;
class GameContext;

// The adventure mode in the game scene: the service that enters and leaves it (a fresh adventure
// root per visit), the scene's side of the switch, and the answer whether the mode is open.
class AdventureModule final {
public:
    explicit AdventureModule(GameContext& ctx);
    ~AdventureModule();
    AdventureModule(const AdventureModule&) = delete;
    AdventureModule& operator=(const AdventureModule&) = delete;

    // Needs nothing built before it: the scene is read when the mode is entered.
    void BindAdventure();
    // The unlock rule's dependencies, before any service is initialised.
    void SetUnlockDependencies();

    adventure::AdventureService& AdventureService() const {
        return SceneService(adventureService_, "AdventureService");
    }
    adventure::AdventureUnlockService& AdventureUnlockService() const {
        return SceneService(adventureUnlockService_, "AdventureUnlockService");
    }
    startup::AdventureModeScene& AdventureModeScene() const {
        return SceneService(adventureModeScene_, "AdventureModeScene");
    }

    // What is built so far, for the modules built before it is read.
    adventure::AdventureService* FindAdventureService() const { return adventureService_.get(); }
    adventure::AdventureUnlockService* FindAdventureUnlockService() const {
        return adventureUnlockService_.get();
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<startup::AdventureModeScene> adventureModeScene_;
    std::unique_ptr<adventure::AdventureService> adventureService_;
    std::unique_ptr<adventure::AdventureUnlockService> adventureUnlockService_;
};

}  // namespace tobrins::startup
