/*
 * Brings the SDK up in a fixed order: settings, start, consent flow, tracking request. Initialize
 * either awaits that sequence or leaves it to the first connection report, and started_ keeps the
 * two paths from both running it. The SDK's asynchronous answers are turned into awaitable tasks
 * through completion sources. The running flag is published before the consent flow begins, so its
 * subscribers don't wait for the player's answer.
 */
#include "ads/MaxSdkInitializer.h"

#include <optional>
#include <string>
#include <utility>

#include "common/StringExtensions.h"
#include "platform/log/Logger.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::ads {

MaxSdkInitializer::MaxSdkInitializer(platform::sdk::IAdMediationSdk& sdk,
                                     const userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                     const config::ParametersConfig& parameters,
                                     userdata::IGdprDataProvider& gdpr,
                                     const common::IInternetReachability& internet,
                                     platform::reactive::Observable<bool> connectionStatusChanged,
                                     TrackingPermissionRequest checkAttTracking, const AdsLogger& logger)
    : sdk_(sdk),
      persistent_(persistent),
      parameters_(parameters),
      gdpr_(gdpr),
      internet_(internet),
      connectionStatusChanged_(std::move(connectionStatusChanged)),
      checkAttTracking_(std::move(checkAttTracking)),
      logger_(logger) {}

MaxSdkInitializer::~MaxSdkInitializer() = default;

platform::task::Task<> MaxSdkInitializer::Initialize() {
    if (started_) {
        co_return;
    }
    if (internet_.IsInternetReachable()) {
        // Set before the first wait, so a second call during the start returns at once.
        started_ = true;
        co_await InitializeSdk();
        co_return;
    }
    disposable_.Add(
        connectionStatusChanged_.Where([](bool reachable) { return reachable; }).Subscribe([this](bool) {
            // Initialize may have been called again once online and begun the start before this
            // report came.
            if (started_) {
                return;
            }
            started_ = true;
            disposable_.Clear();
            // Nobody awaits this start, so its task is kept in a member.
            lateStart_ = InitializeSdk();
        }));
}

platform::task::Task<> MaxSdkInitializer::InitializeSdk() {
    // A failed start publishes false, yet the consent steps below still run.
    isMaxSdkInitialized_.SetValue(co_await InitializeMaxSdk());
    co_await ShowConsentPipelineManually();
    // Under GDPR the tracking request is made only with the user's consent; in other geographies
    // it follows regardless.
    if (sdk_.ConsentFlowGeography() == platform::sdk::ConsentFlowUserGeography::Gdpr &&
        !sdk_.HasUserConsent()) {
        co_return;
    }
    if (checkAttTracking_) {
        co_await checkAttTracking_();
    }
}

platform::task::Task<bool> MaxSdkInitializer::InitializeMaxSdk() {
    // An SDK already running keeps its settings: none of those below are applied again.
    if (sdk_.IsInitialized()) {
        co_return true;
    }
    logger_.Log("Initialize max sdk.");
    sdk_.SetMediatedNetworkAdvertiserTracking(true);
    sdk_.SetSdkKey(
        common::StringExtensions::ValidateParameter(parameters_.MaxSdkKey.value_or(""), "MaxSdkKey"));
    sdk_.SetUserId(common::StringExtensions::ValidateParameter(persistent_.ReadOnly().ID(), "UserId"));
    sdk_.SetExtraParameter("disable_all_logs", "true");
    // Only an unset choice becomes true; one already made, either way, is left alone.
    if (!sdk_.IsDoNotSellSet()) {
        sdk_.SetDoNotSell(true);
        logger_.Log("'DoNotSell' is set to true");
    }
    // The callback holds only the completion, so an answer after this initializer is gone is harmless.
    platform::task::TaskCompletionSource<bool> started;
    sdk_.Initialize([started](const platform::sdk::AdSdkConfiguration& configuration) mutable {
        started.TrySetResult(configuration.IsSuccessfullyInitialized);
    });
    co_return co_await started.Task();
}

platform::task::Task<> MaxSdkInitializer::ShowConsentPipelineManually() {
    // The saved flag keeps the dialog from being shown again after it has once completed without
    // an error.
    if (gdpr_.GdprData().ReadOnly().TCFv2FlowAccepted()) {
        co_return;
    }
    platform::task::TaskCompletionSource<std::optional<platform::sdk::ConsentFlowErrorCode>> shown;
    sdk_.ShowConsentFlowForExistingUser(
        [shown](const std::optional<platform::sdk::ConsentFlowErrorCode>& error) mutable {
            shown.TrySetResult(error);
        });
    const std::optional<platform::sdk::ConsentFlowErrorCode> error = co_await shown.Task();
    // The flag stays unset after an error, so the next start offers the flow again.
    if (error.has_value()) {
        platform::log::Logger::Log("CMP> The CMP alert was shown with error {}",
                                   platform::sdk::ToString(*error));
        co_return;
    }
    auto& gdpr = gdpr_.GdprData();
    gdpr.ReadWrite().TCFv2FlowAccepted = true;
    // Saved at once, so the acceptance doesn't depend on a later save.
    gdpr.ForceSave();
    platform::log::Logger::Log("CMP> The CMP alert was shown successfully");
}

void MaxSdkInitializer::Dispose() {
    logger_.Log("Max sdk disposed.");
    // Ends the wait for a connection. A start already under way is not stopped here.
    disposable_.Clear();
}

}  // namespace tobrins::ads
