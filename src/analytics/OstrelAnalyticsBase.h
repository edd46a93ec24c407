#pragma once

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics {

class OstrelAnalytics;

// What the own analytics client does with its operations: the tracking implementation stores and
// uploads events, the non-tracking one drops them after the user asked not to be tracked.
class OstrelAnalyticsBase {
public:
    using ParameterMap = AnalyticsEventInfo::ParameterMap;

    explicit OstrelAnalyticsBase(OstrelAnalytics& parent) : parent_(parent) {}
    virtual ~OstrelAnalyticsBase() = default;
    OstrelAnalyticsBase(const OstrelAnalyticsBase&) = delete;
    OstrelAnalyticsBase& operator=(const OstrelAnalyticsBase&) = delete;

    bool HasStarted() const { return hasStarted_; }

    virtual bool IsTracking() const = 0;
    virtual bool IsUploading() const = 0;
    // True when the application went to the background, false when it came back.
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnEnd() = 0;
    virtual void StartSDK(bool isNewPlayer) = 0;
    virtual void StopSDK() = 0;
    virtual void StartUpload() = 0;
    virtual void Upload() = 0;
    virtual void ClearPersistentData() = 0;
    virtual void ForgetMe() = 0;
    virtual void StopTrackingMe() = 0;
    virtual void PushMessage(const ParameterMap& parameters) = 0;
    virtual void ForcePushMessage(const ParameterMap& parameters) = 0;

protected:
    OstrelAnalytics& parent_;
    bool hasStarted_ = false;
};

}  // namespace tobrins::analytics
