#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "balance/IWorkerBarrelSpawner.h"
#include "common/Int2.h"
#include "common/SoundType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::field {

class Barrel;
class Entity;
class Field;
class IBarrelArrivalView;
class SpawnPositionProvider;

// The one way tobrins and dynamite arrive from outside: a barrel holding them lands on the spawn
// cell. Barrels that arrive with animation wait hidden in a queue; each frame at most one leaves it,
// once the airship has finished turning to the previous one, so only the turns are serialised and
// several barrels may be in flight at once. The tobrins the balance hands out come this way too.
class BarrelSpawner : public balance::IWorkerBarrelSpawner {
public:
    // isReloading: true while a reload of the game runs (no arrival starts then).
    BarrelSpawner(Field& field, IBarrelArrivalView& view, const SpawnPositionProvider& spawnPositions,
                  std::function<bool()> isReloading);
    ~BarrelSpawner() override;
    BarrelSpawner(const BarrelSpawner&) = delete;
    BarrelSpawner& operator=(const BarrelSpawner&) = delete;

    static std::shared_ptr<Barrel> CreateBarrel(std::shared_ptr<Entity> content, common::Int2 position);

    // Puts a barrel holding content on the spawn cell; false, with nothing added, when there is no
    // cell. The caller made the content and drops it on failure.
    bool TrySpawnNewBarrel(std::shared_ptr<Entity> content, bool withAnimation);
    // A new tobrin of that level, arriving without animation.
    bool TrySpawnWorkerBarrel(std::int32_t level) override;
    // A new dynamite of that level, arriving without animation.
    bool TrySpawnDynamiteBarrel(std::int32_t level);
    // Hides the entity's world view and queues it for an arrival.
    void AddToAnimationQueue(std::shared_ptr<Entity> entity);

    // The content of each barrel as the barrel is added.
    platform::reactive::Observable<std::shared_ptr<Entity>> OnBarrelSpawned() const {
        return onBarrelSpawned_;
    }

    // The sound of each barrel shot, published as the airship shoots it while no window but the
    // unclosable ones is open; the audio side subscribes and plays it.
    static platform::reactive::Observable<common::SoundType> SoundStream();

    void Tick();
    // Cancels a running airship turn.
    void Dispose();

    bool IsAnimating() const { return animating_; }
    std::size_t QueuedCount() const { return queue_.size(); }

private:
    platform::task::Task<> Arrive(std::shared_ptr<Entity> barrel);

    platform::task::CancellationTokenSource cancellation_;
    std::deque<std::shared_ptr<Entity>> queue_;
    Field& field_;
    IBarrelArrivalView& view_;
    const SpawnPositionProvider& spawnPositions_;
    std::function<bool()> isReloading_;
    platform::reactive::Subject<std::shared_ptr<Entity>> onBarrelSpawned_;
    bool animating_ = false;
    bool disposed_ = false;
};

}  // namespace tobrins::field
