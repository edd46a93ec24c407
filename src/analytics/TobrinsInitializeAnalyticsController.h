#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/AnalyticsConfig.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IInitializeAnalyticsController.h"
#include "analytics/InitAnalyticsData.h"
#include "analytics/InitialAnalyticsArguments.h"
#include "analytics/LogErrorInfoProvider.h"
#include "common/IAsyncInitializable.h"
#include "platform/log/Logger.h"
#include "userdata/IProgressRestoreAnalytics.h"

namespace tobrins::analytics {

class AnalyticsAdaptersFactory;
class ICommonFieldsFiller;

// Starts the back ends that must run before the game's analytics is ready, so that start-up
// problems can be reported from the first seconds of a run; the game's analytics takes them over
// later. It keeps "initAnalytics.json" and passes error messages of the log to the metrics back
// end. Made without a filler and a factory (tests), it only logs what it is sent.
class TobrinsInitializeAnalyticsController : public IInitializeAnalyticsController,
                                             public common::IAsyncInitializable<InitialAnalyticsArguments>,
                                             public userdata::IProgressRestoreAnalytics {
public:
    static constexpr const char* InitializeAnalyticsDataFile = "initAnalytics.json";

    TobrinsInitializeAnalyticsController() = default;
    // The directory is the save directory; the version is the application's.
    TobrinsInitializeAnalyticsController(ICommonFieldsFiller& commonFields, AnalyticsAdaptersFactory& factory,
                                         std::filesystem::path saveDirectory, std::string applicationVersion);
    ~TobrinsInitializeAnalyticsController() override;
    TobrinsInitializeAnalyticsController(const TobrinsInitializeAnalyticsController&) = delete;
    TobrinsInitializeAnalyticsController& operator=(const TobrinsInitializeAnalyticsController&) = delete;

    // Without a configuration nothing is started. A back end that fails to start is logged and
    // left out; an unreadable "initAnalytics.json" is put aside and started anew.
    platform::task::Task<> Initialize(std::shared_ptr<const InitialAnalyticsArguments> arguments) override;

    // To every started back end, whatever the event's targets.
    virtual void SendEvent(const AnalyticsEventInfo& eventInfo);
    void ReportError(const std::string& group, const std::string& reason, const std::string& stackTrace);
    void Dispose();

    const Modules& EnabledModules() const override { return modules_; }
    analytics::AppMetricaProfileIdType AppMetricaProfileIdType() const override {
        return AnalyticsData.AppMetricaIdType;
    }
    const std::filesystem::path& PathToInitializeAnalyticsData() const { return dataPath_; }

    void ProgressRestored(const std::string& phase, const std::string& progress) override;

    InitAnalyticsData AnalyticsData;

private:
    void LoadInitializeAnalyticsData();
    void WriteInitializeAnalyticsData() const;
    void HandleLogMessageReceived(const platform::log::LogMessage& message);

    ICommonFieldsFiller* commonFields_ = nullptr;
    AnalyticsAdaptersFactory* factory_ = nullptr;
    std::filesystem::path dataPath_;
    std::string applicationVersion_;
    std::shared_ptr<const AnalyticsConfig> config_;
    Modules modules_;
    LogErrorInfoProvider logErrorInfoProvider_;
    platform::log::Logger::HandlerId logHandler_ = 0;
};

}  // namespace tobrins::analytics
