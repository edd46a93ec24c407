#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/OstrelAnalyticsBase.h"
#include "analytics/StorageRecord.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/time/WallClock.h"

namespace tobrins::analytics {

// The tracking implementation: stores every event and uploads the store once a minute.
class OstrelAnalyticsImpl final : public OstrelAnalyticsBase {
public:
    // The member every stored event carries: a UUID of its own, the same in every upload of it.
    static constexpr std::string_view EventIdKey = "event_uuid";
    // Seconds after the start at which the write file is checked again.
    static constexpr int StorageValidationDelaySeconds = 30;

    explicit OstrelAnalyticsImpl(OstrelAnalytics& parent);
    // Ends its timers and runs; nothing of a run goes on afterwards.
    ~OstrelAnalyticsImpl() override;

    bool IsTracking() const override { return true; }
    bool IsUploading() const override { return uploads_ > 0; }
    void OnApplicationPause(bool paused) override;
    void OnEnd() override;
    void StartSDK(bool isNewPlayer) override;
    void StopSDK() override;
    void StartUpload() override;
    void Upload() override;
    void ClearPersistentData() override;
    void ForgetMe() override { StopTracking(); }
    void StopTrackingMe() override { StopTracking(); }
    void PushMessage(const ParameterMap& parameters) override;
    void ForcePushMessage(const ParameterMap& parameters) override;

    // The stored form of an event: its JSON with its id added when the map has none, and, when
    // that is too long, its longest value cut
    // to its first 256 bytes (the map itself is not changed). Throws std::runtime_error when
    // even that cannot shorten it.
    static StorageRecord MakeRecord(const ParameterMap& parameters);

private:
    void StopTracking();
    bool CanUpload() const;
    platform::task::Task<> RunUploadTimer(platform::task::CancellationToken token);
    platform::task::Task<> RunStorageCheck(platform::task::CancellationToken token);
    platform::task::Task<> RunRegularUpload(std::vector<StorageRecord> records,
                                            platform::task::CancellationToken token);
    platform::task::Task<> RunForcedUpload(StorageRecord record, platform::task::CancellationToken token);

    std::string buffer_;
    // Upload runs under way (a forced one may overlap a regular one).
    int uploads_ = 0;
    // When the application last went to the background; none once a resume has used it.
    std::optional<platform::time::WallClock::TimePoint> lastActive_;
    std::optional<platform::task::CancellationTokenSource> uploadTimer_;
    std::optional<platform::task::CancellationTokenSource> storageCheck_;
    // Canceled when the implementation goes, so that no run outlives it.
    platform::task::CancellationTokenSource lifetime_;
};

}  // namespace tobrins::analytics
