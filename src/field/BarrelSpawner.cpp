/*
 * Puts barrels on the field and plays their arrivals one airship turn at a time. A spawn adds the
 * barrel to the field at once; an animated one is also hidden and queued. Tick takes the next
 * queued barrel and starts Arrive, which turns the airship, plays the sound and shoots. The
 * animating_ flag links the two, holding Tick back while a turn runs.
 */
#include "field/BarrelSpawner.h"

#include <utility>

#include "field/Barrel.h"
#include "field/Cannon.h"
#include "field/Dynamite.h"
#include "field/Field.h"
#include "field/IBarrelArrivalView.h"
#include "field/SpawnPositionProvider.h"
#include "field/Worker.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::field {
namespace {

// Shared by every spawner, so that the audio side can subscribe before any game scene exists.
platform::reactive::Subject<common::SoundType>& Sounds() {
    static platform::reactive::Subject<common::SoundType> sounds;
    return sounds;
}

}  // namespace

BarrelSpawner::BarrelSpawner(Field& field, IBarrelArrivalView& view,
                             const SpawnPositionProvider& spawnPositions, std::function<bool()> isReloading)
    : field_(field), view_(view), spawnPositions_(spawnPositions), isReloading_(std::move(isReloading)) {}

BarrelSpawner::~BarrelSpawner() {
    Dispose();
}

std::shared_ptr<Barrel> BarrelSpawner::CreateBarrel(std::shared_ptr<Entity> content, common::Int2 position) {
    auto barrel = std::make_shared<Barrel>();
    barrel->SetEntity(std::move(content));
    barrel->SetGridPosition(position);
    barrel->SetCells({position});
    return barrel;
}

bool BarrelSpawner::TrySpawnWorkerBarrel(std::int32_t level) {
    auto worker = std::make_shared<Worker>();
    worker->SetLevel(level);
    return TrySpawnNewBarrel(std::move(worker), false);
}

bool BarrelSpawner::TrySpawnDynamiteBarrel(std::int32_t level) {
    auto dynamite = std::make_shared<Dynamite>();
    dynamite->SetLevel(level);
    return TrySpawnNewBarrel(std::move(dynamite), false);
}

bool BarrelSpawner::TrySpawnNewBarrel(std::shared_ptr<Entity> content, bool withAnimation) {
    common::Int2 position;
    if (!spawnPositions_.TryGetGridPosition(position)) {
        return false;
    }
    // The content is copied into the barrel, not moved, because it is published again below.
    auto barrel = CreateBarrel(content, position);
    if (!field_.AddToField(barrel)) {
        return false;
    }
    // Published only after the field has accepted the barrel, so subscribers never hear of one
    // that was refused.
    onBarrelSpawned_.OnNext(content);
    if (withAnimation) {
        AddToAnimationQueue(barrel);
    }
    return true;
}

void BarrelSpawner::AddToAnimationQueue(std::shared_ptr<Entity> entity) {
    if (entity == nullptr) {
        return;
    }
    // The barrel is already on the field, so only its view is held back until Arrive shows or
    // shoots it.
    view_.SetBarrelVisible(*entity, false);
    queue_.push_back(std::move(entity));
}

void BarrelSpawner::Tick() {
    if (disposed_ || animating_ || (isReloading_ && isReloading_())) {
        return;
    }
    // A barrel opened or unloaded while it waited has nothing left to arrive.
    while (!queue_.empty() && !field_.HasEntity(*queue_.front())) {
        queue_.pop_front();
    }
    if (queue_.empty()) {
        return;
    }
    auto barrel = std::move(queue_.front());
    queue_.pop_front();
    // Nobody awaits the arrival; the task holds its own pointer to the barrel, which keeps it
    // alive through the turn.
    Arrive(std::move(barrel)).Forget();
}

platform::task::Task<> BarrelSpawner::Arrive(std::shared_ptr<Entity> barrel) {
    // Set before the wait, so that no later Tick starts a second turn meanwhile. Exits after
    // Dispose leave it true, which has no effect because disposed_ already stops Tick.
    animating_ = true;
    std::shared_ptr<Cannon> cannon;
    if (!field_.TryGet<Cannon>(cannon) || !view_.HasAirship(*cannon)) {
        // Without an airship nothing would ever shoot it: show the barrel where it stands.
        platform::log::Logger::Warning("Field> No airship to shoot the barrel; it shows in place");
        view_.SetBarrelVisible(*barrel, true);
        animating_ = false;
        co_return;
    }
    try {
        co_await view_.RotateAirshipTo(*cannon, *barrel, cancellation_.Token());
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    // The turn may also end normally although Dispose has run in the meantime; then neither sound
    // nor shot may follow.
    if (cancellation_.IsCancellationRequested()) {
        co_return;
    }
    if (view_.IsOnlyNotClosableWindowsOpened()) {
        Sounds().OnNext(common::SoundType::BarrelSpawn);
    }
    view_.ShootBarrel(*cannon, *barrel);
    animating_ = false;
}

platform::reactive::Observable<common::SoundType> BarrelSpawner::SoundStream() {
    return Sounds().AsObservable();
}

void BarrelSpawner::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before Cancel, so that any code the cancellation runs already finds the spawner
    // disposed. It also makes the destructor's call harmless after an explicit Dispose.
    disposed_ = true;
    cancellation_.Cancel();
}

}  // namespace tobrins::field
