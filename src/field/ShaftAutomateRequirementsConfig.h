#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "config/ConfigEntryList.h"
#include "field/ShaftAutomateRequirementConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::field {

// The cards each shaft type needs before it can be automated. Requirements that cannot be read
// are left out.
struct ShaftAutomateRequirementsConfig
    : platform::json::OrderedMap<common::ShaftType, config::ConfigEntryList<ShaftAutomateRequirementConfig>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::field
