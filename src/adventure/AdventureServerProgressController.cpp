/*
 * Turns events of an adventure visit into calls of one save callback. Initialize subscribes to
 * unlocked zones and bought passes, and Dispose ends those subscriptions and may add a last call,
 * depending on the level controller. The managers are held by reference and must outlive this
 * object.
 */
#include "adventure/AdventureServerProgressController.h"

#include <cstdint>
#include <utility>

#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"

namespace tobrins::adventure {

AdventureServerProgressController::AdventureServerProgressController(
    std::function<void()> savePoint, AdventureLogicManager& logicManager,
    AdventurePremiumPassManager& premiumPassManager, const AdventureLevelDataController& levelController)
    : savePoint_(std::move(savePoint)),
      logicManager_(logicManager),
      premiumPassManager_(premiumPassManager),
      levelController_(levelController) {}

// Triggers no save point: the last one of a visit comes only from Dispose.
AdventureServerProgressController::~AdventureServerProgressController() {
    disposables_.Dispose();
}

void AdventureServerProgressController::Initialize() {
    logicManager_.ZoneUnlockedStream()
        .Subscribe([this](std::int32_t) { TriggerSavePoint(); })
        .AddTo(disposables_);
    premiumPassManager_.OnPremiumBought()
        .Subscribe([this](const AdventurePremiumPassData&) { TriggerSavePoint(); })
        .AddTo(disposables_);
}

void AdventureServerProgressController::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the callback runs, so that a Dispose called from inside it returns at once.
    disposed_ = true;
    disposables_.Dispose();
    if (levelController_.IsDataChangeAfterStart()) {
        TriggerSavePoint();
    }
}

void AdventureServerProgressController::TriggerSavePoint() const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (savePoint_) {
        savePoint_();
    }
}

}  // namespace tobrins::adventure
