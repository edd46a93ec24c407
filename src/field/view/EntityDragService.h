#pragma once

#include "field/IEntityDragService.h"

namespace tobrins::field::view {

// The drag of a field entity as the rest of the game sees it.
//
// Declared here with the events the field's services listen to; picking and moving the entity come
// with the field input. Until then no drag begins.
class EntityDragService : public IEntityDragService {
public:
    EntityDragService() = default;
    EntityDragService(const EntityDragService&) = delete;
    EntityDragService& operator=(const EntityDragService&) = delete;
    ~EntityDragService() override = default;

    DragEvent& BeginDrag() override { return beginDrag_; }
    DragEvent& Drag() override { return drag_; }
    DragEvent& EndDrag() override { return endDrag_; }

private:
    DragEvent beginDrag_;
    DragEvent drag_;
    DragEvent endDrag_;
};

}  // namespace tobrins::field::view
