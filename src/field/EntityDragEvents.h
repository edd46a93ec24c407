#pragma once

#include "field/IEntityDragService.h"

namespace tobrins::field {

// The three events of a drag and nothing more: what a service that only listens to drags (or a test
// that plays one) needs, without the picking and the camera of the field input.
class EntityDragEvents : public IEntityDragService {
public:
    EntityDragEvents() = default;
    EntityDragEvents(const EntityDragEvents&) = delete;
    EntityDragEvents& operator=(const EntityDragEvents&) = delete;
    ~EntityDragEvents() override = default;

    DragEvent& BeginDrag() override { return beginDrag_; }
    DragEvent& Drag() override { return drag_; }
    DragEvent& EndDrag() override { return endDrag_; }

private:
    DragEvent beginDrag_;
    DragEvent drag_;
    DragEvent endDrag_;
};

}  // namespace tobrins::field
