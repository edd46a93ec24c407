#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "config/ShaftConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The shafts of a mode, by shaft type.
struct ShaftsConfig : platform::json::OrderedMap<common::ShaftType, ShaftConfig> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
