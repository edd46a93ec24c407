#pragma once

namespace tobrins::adventure {

class AdventureLogicManager;

// Tells whether the player may leave the adventure map now: not while a cell's reward is being
// claimed, as leaving would cut its batch short.
class AdventureLogicSupervisor {
public:
    explicit AdventureLogicSupervisor(const AdventureLogicManager& logicManager)
        : logicManager_(logicManager) {}

    bool IsCanCloseAdventure() const;

private:
    const AdventureLogicManager& logicManager_;
};

}  // namespace tobrins::adventure
