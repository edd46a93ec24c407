#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/OstrelAnalyticsSettings.h"

namespace tobrins::platform::device {
class Preferences;
}
namespace tobrins::platform::http {
class IHttpClient;
}

namespace tobrins::analytics {

class MessageStorageBase;
class OstrelAnalyticsBase;

// The own analytics client: keeps the user id and sessions in the preferences, owns the event
// store and hands each operation to the tracking or the non-tracking implementation. One lives
// for the whole run, on the main thread.
class OstrelAnalytics {
public:
    using ParameterMap = AnalyticsEventInfo::ParameterMap;
    using SessionIndexes = std::map<std::int64_t, std::int64_t>;

    static constexpr std::string_view UserIdKey = "OASDK_USER_ID";
    static constexpr std::string_view FirstSessionKey = "OASDK_FIRST_SESSION";
    static constexpr std::string_view LastSessionKey = "OASDK_LAST_SESSION";
    static constexpr std::string_view ForgetMeKey = "OASDK_FORGET_ME";
    static constexpr std::string_view StopTrackingMeKey = "OASDK_STOP_TRACKING_ME";
    static constexpr std::string_view ForgottenKey = "OASDK_FORGOTTEN";

    // Whether the player asked to stop the tracking or to be forgotten, as the preferences say.
    static bool IsTrackingStopped(const platform::device::Preferences& preferences);

    // Without a client nothing is ever uploaded; events still go to the store.
    OstrelAnalytics(platform::device::Preferences& preferences, std::filesystem::path persistentDirectory,
                    platform::http::IHttpClient* http);
    ~OstrelAnalytics();
    OstrelAnalytics(const OstrelAnalytics&) = delete;
    OstrelAnalytics& operator=(const OstrelAnalytics&) = delete;

    // Starts the client once per run. When the store cannot be opened this is logged and the
    // client stays off: events are dropped quietly.
    void StartSdk(std::string requestUrl, std::optional<std::string> userId = std::nullopt);
    // A null map is logged as an error.
    void PushEvent(std::string_view eventName, const ParameterMap* parameters);
    // Sends one event at once; when that fails it is stored for the next upload.
    void ForcePush(const ParameterMap& parameters);
    void StartUpload();
    void Upload();
    // Gives events stored with "session_index" -1 the index of the session they fell in (a start
    // time in Unix seconds to its index). A record whose message is no JSON object or whose
    // "session_index" is no integer is dropped with a log line.
    void UpdateOfflineSessionIndexes(const SessionIndexes& sessionIndexes);
    void StopSDK();
    void ClearPersistentData();
    void ForgetMe();
    void StopTrackingMe();
    // Deletes the store's directory; a running store is closed first and opened anew.
    void RemoveCache();
    void NewSession(bool isNewPlayer);

    void OnApplicationPause(bool paused);
    // The end of the application: the store is flushed and closed; later events are dropped.
    void OnApplicationQuit();

    bool HasStarted() const;
    bool HasUploadStarted() const { return hasUploadStarted_; }
    bool IsTracking() const;
    bool IsUploading() const;
    const std::string& RequestUrl() const { return requestUrl_; }
    const std::string& SessionId() const { return sessionId_; }
    // Empty when none is stored.
    std::string UserId() const;
    // An empty id changes nothing; any other is stored and saved at once.
    void SetUserId(std::string_view userId);
    MessageStorageBase* MessageStorage() const { return storage_.get(); }
    const OstrelAnalyticsSettings& Settings() const { return settings_; }
    platform::device::Preferences& Preferences() const { return preferences_; }
    platform::http::IHttpClient* Http() const { return http_; }
    std::filesystem::path StoragePath() const;

private:
    bool OpenStore();
    template <typename Switch>
    void ReplaceByNonTracking(Switch&& turnOff);

    platform::device::Preferences& preferences_;
    std::filesystem::path persistentDirectory_;
    platform::http::IHttpClient* http_;
    OstrelAnalyticsSettings settings_;
    std::unique_ptr<MessageStorageBase> storage_;
    std::unique_ptr<OstrelAnalyticsBase> delegated_;
    bool hasUploadStarted_ = false;
    bool storeFailed_ = false;
    bool ended_ = false;
    std::string requestUrl_;
    std::string sessionId_;
};

}  // namespace tobrins::analytics
