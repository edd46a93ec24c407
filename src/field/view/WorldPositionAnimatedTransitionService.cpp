/*
 * Glides an entity from its present world position to the centre of its grid cell whenever a
 * transition is requested. Initialize subscribes to the requests, and each one starts a tween that
 * is kept in a map under the entity's address. A tween leaves the map when it completes, when a
 * newer request replaces it, or on Dispose.
 */
#include "field/view/WorldPositionAnimatedTransitionService.h"

#include <algorithm>
#include <cmath>

#include "common/Constants.h"
#include "field/Entity.h"
#include "field/EntityTransitionRequested.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::field::view {

namespace {

namespace tween = platform::engine::tween;
using platform::engine::Vector3;

using Listener = EntityTransitionRequested::Listener;

// The half cell moves the point from the cell's corner to its middle: x = 2 gives 2.5 cell widths.
// Grid y becomes world z, and the height is 0.
Vector3 TransitionCellCentre(common::Int2 cell) {
    const auto& size = common::Constants::Cell::Size;
    return {static_cast<float>(cell.x) * size.x + size.x / 2.0f, 0.0f,
            static_cast<float>(cell.y) * size.y + size.y / 2.0f};
}

}  // namespace

WorldPositionAnimatedTransitionService::WorldPositionAnimatedTransitionService(
    EntityTransitionRequested& transitionRequested)
    : transitionRequested_(transitionRequested) {}

WorldPositionAnimatedTransitionService::~WorldPositionAnimatedTransitionService() {
    Dispose();
}

void WorldPositionAnimatedTransitionService::Initialize() {
    transitionRequested_.AddListener(
        Listener::Of<&WorldPositionAnimatedTransitionService::OnTransitionRequested>(this));
}

// Also run by the destructor, so it may come twice; the second time there are no glides left to
// kill. Unsubscribing comes first so that no new glide is started from here on.
void WorldPositionAnimatedTransitionService::Dispose() {
    transitionRequested_.RemoveListener(
        Listener::Of<&WorldPositionAnimatedTransitionService::OnTransitionRequested>(this));
    // A glide left running would write into an entity the scene no longer shows.
    auto running = std::move(transitions_);
    // A moved-from map is not guaranteed to be empty, hence the explicit clear.
    transitions_.clear();
    for (auto& [entity, transition] : running) {
        transition.Kill();
    }
}

void WorldPositionAnimatedTransitionService::OnTransitionRequested(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const Entity* key = entity.get();
    if (const auto found = transitions_.find(key); found != transitions_.end()) {
        // The tween handle is copied out first, because erasing the entry destroys the one in the
        // map.
        auto running = found->second;
        transitions_.erase(found);
        running.Kill();
    }
    const Vector3 from = entity->WorldPosition();
    const Vector3 to = TransitionCellCentre(entity->GridPosition());
    const float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y) +
                                     (to.z - from.z) * (to.z - from.z));
    // A distance of 1 takes 0.2 seconds; from 2.5 upwards the cap of 0.5 holds, so longer glides
    // move faster than kSpeed.
    const double duration = std::min(distance / kSpeed, kMaxDuration);
    // The glide does not keep the entity alive: once it is gone, reads give the start position and
    // writes do nothing.
    const std::weak_ptr<Entity> weak = entity;
    tween::TweenTarget<Vector3> target{[weak, from] {
                                           const auto alive = weak.lock();
                                           return alive != nullptr ? alive->WorldPosition() : from;
                                       },
                                       [weak](const Vector3& position) {
                                           if (const auto alive = weak.lock()) {
                                               alive->SetWorldPosition(position);
                                           }
                                       }};
    auto transition = tween::Tweens::Move(std::move(target), to, duration);
    // The callback uses this service, which is why glides must not outlive it. The key serves only
    // as an address and is never dereferenced.
    transition.SetEase(tween::Ease::OutCirc).OnComplete([this, key] { transitions_.erase(key); });
    transitions_[key] = transition;
}

}  // namespace tobrins::field::view
