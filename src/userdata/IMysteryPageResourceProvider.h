#pragma once

#include "userdata/MysteryPageResource.h"

namespace tobrins::userdata {

// The mystery pages, for services that need only them; the global container answers from its live record, so
// ask again after a reload instead of keeping the object.
class IMysteryPageResourceProvider {
public:
    virtual ~IMysteryPageResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::MysteryPageResource& MysteryPageResource() = 0;
    virtual const userdata::MysteryPageResource& MysteryPageReadOnly() const = 0;
};

}  // namespace tobrins::userdata
