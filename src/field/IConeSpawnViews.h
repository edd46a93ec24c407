#pragma once

#include <functional>
#include <memory>

namespace tobrins::field {

class Cone;
class FilledEntity;

// The flights of dropped cones, answered by the field's views, which the field does not include.
class IConeSpawnViews {
public:
    virtual ~IConeSpawnViews() = default;

    // Whether the mined entity has a world view to start a flight from.
    virtual bool HasWorldView(const FilledEntity& minedEntity) const = 0;
    // A new cone flies from the mined entity to its cell, its amount hidden until it lands; without
    // the cone's views it is shown at its cell at once.
    virtual void FlyNewCone(const FilledEntity& minedEntity, const std::shared_ptr<Cone>& cone) = 0;
    // A stand-alone copy of a cone flies from the mined entity onto the cone lying there and lands
    // small; landed runs when it has (at once when no copy can be made).
    virtual void FlyOntoCone(const FilledEntity& minedEntity, const Cone& cone,
                             std::function<void()> landed) = 0;
};

}  // namespace tobrins::field
