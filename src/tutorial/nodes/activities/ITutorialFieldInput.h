#pragma once

#include <memory>
#include <optional>

#include "common/Int2.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::tutorial {

// What the drop activity narrows: the field's drop and drag services each take the one cell a
// drop is accepted on (the drag shows its highlight there), or none.
class ITutorialDropCell {
public:
    virtual ~ITutorialDropCell() = default;
    virtual void SetTutorialDropPosition(std::optional<common::Int2> cell) = 0;
};

// The adventure's camera scroll as the scroll block switches it.
class ITutorialCameraScroll {
public:
    virtual ~ITutorialCameraScroll() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // Stops a glide at once.
    virtual void StopMovement() = 0;
};

// A kind of touches switched on or off (the field's taps and drags, the adventure's cells).
class ITutorialClickSwitch {
public:
    virtual ~ITutorialClickSwitch() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

// The field's taps narrowed to one tappable entity, which is tapped even while taps are off; none
// lifts the narrowing.
class ITutorialClickFilter {
public:
    virtual ~ITutorialClickFilter() = default;
    virtual void SetFilter(std::shared_ptr<field::Entity> entity) = 0;
};

}  // namespace tobrins::tutorial
