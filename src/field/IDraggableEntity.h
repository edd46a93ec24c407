#pragma once

namespace tobrins::field {

// Marks what the player may drag.
class IDraggableEntity {
public:
    virtual ~IDraggableEntity() = default;

protected:
    IDraggableEntity() = default;
    IDraggableEntity(const IDraggableEntity&) = default;
    IDraggableEntity& operator=(const IDraggableEntity&) = default;
};

}  // namespace tobrins::field
