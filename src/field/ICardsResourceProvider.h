#pragma once

#include "userdata/CardContainer.h"

namespace tobrins::field {

// The cards of the current mode, for services that need only them; the mode container answers from its live
// record, so ask again after a reload instead of keeping the object.
class ICardsResourceProvider {
public:
    virtual ~ICardsResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::CardContainer& CardContainer() = 0;
    virtual const userdata::CardContainer& CardReadOnly() const = 0;
};

}  // namespace tobrins::field
