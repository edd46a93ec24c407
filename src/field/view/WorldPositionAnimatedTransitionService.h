#pragma once

#include <map>
#include <memory>

#include "common/IInitializable.h"
#include "platform/engine/tween/Tween.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
class EntityTransitionRequested;
}  // namespace tobrins::field

namespace tobrins::field::view {

// Lets an entity's world position glide back to the centre of its field cell after a drop, so its
// views follow. A new request for an entity still gliding starts from where it is now.
class WorldPositionAnimatedTransitionService final : public common::IInitializable<>,
                                                     public platform::reactive::IDisposable {
public:
    // World units per second, and the longest glide in seconds.
    static constexpr float kSpeed = 5.0f;
    static constexpr float kMaxDuration = 0.5f;

    explicit WorldPositionAnimatedTransitionService(EntityTransitionRequested& transitionRequested);
    WorldPositionAnimatedTransitionService(const WorldPositionAnimatedTransitionService&) = delete;
    WorldPositionAnimatedTransitionService& operator=(const WorldPositionAnimatedTransitionService&) = delete;
    ~WorldPositionAnimatedTransitionService() override;

    void Initialize() override;
    void Dispose() override;

    void OnTransitionRequested(const std::shared_ptr<Entity>& entity);

private:
    EntityTransitionRequested& transitionRequested_;
    std::map<const Entity*, platform::engine::tween::Tween> transitions_;
};

}  // namespace tobrins::field::view
