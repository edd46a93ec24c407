#pragma once

#include "userdata/CrystalResource.h"

namespace tobrins::userdata {

// The crystals, for services that need only them; the global container answers from its live record, so ask
// again after a reload instead of keeping the object.
class ICrystalResourceProvider {
public:
    virtual ~ICrystalResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::CrystalResource& CrystalResource() = 0;
    virtual const userdata::CrystalResource& CrystalReadOnly() const = 0;
};

}  // namespace tobrins::userdata
