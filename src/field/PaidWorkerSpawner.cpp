/*
 * Runs one purchase from check to notification. BuyWorker tests the level, the limit and the
 * coins, sends the worker off in a barrel, and only then takes the price, raises the count and
 * tells the listeners. That order keeps every refusal free of charge.
 */
#include "field/PaidWorkerSpawner.h"

#include <memory>

#include "balance/WorkerInfoProvider.h"
#include "field/BarrelSpawner.h"
#include "field/ISoftResourceProvider.h"
#include "field/LevelState.h"
#include "field/LevelStateChanged.h"
#include "field/LevelStateProvider.h"
#include "field/Worker.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

PaidWorkerSpawner::PaidWorkerSpawner(BarrelSpawner& barrelSpawner, const balance::WorkerInfoProvider& workers,
                                     LevelStateProvider& levelState, ISoftResourceProvider& coins,
                                     LevelStateChanged& levelStateChanged)
    : barrelSpawner_(barrelSpawner),
      workers_(workers),
      levelState_(levelState),
      coins_(coins),
      levelStateChanged_(levelStateChanged) {}

bool PaidWorkerSpawner::BuyWorker() {
    const std::shared_ptr<LevelState> state = levelState_.LevelState();
    if (state == nullptr) {
        platform::log::Logger::Warning("Field> No level is loaded: no tobrin can be bought");
        return false;
    }
    if (workers_.IsWorkerCountMax()) {
        platform::log::Logger::Warning("Field> The tobrin limit of {} is reached: nothing bought",
                                       workers_.MaxNumberOfWorkers());
        return false;
    }
    if (!workers_.CanBuyWorker()) {
        platform::log::Logger::Warning("Field> Not enough coins for a tobrin: nothing bought");
        return false;
    }
    auto worker = std::make_shared<Worker>();
    worker->SetLevel(workers_.LevelOfPaidWorker());
    // The last step that can refuse. Coins and count are still untouched, so a barrel that cannot
    // be placed costs nothing.
    if (!barrelSpawner_.TrySpawnNewBarrel(worker, true)) {
        return false;
    }
    // Read before the count rises: the price the button showed.
    coins_.SoftResource().DecrementWithRedraw(workers_.WorkerPrice(), true);
    // The count belongs to the level state fetched at the top, so that state must be loaded before
    // anything is sold.
    ++state->BoughtWorkersCount;
    // Both notifications come last, so listeners find the coins and the count already changed.
    levelStateChanged_.Dispatch();
    levelStateChanged_.Changed().OnNext();
    return true;
}

}  // namespace tobrins::field
