#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "field/Entity.h"
#include "platform/ui/Vector2.h"

namespace tobrins::field {
class Field;
}

namespace tobrins::field::view {

class CameraService;
class EntityColliderService;

// The entity under a finger: what the camera's ray hits first, mapped to entities through their
// colliders, else what stands in the field cell under the finger.
class InputEntityProvider {
public:
    // Hits looked at by the pick that prefers one kind.
    static constexpr std::size_t kPriorityHits = 2;

    InputEntityProvider(const CameraService& camera, const Field& field,
                        const EntityColliderService& colliders)
        : camera_(camera), field_(field), colliders_(colliders) {}

    // The entity of kind T under the point, preferring one that is also a TPriority; none when
    // nothing is, also when the point misses the level.
    template <typename T, typename TPriority>
    std::shared_ptr<Entity> GetEntityByScreenPosWithPriority(platform::ui::Vector2 screenPosition) const {
        return PickWithPriority(screenPosition, &Is<T>, &Is<TPriority>);
    }

    // The entity of kind T hit first by the ray, else the first one in the cell under the point.
    template <typename T>
    std::shared_ptr<Entity> GetEntityByScreenPos(platform::ui::Vector2 screenPosition) const {
        return PickSingle(screenPosition, &Is<T>);
    }

private:
    using Kind = bool (*)(const Entity&);

    template <typename T>
    static bool Is(const Entity& entity) {
        // Every entity is an entity; the cast of a reference's address to its own type is a null
        // check an optimising compiler warns about.
        if constexpr (std::is_same_v<T, Entity>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&entity) != nullptr;
        }
    }

    std::shared_ptr<Entity> PickWithPriority(platform::ui::Vector2 screenPosition, Kind kind,
                                             Kind priority) const;
    std::shared_ptr<Entity> PickSingle(platform::ui::Vector2 screenPosition, Kind kind) const;
    std::shared_ptr<Entity> PickInCell(platform::ui::Vector2 screenPosition, Kind kind) const;

    const CameraService& camera_;
    const Field& field_;
    const EntityColliderService& colliders_;
};

}  // namespace tobrins::field::view
