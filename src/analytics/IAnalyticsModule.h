#pragma once

#include "analytics/IAnalytics.h"
#include "platform/task/Task.h"

namespace tobrins::analytics {

// One analytics back end.
class IAnalyticsModule : public IAnalytics {
public:
    virtual platform::task::Task<> Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tobrins::analytics
