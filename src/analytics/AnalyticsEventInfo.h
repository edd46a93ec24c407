#pragma once

#include <string>
#include <utility>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

// The back ends an event goes to: all of them, all but AppMetrica, or AppMetrica (and the dump) only.
enum class AnalyticsTargets { All, NonAppMetrica, AppMetricaOnly };

// One analytics event: a name and its parameters, in the order they were set. The fields every
// event carries are added on the way out.
struct AnalyticsEventInfo {
    using ParameterMap = platform::json::OrderedMap<std::string, platform::json::Value>;

    explicit AnalyticsEventInfo(std::string name, AnalyticsTargets targets = AnalyticsTargets::All)
        : Name(std::move(name)), Targets(targets) {}

    std::string Name;
    AnalyticsTargets Targets;
    ParameterMap Parameters;
};

}  // namespace tobrins::analytics
