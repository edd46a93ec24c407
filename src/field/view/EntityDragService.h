#pragma once

#include <memory>

#include "common/Int2.h"
#include "field/Entity.h"
#include "platform/reactive/Event.h"

namespace tobrins::field::view {

// The drag of a field entity as the rest of the game sees it: each event carries the dragged
// entity and the cell under the pointer.
//
// Declared here with the events the field's services listen to; picking and moving the entity come
// with the field input. Until then no drag begins.
class EntityDragService {
public:
    using DragEvent = platform::reactive::Event<const std::shared_ptr<Entity>&, common::Int2>;

    EntityDragService() = default;
    EntityDragService(const EntityDragService&) = delete;
    EntityDragService& operator=(const EntityDragService&) = delete;
    virtual ~EntityDragService() = default;

    DragEvent& BeginDrag() { return beginDrag_; }
    DragEvent& Drag() { return drag_; }
    DragEvent& EndDrag() { return endDrag_; }

private:
    DragEvent beginDrag_;
    DragEvent drag_;
    DragEvent endDrag_;
};

}  // namespace tobrins::field::view
