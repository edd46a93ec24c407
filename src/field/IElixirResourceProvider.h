#pragma once

#include "userdata/ElixirResource.h"

namespace tobrins::field {

// The elixir of the current mode, for services that need only them; the mode container answers from its live
// record, so ask again after a reload instead of keeping the object.
class IElixirResourceProvider {
public:
    virtual ~IElixirResourceProvider() = default;

    // Through the record's read-write access, which marks the record for saving.
    virtual userdata::ElixirResource& ElixirResource() = 0;
    virtual const userdata::ElixirResource& ElixirReadOnly() const = 0;
};

}  // namespace tobrins::field
