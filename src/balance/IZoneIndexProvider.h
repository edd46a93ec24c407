#pragma once

#include <cstdint>

namespace tobrins::balance {

// Something that tells which zone of the level formulas are about: the zones service (the topmost
// open zone) or a formula zone override (the zone of one entity).
class IZoneIndexProvider {
public:
    virtual ~IZoneIndexProvider() = default;

    virtual std::int32_t Index() const = 0;

protected:
    IZoneIndexProvider() = default;
    IZoneIndexProvider(const IZoneIndexProvider&) = default;
    IZoneIndexProvider& operator=(const IZoneIndexProvider&) = default;
};

}  // namespace tobrins::balance
