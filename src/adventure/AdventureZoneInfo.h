#pragma once

#include "adventure/AdventureEntityState.h"
#include "common/AdventureVisualTypes.h"

namespace tobrins::adventure {

// One zone of the adventure map as its list shows it: the state of its gate and its region.
struct AdventureZoneInfo {
    AdventureEntityState State = AdventureEntityState::Locked;
    common::AdventureVisualTypes VisualType = common::AdventureVisualTypes::Maya;

    friend bool operator==(const AdventureZoneInfo&, const AdventureZoneInfo&) = default;
};

}  // namespace tobrins::adventure
