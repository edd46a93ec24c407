#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/IAnalytics.h"
#include "analytics/TobrinsAnalyticsArguments.h"
#include "common/IAsyncInitializable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "userdata/SessionHistoryRecord.h"

namespace tobrins::userdata {
class IAbTestsDataProvider;
class IStatisticsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::analytics {

class AnalyticsAdaptersFactory;
class ICommonFieldsFiller;
class IServerAnalyticsData;
class OstrelAnalyticsAdapter;
class TobrinsInitializeAnalyticsController;

// The game's analytics: every event group and service sends through it. Its set-up builds the
// controller of the back ends, hands it those the start-up analytics already runs, and records in
// the player's statistics which back ends were loaded.
class TobrinsAnalyticsController final : public common::IAsyncInitializable<TobrinsAnalyticsArguments>,
                                         public IAnalytics {
public:
    using SessionIndexes = std::map<std::int64_t, std::int64_t>;
    // What a successful sign-in tells: the server's index of the current session and of earlier ones.
    struct LoginResult {
        bool Success = false;
        std::int64_t LastIndexNumber = 0;
        std::map<std::int64_t, std::int64_t> SessionIndexes;
    };

    // The session clock gives the start of the current session (server Unix seconds).
    TobrinsAnalyticsController(IInitializeAnalyticsController& onStartAnalytics,
                               userdata::IAbTestsDataProvider& abTests,
                               userdata::IStatisticsDataProvider& statistics,
                               ICommonFieldsFiller& commonFields, IServerAnalyticsData& serverAnalyticsData,
                               AnalyticsAdaptersFactory& factory,
                               std::function<std::int64_t()> currentSessionStart,
                               AnalyticsController::LogErrorHook logErrorHook);
    ~TobrinsAnalyticsController() override;

    platform::task::Task<> Initialize(std::shared_ptr<const TobrinsAnalyticsArguments> arguments) override;
    // Before the set-up has begun an event waits (up to a bound) for the controller.
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose();

    // Absent until the set-up begins.
    AnalyticsController* Controller() const { return controller_.get(); }

    // Gives the events stored while offline the server's session indexes (at once when signed in,
    // else after each later successful sign-in), then starts the own client's upload; with no
    // session waiting for an index the upload starts at once.
    void CheckAndSyncOstrelOfflineSessions(bool isSignedIn, const SessionIndexes& serverSessionIndexes,
                                           platform::reactive::Observable<LoginResult> authorizationStream,
                                           const std::vector<userdata::SessionHistoryRecord>& sessionHistory);

private:
    OstrelAnalyticsAdapter* FindOstrelAdapter();
    void UpdateOstrel(const SessionIndexes& indexes);

    IInitializeAnalyticsController& onStartAnalytics_;
    userdata::IAbTestsDataProvider& abTests_;
    userdata::IStatisticsDataProvider& statistics_;
    ICommonFieldsFiller& commonFields_;
    IServerAnalyticsData& serverAnalyticsData_;
    AnalyticsAdaptersFactory& factory_;
    std::function<std::int64_t()> currentSessionStart_;
    AnalyticsController::LogErrorHook logErrorHook_;
    std::unique_ptr<AnalyticsController> controller_;
    OstrelAnalyticsAdapter* ostrelAdapter_ = nullptr;
    platform::reactive::Disposable loginSubscription_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
