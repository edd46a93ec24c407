#pragma once

#include <memory>

#include "common/Int2.h"
#include "platform/reactive/Event.h"

namespace tobrins::field {

class Entity;

// The drag of a field entity as the field's services listen to it: each event carries the dragged
// entity and the cell under the pointer. The field input answers it.
class IEntityDragService {
public:
    using DragEvent = platform::reactive::Event<const std::shared_ptr<Entity>&, common::Int2>;

    virtual ~IEntityDragService() = default;

    virtual DragEvent& BeginDrag() = 0;
    virtual DragEvent& Drag() = 0;
    virtual DragEvent& EndDrag() = 0;

protected:
    IEntityDragService() = default;
    IEntityDragService(const IEntityDragService&) = default;
    IEntityDragService& operator=(const IEntityDragService&) = default;
};

}  // namespace tobrins::field
