#pragma once

#include <cstdint>
#include <string>

#include "userdata/IReadOnlyResource.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// Helpers over any resource.
struct ResourceBaseExtensions {
    // False when there is no resource, else whether the amount differs from 0.
    static bool HasValue(const IReadOnlyResource* resource);

    // The amount as a 32-bit integer. An amount that does not fit is reported with the value and
    // the resource's kind, and gives -1: callers must read -1 as "does not fit", never as an
    // amount.
    static std::int32_t ToIntSafe(const IReadOnlyResource& resource);

    // The sprite that rich texts embed beside an amount of the resource, by its exact kind and the
    // current mode; empty for kinds without one and for no resource.
    static std::string GetSprite(const ResourceBase* resource);
};

}  // namespace tobrins::userdata
