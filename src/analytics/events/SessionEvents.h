#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "platform/json/Value.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::events {

// What the scene root reads of the global records when it builds the session group.
struct SessionEventsData {
    bool IsFirstEnter = false;
    // Unix seconds of the server clock at the first run.
    std::int64_t RegistrationDate = 0;
    std::string MainBalanceVersion;
    std::string EventBalanceVersion;
};

// How the earlier runs of the application ended, as the platform recorded them; HasError when it
// could not be asked.
struct SessionExitReasons {
    struct Record {
        std::string Reason;
        std::string Description;
        std::string Importance;
        std::int64_t Timestamp = 0;
        std::int64_t Pss = 0;
        std::int64_t Rss = 0;
    };

    bool HasError = false;
    std::string Error;
    std::vector<Record> Data;
};

// What the session group reads of the run and the device.
struct SessionEventsSources {
    // How the earlier runs ended; none while the history was not read.
    std::function<std::optional<SessionExitReasons>()> ProcessExitReasons;
    // The per-day counters (cleared when the UTC date changes).
    std::function<int(const std::string& counterId)> GetDayCounter;
    std::function<void(const std::string& counterId, int value)> SetDayCounter;
    std::function<std::chrono::seconds()> TimeSinceInstall;
    // Whether another application is installed; may fail.
    std::function<bool(std::string_view packageId)> IsPackageInstalled;
    // This application's own package identifier.
    std::string OwnPackageId;
    // The other games looked for on the first launch: package identifier, then the event sent.
    std::vector<std::pair<std::string, std::string>> PackagesToCheck;
    std::function<bool()> IsTapJoyConnected;
    // The highest value of the offerwall points history.
    std::function<std::int32_t()> OfferwallPointsValue;
    // Real seconds since the process started.
    std::function<double()> RealtimeSinceStartup;
};

// The start of a play session, reported once per run at the first start of the game scene:
// "app_launch" with the launch's diagnostics, the balance versions in use, the first launch of the
// day with its retention-day marker, the second launch of an install within 10 and 24 hours, and on
// the first launch the other known games installed. The campaign detection reports the install's
// attribution through it too.
class SessionEvents final : public AnalyticsEventBase {
public:
    static constexpr const char* DailyLogin = "daily_login_counter_analytics";

    SessionEvents(IAnalytics& analytics, userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                  SessionEventsSources sources, const SessionEventsData& data);

    void SendAfDebugEvent(const std::string& eventName);
    void SendAfConversionDataEvent(const std::string& campaign, const std::string& mediaSource,
                                   const std::string& adGroupId, const std::string& siteId,
                                   const std::string& adSetId);
    void SendAfServerDataEvent(const std::string& campaign, const std::string& mediaSource);

    // The nested "exitReasons" parameter.
    static platform::json::Value FormatProcessExitReasons(const SessionExitReasons& reasons);

    // Whether the report of this run was made; a test starts a new "run" with ResetForTests.
    static bool IsInitialized() { return isInitialized_; }
    static void ResetForTests() { isInitialized_ = false; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    static constexpr std::int32_t TargetDays[] = {1, 3, 7};

    void SendAppLaunch();
    void SendBalanceVersions();
    void SendFirstLoginOfDay();
    void SendInstalledPackages();
    void SendSecondSession();
    void SendNamed(const std::string& name);

    static bool isInitialized_;

    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    SessionEventsSources sources_;
    bool isFirstEnter_;
    std::int64_t registrationDate_;
    std::string mainBalanceVersion_;
    std::string eventBalanceVersion_;
};

}  // namespace tobrins::analytics::events
