#pragma once

#include "userdata/SoftResource.h"

namespace tobrins::field {

// The coins of the current mode, for services that need only them; the mode container answers from its live
// record, so ask again after a reload instead of keeping the object.
class ISoftResourceProvider {
public:
    virtual ~ISoftResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::SoftResource& SoftResource() = 0;
    virtual const userdata::SoftResource& SoftReadOnly() const = 0;
};

}  // namespace tobrins::field
