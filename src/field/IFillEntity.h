/*
 * Interface for reading, setting and observing how full an entity is.
 */
#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::field {

// A forward declaration is enough for the event's reference; listeners that use the entity's
// members need its full header.
class FilledEntity;

// What tobrins fill, from 0 (untouched) to 1 (filled).
class IFillEntity {
public:
    virtual ~IFillEntity() = default;

    virtual platform::reactive::Event<FilledEntity&>& FillRatioChanged() = 0;
    virtual float FillRatio() const = 0;
    virtual void SetFillRatio(float fillRatio) = 0;

protected:
    // Protected, so copies are made only through a derived class.
    IFillEntity() = default;
    IFillEntity(const IFillEntity&) = default;
    IFillEntity& operator=(const IFillEntity&) = default;
};

}  // namespace tobrins::field
