#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/IDisposable.h"

namespace tobrins::field {

// Lets formulas evaluate for one zone for a while: the formula engine's OverrideZoneIndex, behind a
// narrow seam so the field does not link the balance.
class IZoneIndexOverrider {
public:
    virtual ~IZoneIndexOverrider() = default;

    // While the returned scope is not disposed (or destroyed), formulas use that zone index.
    [[nodiscard]] virtual std::unique_ptr<platform::reactive::IDisposable> OverrideZoneIndex(
        std::int32_t zoneIndex) = 0;

protected:
    IZoneIndexOverrider() = default;
    IZoneIndexOverrider(const IZoneIndexOverrider&) = default;
    IZoneIndexOverrider& operator=(const IZoneIndexOverrider&) = default;
};

}  // namespace tobrins::field
