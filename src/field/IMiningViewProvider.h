#pragma once

#include "field/Entity.h"
#include "field/Worker.h"
#include "platform/engine/Vector3.h"

namespace tobrins::field {

// What mining needs of the world views of entities: where a target's view stands, and the turn of
// a tobrin's view toward its target. The world view spawner answers it.
class IMiningViewProvider {
public:
    virtual ~IMiningViewProvider() = default;

    // False when the entity has no world view (yet).
    virtual bool TryGetViewPosition(const Entity& entity, platform::engine::Vector3& position) const = 0;
    // Turns the tobrin's view to look along the direction (a unit vector, or zero); false when the
    // tobrin has no world view.
    virtual bool PlayRotateAnimation(const Worker& worker, const platform::engine::Vector3& direction) = 0;
    virtual void StopRotation(const Worker& worker) = 0;

protected:
    IMiningViewProvider() = default;
    IMiningViewProvider(const IMiningViewProvider&) = default;
    IMiningViewProvider& operator=(const IMiningViewProvider&) = default;
};

}  // namespace tobrins::field
