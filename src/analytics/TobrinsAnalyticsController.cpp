/*
 * Puts the game's analytics in front of a controller that exists only between Initialize and
 * Dispose; outside that span events go to the shared AnalyticsController instance. Set-up creates
 * the controller, awaits it, merges the newly loaded back ends into the player's statistics and
 * then signals completion. The Ostrel adapter is looked up in the controller on demand, and its
 * upload starts once stored sessions have their indexes or none are waiting.
 */
#include "analytics/TobrinsAnalyticsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/OstrelAnalyticsAdapter.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/log/Logger.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics {

TobrinsAnalyticsController::TobrinsAnalyticsController(
    IInitializeAnalyticsController& onStartAnalytics, userdata::IAbTestsDataProvider& abTests,
    userdata::IStatisticsDataProvider& statistics, ICommonFieldsFiller& commonFields,
    IServerAnalyticsData& serverAnalyticsData, AnalyticsAdaptersFactory& factory,
    std::function<std::int64_t()> currentSessionStart, AnalyticsController::LogErrorHook logErrorHook)
    : onStartAnalytics_(onStartAnalytics),
      abTests_(abTests),
      statistics_(statistics),
      commonFields_(commonFields),
      serverAnalyticsData_(serverAnalyticsData),
      factory_(factory),
      currentSessionStart_(std::move(currentSessionStart)),
      logErrorHook_(std::move(logErrorHook)) {}

// The login callback captures this, so it must be cut off before the object goes.
TobrinsAnalyticsController::~TobrinsAnalyticsController() {
    loginSubscription_.Dispose();
}

platform::task::Task<> TobrinsAnalyticsController::Initialize(
    std::shared_ptr<const TobrinsAnalyticsArguments> arguments) {
    // The controller is set before the first await, so a second call returns at once even while
    // the first is still suspended. It neither waits for the set-up nor signals completion. After
    // Dispose a new set-up can run.
    if (controller_ != nullptr) {
        co_return;
    }
    // Null arguments or a null configuration fall back to a default one. The configuration is
    // copied, because the shared object is read-only and the controller takes its own.
    AnalyticsConfig config =
        arguments != nullptr && arguments->Config != nullptr ? *arguments->Config : AnalyticsConfig{};
    controller_ = std::make_unique<AnalyticsController>(
        std::move(config), abTests_.AbTestData().ReadOnly(), onStartAnalytics_,
        statistics_.Statistics().ReadOnly().PreviousLoadedAnalytics, commonFields_, serverAnalyticsData_,
        factory_, logErrorHook_);
    co_await controller_->Initialize();

    // Read again after the await and copied, so the comparison uses the list as it stands now.
    const std::vector<common::AnalyticsName> saved =
        statistics_.Statistics().ReadOnly().PreviousLoadedAnalytics;
    std::vector<common::AnalyticsName> added;
    // Collects names that are neither saved nor already collected. With A and B saved and B, C, C
    // loaded, only C is added, once. Names saved earlier stay even if they were not loaded this
    // time.
    for (const common::AnalyticsName name : controller_->LoadedAnalytics()) {
        if (std::find(saved.begin(), saved.end(), name) == saved.end() &&
            std::find(added.begin(), added.end(), name) == added.end()) {
            added.push_back(name);
        }
    }
    if (!added.empty()) {
        auto& record = statistics_.Statistics().ReadWrite();
        record.PreviousLoadedAnalytics.insert(record.PreviousLoadedAnalytics.end(), added.begin(),
                                              added.end());
    }
    // Requested even when no name was added.
    statistics_.Statistics().RequestSave();
    // Comes last, so listeners find the statistics already updated.
    initialized_.OnNext();
}

void TobrinsAnalyticsController::SendEvent(AnalyticsEventInfo& eventInfo) {
    if (controller_ != nullptr) {
        controller_->SendEvent(eventInfo);
        return;
    }
    // Events of the start-up that come before the controller are kept for it.
    AnalyticsController::Instance().SendEvent(eventInfo);
}

void TobrinsAnalyticsController::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    if (controller_ != nullptr) {
        controller_->SendPurchaseEvent(eventInfo);
        return;
    }
    // Takes the same way as SendEvent when there is no controller yet.
    AnalyticsController::Instance().SendPurchaseEvent(eventInfo);
}

// The cached adapter pointer comes from the controller, so it is cleared first and cannot outlive
// it. The login subscription stays, but a later sign-in then finds no adapter and does nothing.
void TobrinsAnalyticsController::Dispose() {
    ostrelAdapter_ = nullptr;
    if (controller_ != nullptr) {
        controller_->Dispose();
        controller_.reset();
    }
}

// Only a hit is cached. A miss, with no controller or no such adapter, returns null and is looked
// up again on the next call.
OstrelAnalyticsAdapter* TobrinsAnalyticsController::FindOstrelAdapter() {
    if (ostrelAdapter_ != nullptr) {
        return ostrelAdapter_;
    }
    if (controller_ == nullptr) {
        return nullptr;
    }
    const auto found = controller_->GetAdaptersOfType<OstrelAnalyticsAdapter>();
    if (!found.empty()) {
        ostrelAdapter_ = found.front();
    }
    return ostrelAdapter_;
}

void TobrinsAnalyticsController::UpdateOstrel(const SessionIndexes& indexes) {
    if (OstrelAnalyticsAdapter* adapter = FindOstrelAdapter()) {
        // Analytics never keep the game from starting: a store that cannot be re-indexed is
        // uploaded as it is.
        try {
            adapter->UpdateCachedEventsSessionIndex(indexes);
        } catch (const std::exception& error) {
            platform::log::Logger::Error("The stored analytics events could not be re-indexed: {}",
                                         error.what());
        }
        // Outside the try block, so the upload also starts after a failed re-indexing.
        adapter->StartUpload();
    }
}

void TobrinsAnalyticsController::CheckAndSyncOstrelOfflineSessions(
    bool isSignedIn, const SessionIndexes& serverSessionIndexes,
    platform::reactive::Observable<LoginResult> authorizationStream,
    const std::vector<userdata::SessionHistoryRecord>& sessionHistory) {
    // No stored session needs an index, so there is no reason to wait for a sign-in.
    if (sessionHistory.empty()) {
        if (OstrelAnalyticsAdapter* adapter = FindOstrelAdapter()) {
            adapter->StartUpload();
        }
        return;
    }
    if (isSignedIn) {
        UpdateOstrel(serverSessionIndexes);
        return;
    }
    // Drops the subscription of an earlier call, so that one sign-in does not trigger several
    // updates.
    loginSubscription_.Dispose();
    // A failed sign-in is ignored and the subscription stays, so the upload waits for a later
    // success.
    loginSubscription_ = authorizationStream.Subscribe([this](const LoginResult& result) {
        if (!result.Success) {
            return;
        }
        SessionIndexes indexes;
        // The current session goes in first, and insert does not replace an existing key, so
        // LastIndexNumber wins for that start time. With start 1000, last index 7 and server
        // entries 900:6 and 1000:5, the result is 900:6 and 1000:7. Without a session clock the
        // key is 0.
        indexes.emplace(currentSessionStart_ ? currentSessionStart_() : 0, result.LastIndexNumber);
        for (const auto& entry : result.SessionIndexes) {
            indexes.insert(entry);
        }
        UpdateOstrel(indexes);
    });
}

}  // namespace tobrins::analytics
