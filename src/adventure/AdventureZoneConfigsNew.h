#pragma once

#include "adventure/AdventureZoneConfigs.h"

namespace tobrins::adventure {

// The adventure zones of the new map. The same form as the old map's; only its file differs.
class AdventureZoneConfigsNew : public AdventureZoneConfigs {
public:
    using AdventureZoneConfigs::AdventureZoneConfigs;
};

}  // namespace tobrins::adventure
