/*
 * Gets the store running and keeps trying until it does. Initialize subscribes to the manager's
 * two outcome events, gives it the catalogue and makes the first attempt. A failure starts a
 * countdown on the second ticker, whose end makes the next attempt, and success drops both event
 * subscriptions.
 */
#include "shop/IAPLoader.h"

#include <fmt/format.h>

#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/IInternetReachability.h"
#include "common/SecondTickerService.h"
#include "common/StackTrace.h"
#include "platform/log/Logger.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"

namespace tobrins::shop {

namespace {

const platform::log::FeatureLog kLoaderLog{"IAP"};

}  // namespace

IAPLoader::IAPLoader(CatalogueSource catalogue, IAPManager& iapManager,
                     common::SecondTickerService& secondTicker,
                     const common::IInternetReachability& connection, common::ErrorReporter& errors)
    : catalogue_(std::move(catalogue)),
      iapManager_(iapManager),
      secondTicker_(secondTicker),
      connection_(connection),
      errors_(errors) {}

IAPLoader::~IAPLoader() {
    Unsubscribe();
}

platform::task::Task<> IAPLoader::Initialize(std::shared_ptr<const IAPLoaderInitialArguments> arguments) {
    arguments_ = std::move(arguments);
    // Without this a repeated call would leave the earlier handlers in place, and each outcome
    // would be handled twice. Subscribing comes before the first attempt, so that an answer given
    // during that call is heard.
    Unsubscribe();
    completeToken_ = iapManager_.InitializationComplete().Add([this] { OnInitializationComplete(); });
    failedToken_ = iapManager_.InitializationFailed().Add(
        [this](platform::sdk::InitializationFailureReason reason) { OnInitializationFailed(reason); });
    const IAPConfig* config = catalogue_ ? catalogue_() : nullptr;
    if (config == nullptr) {
        kLoaderLog.Error("There is no purchase catalogue; the store is started without products.");
        // The manager copies the config, so a temporary will do; an empty catalogue leaves it with
        // no product definitions.
        iapManager_.Initialize(IAPConfig{});
    } else {
        iapManager_.Initialize(*config);
    }
    if (connection_.IsInternetReachable()) {
        iapManager_.TryInitializePurchasing();
    } else {
        // Offline the store isn't asked at all; handling this as a failure starts the countdown to
        // the next attempt.
        OnInitializationFailed(platform::sdk::InitializationFailureReason::PurchasingUnavailable);
    }
    return platform::task::Task<>::FromResult();
}

void IAPLoader::OnInitializationComplete() {
    kLoaderLog.Log("IAP Initialization success!");
    Unsubscribe();
}

void IAPLoader::OnInitializationFailed(platform::sdk::InitializationFailureReason reason) {
    // The countdown starts before the returns below, which only limit the reporting, so retries go
    // on when the messages stop. Setting the disposable replaces an earlier countdown, so two
    // never run together.
    restartTime_ = InitializationRestartDelaySec;
    serialDisposable_.Set(
        secondTicker_.SecondPassedStream().Subscribe([this](platform::reactive::Unit) { OnSecondPassed(); }));
    // Once a fault has been reported, later failures are neither reported nor logged.
    if (isErrorReported_) {
        return;
    }
    const std::string_view name = platform::sdk::ToString(reason);
    if (reason != platform::sdk::InitializationFailureReason::PurchasingUnavailable &&
        connection_.IsInternetReachable()) {
        ReportError(fmt::format("failed due to {}. Waiting {} sec before retry", name,
                                InitializationRestartDelaySec));
        isErrorReported_ = true;
        return;
    }
    // Offline the store fails every five seconds: one line per reason in a row is enough.
    if (lastLoggedReason_ == reason) {
        return;
    }
    lastLoggedReason_ = reason;
    kLoaderLog.Log("IAP Initialization failed due to {}. Waiting {} sec before retry", name,
                   InitializationRestartDelaySec);
}

void IAPLoader::OnSecondPassed() {
    // From 5 the ticks give 4, 3, 2, 1 and 0, so the fifth tick makes the attempt.
    --restartTime_;
    if (restartTime_ > 0) {
        return;
    }
    restartTime_ = 0;
    // The old countdown ends before the attempt: a failure answered during that call starts a new
    // one, which clearing afterwards would cancel.
    serialDisposable_.Set(platform::reactive::Disposable());
    iapManager_.TryInitializePurchasing();
}

void IAPLoader::Unsubscribe() {
    iapManager_.InitializationComplete().Remove(completeToken_);
    iapManager_.InitializationFailed().Remove(failedToken_);
    // Reset so that a later call, such as the destructor's after a success, doesn't use old tokens
    // again.
    completeToken_ = platform::reactive::Event<>::kNoToken;
    failedToken_ = platform::reactive::Event<platform::sdk::InitializationFailureReason>::kNoToken;
}

void IAPLoader::ReportError(const std::string& reason) {
    common::ErrorData error;
    error.Group = ErrorGroup;
    error.Reason = reason;
    error.StackTrace = common::CurrentStackTrace();
    analytics::AnalyticsController* controller =
        arguments_ != nullptr && arguments_->AnalyticsController != nullptr
            ? arguments_->AnalyticsController->Controller()
            : nullptr;
    if (controller != nullptr) {
        controller->ReportError(error);
    } else {
        errors_.ReportError(error);
    }
}

}  // namespace tobrins::shop
