#pragma once

#include "analytics/OstrelAnalyticsBase.h"

namespace tobrins::analytics {

// In place once the user asked not to be tracked or to be forgotten: events are dropped without
// a message, nothing is uploaded.
class OstrelAnalyticsNonTracking final : public OstrelAnalyticsBase {
public:
    using OstrelAnalyticsBase::OstrelAnalyticsBase;

    bool IsTracking() const override { return false; }
    bool IsUploading() const override { return false; }
    void OnApplicationPause(bool /*paused*/) override {}
    void OnEnd() override {}
    void StartSDK(bool isNewPlayer) override;
    void StopSDK() override { hasStarted_ = false; }
    void StartUpload() override {}
    void Upload() override {}
    void ClearPersistentData() override {}
    // Erases every stored event and marks the user forgotten, whether or not the client runs.
    void ForgetMe() override;
    void StopTrackingMe() override;
    void PushMessage(const ParameterMap& /*parameters*/) override {}
    void ForcePushMessage(const ParameterMap& /*parameters*/) override {}
};

}  // namespace tobrins::analytics
