#pragma once

#include "userdata/JettonResource.h"

namespace tobrins::userdata {

// The jettons of the current mode, and the main game's jetton count; the mode container answers
// from its live record, so ask again after a reload instead of keeping the object.
class IJettonsResourceProvider {
public:
    virtual ~IJettonsResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::JettonResource& JettonResource() = 0;
    virtual const userdata::JettonResource& JettonReadOnly() const = 0;
    // The main game's jettons, also while a live event runs; never saved.
    virtual const userdata::JettonResource& JettonsCountOfMainMode() const = 0;
};

}  // namespace tobrins::userdata
