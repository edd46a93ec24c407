#pragma once

#include <string>
#include <utility>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

// One analytics event: a name and its parameters, in the order they were set. The fields every
// event carries are added on the way out.
struct AnalyticsEventInfo {
    using ParameterMap = platform::json::OrderedMap<std::string, platform::json::Value>;

    explicit AnalyticsEventInfo(std::string name) : Name(std::move(name)) {}

    std::string Name;
    ParameterMap Parameters;
};

}  // namespace tobrins::analytics
