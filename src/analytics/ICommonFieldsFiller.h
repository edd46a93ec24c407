#pragma once

namespace tobrins::analytics {

struct AnalyticsEventInfo;

// Adds the fields every event carries, just before the event leaves.
class ICommonFieldsFiller {
public:
    virtual ~ICommonFieldsFiller() = default;
    virtual void FillCommonFields(AnalyticsEventInfo& eventInfo) = 0;
};

}  // namespace tobrins::analytics
