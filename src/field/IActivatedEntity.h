#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::field {

// An entity the player activates once it is filled (shafts, gates).
class IActivatedEntity {
public:
    virtual ~IActivatedEntity() = default;

    // Called after every assignment of IsActivated, changed or not.
    virtual platform::reactive::Event<IActivatedEntity&>& IsActivatedChanged() = 0;
    virtual bool IsActivated() const = 0;
    virtual void SetIsActivated(bool isActivated) = 0;

protected:
    IActivatedEntity() = default;
    IActivatedEntity(const IActivatedEntity&) = default;
    IActivatedEntity& operator=(const IActivatedEntity&) = default;
};

}  // namespace tobrins::field
