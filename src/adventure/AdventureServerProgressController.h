#pragma once

#include <functional>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class AdventureLogicManager;
class AdventurePremiumPassManager;

// Sends the player's profile to the game server at the adventure's save points: a zone that opens,
// a pass bought, and the end of a visit that saved the map. One per visit.
class AdventureServerProgressController {
public:
    // savePoint triggers one save point of the server profile manager.
    AdventureServerProgressController(std::function<void()> savePoint, AdventureLogicManager& logicManager,
                                      AdventurePremiumPassManager& premiumPassManager,
                                      const AdventureLevelDataController& levelController);
    AdventureServerProgressController(const AdventureServerProgressController&) = delete;
    AdventureServerProgressController& operator=(const AdventureServerProgressController&) = delete;
    ~AdventureServerProgressController();

    void Initialize();
    // Ends the subscriptions, then, when the map was saved during the visit, triggers one more
    // save point. Once only.
    void Dispose();

private:
    void TriggerSavePoint() const;

    std::function<void()> savePoint_;
    AdventureLogicManager& logicManager_;
    AdventurePremiumPassManager& premiumPassManager_;
    const AdventureLevelDataController& levelController_;
    platform::reactive::CompositeDisposable disposables_;
    bool disposed_ = false;
};

}  // namespace tobrins::adventure
