#pragma once

#include <cstdint>
#include <limits>

#include "field/ZoneInfo.h"

namespace tobrins::field {

// One zone of the level: the rows between two gates, both ends included.
struct ZoneData {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    bool IsUnlocked = false;
    // The zone's bonuses from the zones config of the level.
    ZoneInfo Info;
    std::int32_t ZoneNumber = 0;
    // The zone that stands for none; told apart from real zones by IsDefault.
    bool IsDefault = false;

    // Open and spanning every row, with no bonuses: what stands while no level is loaded.
    static ZoneData Default() {
        ZoneData zone;
        zone.End = std::numeric_limits<std::int32_t>::max();
        zone.IsUnlocked = true;
        zone.IsDefault = true;
        return zone;
    }

    bool Contains(std::int32_t row) const { return Start <= row && row <= End; }

    friend bool operator==(const ZoneData&, const ZoneData&) = default;
};

}  // namespace tobrins::field
