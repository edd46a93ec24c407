#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::field {

// An entity that can work by itself (shafts).
class IAutomatedEntity {
public:
    virtual ~IAutomatedEntity() = default;

    // Called after every assignment of IsAutomated, changed or not.
    virtual platform::reactive::Event<IAutomatedEntity&>& IsAutomatedChanged() = 0;
    virtual bool IsAutomated() const = 0;
    virtual void SetIsAutomated(bool isAutomated) = 0;

protected:
    IAutomatedEntity() = default;
    IAutomatedEntity(const IAutomatedEntity&) = default;
    IAutomatedEntity& operator=(const IAutomatedEntity&) = default;
};

}  // namespace tobrins::field
