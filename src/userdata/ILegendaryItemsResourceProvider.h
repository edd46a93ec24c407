#pragma once

#include "userdata/LegendaryItemsContainer.h"

namespace tobrins::userdata {

// The legendary items, for services that need only them; the global container answers from its
// live record, so ask again after a reload instead of keeping the object.
class ILegendaryItemsResourceProvider {
public:
    virtual ~ILegendaryItemsResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::LegendaryItemsContainer& LegendaryItemsContainer() = 0;
};

}  // namespace tobrins::userdata
