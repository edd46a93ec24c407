#pragma once

#include "userdata/RareItemsContainer.h"

namespace tobrins::userdata {

// The rare items, for services that need only them; the global container answers from its live
// record, so ask again after a reload instead of keeping the object.
class IRareItemsResourceProvider {
public:
    virtual ~IRareItemsResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::RareItemsContainer& RareItemsContainer() = 0;
};

}  // namespace tobrins::userdata
