#pragma once

#include <memory>

#include "analytics/AppMetricaProfileIdType.h"
#include "common/AnalyticsName.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::analytics {

class IAnalyticsModule;

// The back ends started early in the run, which the game's analytics takes over.
class IInitializeAnalyticsController {
public:
    // In the order they were added.
    using Modules = platform::json::OrderedMap<common::AnalyticsName, std::shared_ptr<IAnalyticsModule>>;

    virtual ~IInitializeAnalyticsController() = default;
    virtual const Modules& EnabledModules() const = 0;
    virtual analytics::AppMetricaProfileIdType AppMetricaProfileIdType() const = 0;
};

}  // namespace tobrins::analytics
