#pragma once

namespace tobrins::balance {
class WorkerInfoProvider;
}

namespace tobrins::field {

class BarrelSpawner;
class ISoftResourceProvider;
class LevelStateChanged;
class LevelStateProvider;

// Buys a tobrin for coins: it arrives in a barrel from the cannon, and each purchase raises the
// next price (and, every few purchases, the level of the bought tobrin).
class PaidWorkerSpawner {
public:
    PaidWorkerSpawner(BarrelSpawner& barrelSpawner, const balance::WorkerInfoProvider& workers,
                      LevelStateProvider& levelState, ISoftResourceProvider& coins,
                      LevelStateChanged& levelStateChanged);
    PaidWorkerSpawner(const PaidWorkerSpawner&) = delete;
    PaidWorkerSpawner& operator=(const PaidWorkerSpawner&) = delete;

    // The HUD's buy button. The limit and the coins are checked here and not only by the button:
    // presses within one frame all reach this before the button redraws. True when a tobrin was
    // bought; otherwise nothing is charged or counted.
    bool BuyWorker();

private:
    BarrelSpawner& barrelSpawner_;
    const balance::WorkerInfoProvider& workers_;
    LevelStateProvider& levelState_;
    ISoftResourceProvider& coins_;
    LevelStateChanged& levelStateChanged_;
};

}  // namespace tobrins::field
