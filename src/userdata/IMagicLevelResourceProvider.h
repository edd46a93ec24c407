#pragma once

#include "userdata/MagicLevelResource.h"

namespace tobrins::userdata {

// The magic level, for services that need only it; the global container answers from its live
// record, so ask again after a reload instead of keeping the object.
class IMagicLevelResourceProvider {
public:
    virtual ~IMagicLevelResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::MagicLevelResource& MagicLevelResource() = 0;
    virtual const userdata::MagicLevelResource& MagicLevelReadOnly() const = 0;
};

}  // namespace tobrins::userdata
