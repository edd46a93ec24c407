#pragma once

#include "userdata/HiddenMagicPointsResource.h"

namespace tobrins::userdata {

// The hidden magic points, for services that need only them; the global container answers from
// its live record, so ask again after a reload instead of keeping the object.
class IHiddenMagicPointsResourceProvider {
public:
    virtual ~IHiddenMagicPointsResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::HiddenMagicPointsResource& HiddenMagicPointsResource() = 0;
};

}  // namespace tobrins::userdata
