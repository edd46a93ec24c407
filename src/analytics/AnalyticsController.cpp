/*
 * Routes events, purchases and error reports to the back ends of the run. Services call the
 * process-wide front, which forwards to the current controller or, while there is none, queues
 * copies. Initialize builds the missing adapters, merges in those started early, delivers the
 * queue, waits for the starts and then hands out profile and server data. Outgoing calls check
 * collection consent first, and a back end that throws is logged without stopping the rest.
 */
#include "analytics/AnalyticsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AppsFlyerAnalyticsAdapter.h"
#include "analytics/ICommonFieldsFiller.h"
#include "analytics/IServerAnalytics.h"
#include "analytics/IUserProfileAnalytics.h"
#include "platform/task/WhenAll.h"

namespace tobrins::analytics {

namespace {

using common::AnalyticsName;

const platform::log::FeatureLog& AnalyticsControllerLog() {
    static const platform::log::FeatureLog log("Analytics");
    return log;
}

bool ContainsName(const std::vector<AnalyticsName>& names, AnalyticsName name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

AnalyticsController::AnalyticsController(AnalyticsConfig config,
                                         const userdata::IAnalyticsUserProfileSource& userProfileSource,
                                         IInitializeAnalyticsController& startedController,
                                         std::vector<AnalyticsName> previousLoadedAnalytics,
                                         ICommonFieldsFiller& commonFields,
                                         IServerAnalyticsData& serverAnalyticsData,
                                         AnalyticsAdaptersFactory& factory, LogErrorHook logErrorHook)
    : config_(std::move(config)),
      userProfileSource_(userProfileSource),
      startedController_(startedController),
      previousLoadedAnalytics_(std::move(previousLoadedAnalytics)),
      commonFields_(commonFields),
      serverAnalyticsData_(serverAnalyticsData),
      factory_(factory),
      logErrorHook_(std::move(logErrorHook)) {
    // From here the front forwards to this controller instead of queueing; what is already queued
    // waits for Initialize.
    Instance().current_ = this;
    common::ErrorReporter::SetCurrent(&Instance());
}

AnalyticsController::~AnalyticsController() {
    // A controller built later may already have taken over, and its entry must survive the end of
    // this one.
    if (Instance().current_ == this) {
        Instance().current_ = nullptr;
    }
    if (common::ErrorReporter::Current() == &Instance()) {
        common::ErrorReporter::SetCurrent(nullptr);
    }
    // An exception leaving a destructor would end the process, so failures are swallowed. After
    // Dispose the map is empty and this loop does nothing.
    for (auto& [name, adapter] : adapters_) {
        try {
            adapter->Dispose();
        } catch (...) {
        }
    }
}

// With Dump and Facebook enabled and Facebook mapped to Ostrel, a player without earlier Facebook
// gets Dump and Ostrel. If Facebook was loaded before, or Ostrel is enabled already, the list
// stays as it is. Two keys with the same replacement can leave it in the list twice; Initialize
// filters that out.
std::vector<AnalyticsName> AnalyticsController::CorrectedEnabledAnalytics(
    const AnalyticsConfig& config, const std::vector<AnalyticsName>& previousLoadedAnalytics) {
    std::vector<AnalyticsName> corrected = config.EnabledAnalytics;
    for (const auto& [key, replacement] : config.NewUsersSwapMapping) {
        if (ContainsName(previousLoadedAnalytics, key) ||
            ContainsName(config.EnabledAnalytics, replacement)) {
            continue;
        }
        std::replace(corrected.begin(), corrected.end(), key, replacement);
    }
    return corrected;
}

platform::task::Task<> AnalyticsController::Initialize() {
    const std::vector<AnalyticsName> corrected = CorrectedEnabledAnalytics(config_, previousLoadedAnalytics_);
    // Records the names of the run without duplicates, the corrected list first and the early ones
    // after it. Adjust is recorded as well if listed, though it gets no adapter.
    for (const AnalyticsName name : corrected) {
        if (!ContainsName(loadedAnalytics_, name)) {
            loadedAnalytics_.push_back(name);
        }
    }
    for (const AnalyticsName name : config_.OnInitializeEnabledAnalytics) {
        if (!ContainsName(loadedAnalytics_, name)) {
            loadedAnalytics_.push_back(name);
        }
    }

    for (const AnalyticsName name : corrected) {
        // The factory throws for Adjust, and early back ends already have a module in
        // startedController_; building them here would create a second one.
        if (name == AnalyticsName::Adjust || ContainsName(config_.OnInitializeEnabledAnalytics, name) ||
            adapters_.contains(name)) {
            continue;
        }
        adapters_.insert_or_assign(name, factory_.Build(name));
    }
    // Collected before the early modules join the map, so those are not initialized a second time.
    std::vector<platform::task::Task<>> starts;
    for (auto& [name, adapter] : adapters_) {
        starts.push_back(adapter->Initialize());
    }
    for (const auto& [name, adapter] : startedController_.EnabledModules()) {
        adapters_.insert_or_assign(name, adapter);
    }
    // Every back end of the run is in the map now: what was sent before the controller existed
    // goes out first.
    DeliverPending();
    // Everything below runs after this wait, while the queued events above were handed over before
    // it.
    co_await platform::task::WhenAll(std::move(starts));

    // The AppsFlyer id becomes the AppMetrica profile id. If either adapter is absent, no id is
    // set here.
    const auto appsFlyer = GetAdaptersOfType<AppsFlyerAnalyticsAdapter>();
    if (!appsFlyer.empty()) {
        if (const auto metrics = adapters_.find(AnalyticsName::AppMetrica); metrics != adapters_.end()) {
            if (auto* profile = dynamic_cast<IUserProfileAnalytics*>(metrics->second.get())) {
                profile->SetProfileId(appsFlyer.front()->GetAppsFlyerId());
            }
        }
    }
    for (IServerAnalytics* server : GetAdaptersOfType<IServerAnalytics>()) {
        server->SetServerData(serverAnalyticsData_);
    }
    for (IUserProfileAnalytics* profile : GetAdaptersOfType<IUserProfileAnalytics>()) {
        profile->SetUserProfile(userProfileSource_);
    }
    // Comes last, so subscribers find profile and server data already handed to the adapters.
    initialized_.OnNext();
}

// Fills the common fields into the caller's own object. A target that is not loaded is skipped,
// and an event without a target list goes nowhere.
void AnalyticsController::SendEvent(AnalyticsEventInfo& eventInfo) {
    if (!AnalyticsPrivacy::MayCollect()) {
        return;
    }
    commonFields_.FillCommonFields(eventInfo);
    if (eventInfo.AnalyticsToSend == nullptr) {
        return;
    }
    // The list is shared; a back end that sends again must not change it under this loop.
    const AnalyticsTargets targets = eventInfo.AnalyticsToSend;
    for (const AnalyticsName name : *targets) {
        const auto adapter = adapters_.find(name);
        if (adapter == adapters_.end()) {
            continue;
        }
        // Holding a reference of its own keeps the module alive through the call, even if the map
        // changes meanwhile.
        const std::shared_ptr<IAnalyticsModule> module = adapter->second;
        try {
            module->SendEvent(eventInfo);
        } catch (...) {
            LogAdapterFailure("SendEvent");
        }
    }
}

// Goes to every loaded adapter, not to a target list, and only when payment analytics is on and
// the configuration is not a debug one.
void AnalyticsController::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    if (!IsPaymentAnalyticsEnabled() || !AnalyticsPrivacy::MayCollect()) {
        return;
    }
    commonFields_.FillCommonFields(eventInfo);
    // Iterates over a copy, so a change to adapters_ during a call cannot invalidate the loop.
    const Modules adapters = adapters_;
    for (const auto& [name, adapter] : adapters) {
        try {
            adapter->SendPurchaseEvent(eventInfo);
        } catch (...) {
            LogAdapterFailure("SendPurchaseEvent");
        }
    }
}

void AnalyticsController::ReportError(common::ErrorData& errorData) {
    // Runs before the consent check: the local log gets the error even when nothing may be
    // collected.
    if (logErrorHook_) {
        try {
            logErrorHook_(errorData.Group, errorData.StackTrace);
        } catch (...) {
        }
    }
    if (!AnalyticsPrivacy::MayCollect()) {
        return;
    }
    // This event is never sent; it only carries the common fields over into the error data.
    AnalyticsEventInfo error("error");
    commonFields_.FillCommonFields(error);
    errorData.CommonFields = error.Parameters;
    for (IErrorAnalytics* adapter : GetAdaptersOfType<IErrorAnalytics>()) {
        try {
            adapter->ReportError(errorData);
        } catch (...) {
            LogAdapterFailure("ReportError");
        }
    }
}

void AnalyticsController::Dispose() {
    // The map is emptied before the first adapter is disposed, so a call coming back from one
    // finds no back ends, and a second Dispose has nothing to do.
    Modules adapters = std::move(adapters_);
    adapters_.clear();
    for (auto& [name, adapter] : adapters) {
        try {
            adapter->Dispose();
        } catch (...) {
            LogAdapterFailure("Dispose");
        }
    }
}

// Lets the TrySendAdRevenue template in the header check consent without including
// AnalyticsPrivacy.
bool AnalyticsController::MayCollect() {
    return AnalyticsPrivacy::MayCollect();
}

// Call it only from inside a catch block, since it describes the exception being handled.
void AnalyticsController::LogAdapterFailure(const char* operation) const {
    // A warning, not an error: an error line would come back here as a log-error report.
    AnalyticsControllerLog().Warning("A back end failed in {}; the others were still served: {}", operation,
                                     platform::log::DescribeException(std::current_exception()));
}

void AnalyticsController::DeliverPending() {
    Front& front = Instance();
    // Both conditions are checked again each round: if a delivery leads to another controller
    // taking over, the rest stays queued for that one.
    while (!front.pending_.empty() && front.current_ == this) {
        // Taken off the queue before it runs, so a delivery that throws is logged and not
        // repeated.
        auto delivery = std::move(front.pending_.front());
        front.pending_.pop_front();
        try {
            delivery(*this);
        } catch (...) {
            LogAdapterFailure("a held delivery");
        }
    }
    // Allows one new warning the next time the queue overflows.
    front.overflowReported_ = false;
}

// Created at first use and shared by the whole process, so the queue outlives any single
// controller.
AnalyticsController::Front& AnalyticsController::Instance() {
    static Front front;
    return front;
}

void AnalyticsController::Front::SendEvent(AnalyticsEventInfo& eventInfo) {
    if (current_ != nullptr) {
        current_->SendEvent(eventInfo);
        return;
    }
    // The caller's object may be gone by delivery, hence the copy; mutable because SendEvent
    // writes to it. Consent and common fields are those of the delivery, not of this moment.
    Hold([copy = eventInfo](AnalyticsController& controller) mutable { controller.SendEvent(copy); });
}

void AnalyticsController::Front::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    if (current_ != nullptr) {
        current_->SendPurchaseEvent(eventInfo);
        return;
    }
    Hold([copy = eventInfo](AnalyticsController& controller) mutable { controller.SendPurchaseEvent(copy); });
}

void AnalyticsController::Front::ReportError(common::ErrorData& errorData) {
    if (current_ != nullptr) {
        current_->ReportError(errorData);
        return;
    }
    // The log hook belongs to the controller, so it too runs only on delivery.
    Hold([copy = errorData](AnalyticsController& controller) mutable { controller.ReportError(copy); });
}

platform::reactive::Observable<platform::reactive::Unit>
AnalyticsController::Front::AnaliticsInitilizedStream() const {
    // The stream is chosen at the time of the call and belongs to the controller that is current
    // then.
    if (current_ != nullptr) {
        return current_->AnaliticsInitilizedStream();
    }
    return noController_;
}

void AnalyticsController::Front::Hold(std::function<void(AnalyticsController&)> delivery) {
    // With 512 waiting, the 513th pushes out the oldest and the count stays at 512. Only the first
    // drop is logged until DeliverPending resets the flag.
    if (pending_.size() >= MaxPending) {
        if (!overflowReported_) {
            overflowReported_ = true;
            AnalyticsControllerLog().Warning(
                "No analytics yet and {} events are waiting; the oldest are dropped", MaxPending);
        }
        pending_.pop_front();
    }
    pending_.push_back(std::move(delivery));
}

}  // namespace tobrins::analytics
