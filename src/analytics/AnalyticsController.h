#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsConfig.h"
#include "analytics/IAdRevenuePaidListener.h"
#include "analytics/IAnalyticsModule.h"
#include "analytics/IErrorAnalytics.h"
#include "analytics/IInitializeAnalyticsController.h"
#include "common/ErrorReporter.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"

namespace tobrins::userdata {
class IAnalyticsUserProfileSource;
}

namespace tobrins::analytics {

class AnalyticsAdaptersFactory;
class ICommonFieldsFiller;
class IServerAnalyticsData;

// Owns one adapter per back end of the run, adds the common fields to each event on its way out
// and hands it to each target back end that is loaded. Its front is the error reporter of the
// process while a controller exists (and from the start of the run where the root installs it).
class AnalyticsController final : public IAnalyticsModule,
                                  public IErrorAnalytics,
                                  public common::ErrorReporter {
public:
    using Modules = IInitializeAnalyticsController::Modules;
    // Notifies the log's error listeners of a reported error and keeps it in the log buffer:
    // (group, stack trace).
    using LogErrorHook = std::function<void(const std::string&, const std::string&)>;

    AnalyticsController(AnalyticsConfig config,
                        const userdata::IAnalyticsUserProfileSource& userProfileSource,
                        IInitializeAnalyticsController& startedController,
                        std::vector<common::AnalyticsName> previousLoadedAnalytics,
                        ICommonFieldsFiller& commonFields, IServerAnalyticsData& serverAnalyticsData,
                        AnalyticsAdaptersFactory& factory, LogErrorHook logErrorHook);
    ~AnalyticsController() override;
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override;
    void ReportError(common::ErrorData& errorData) override;

    template <typename T>
    void TrySendAdRevenue(const T& record) {
        if (!MayCollect()) {
            return;
        }
        for (IAdRevenuePaidListener<T>* listener : GetAdaptersOfType<IAdRevenuePaidListener<T>>()) {
            try {
                listener->OnAdRevenuePaid(record);
            } catch (...) {
                LogAdapterFailure("OnAdRevenuePaid");
            }
        }
    }

    template <typename T>
    std::vector<T*> GetAdaptersOfType() const {
        std::vector<T*> found;
        for (const auto& [name, adapter] : adapters_) {
            if (T* typed = dynamic_cast<T*>(adapter.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    const std::vector<common::AnalyticsName>& LoadedAnalytics() const { return loadedAnalytics_; }
    const Modules& Adapters() const { return adapters_; }
    bool IsPaymentAnalyticsEnabled() const { return config_.IsPaymentAnalyticsEnabled && !config_.IsDebug; }

    // EnabledAnalytics with a back end that a player never had loaded swapped for its
    // replacement, unless the replacement is enabled anyway.
    static std::vector<common::AnalyticsName> CorrectedEnabledAnalytics(
        const AnalyticsConfig& config, const std::vector<common::AnalyticsName>& previousLoadedAnalytics);

    // The front every service reaches the controller through. Safe at any time: while no
    // controller exists (before the start-up has built one, or after it is gone) events and
    // reports wait for the next one, up to a bound.
    class Front final : public IAnalytics, public common::ErrorReporter {
    public:
        void SendEvent(AnalyticsEventInfo& eventInfo) override;
        void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
        platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override;
        void ReportError(common::ErrorData& errorData) override;
        // The controller built last; nullptr while there is none.
        AnalyticsController* Controller() const { return current_; }
        std::size_t PendingCount() const { return pending_.size(); }

        static constexpr std::size_t MaxPending = 512;

    private:
        friend class AnalyticsController;
        void Hold(std::function<void(AnalyticsController&)> delivery);

        AnalyticsController* current_ = nullptr;
        std::deque<std::function<void(AnalyticsController&)>> pending_;
        bool overflowReported_ = false;
        platform::reactive::Subject<platform::reactive::Unit> noController_;
    };
    static Front& Instance();

private:
    static bool MayCollect();
    void LogAdapterFailure(const char* operation) const;
    void DeliverPending();

    AnalyticsConfig config_;
    const userdata::IAnalyticsUserProfileSource& userProfileSource_;
    IInitializeAnalyticsController& startedController_;
    std::vector<common::AnalyticsName> previousLoadedAnalytics_;
    ICommonFieldsFiller& commonFields_;
    IServerAnalyticsData& serverAnalyticsData_;
    AnalyticsAdaptersFactory& factory_;
    LogErrorHook logErrorHook_;
    Modules adapters_;
    std::vector<common::AnalyticsName> loadedAnalytics_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
