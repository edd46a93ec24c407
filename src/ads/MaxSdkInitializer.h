#pragma once

#include <functional>

#include "ads/AdsLogger.h"
#include "common/IInternetReachability.h"
#include "config/ParametersConfig.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/sdk/IAdMediationSdk.h"
#include "platform/task/Task.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {

// Starts the ad mediation SDK once per run with the game's SDK key and the player's id, runs the
// consent flow and the tracking-permission request, and publishes whether the SDK is running;
// the rewarded, interstitial and banner units wait for that flag. Offline at start-up, the SDK
// starts at the first report that the internet is reachable, without holding up the loading.
// A failed start stays failed for the run.
class MaxSdkInitializer final : public platform::reactive::IDisposable {
public:
    // Asks the platform's permission to track the player, where the platform has one.
    using TrackingPermissionRequest = std::function<platform::task::Task<>()>;

    MaxSdkInitializer(platform::sdk::IAdMediationSdk& sdk,
                      const userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                      const config::ParametersConfig& parameters, userdata::IGdprDataProvider& gdpr,
                      const common::IInternetReachability& internet,
                      platform::reactive::Observable<bool> connectionStatusChanged,
                      TrackingPermissionRequest checkAttTracking, const AdsLogger& logger);
    ~MaxSdkInitializer() override;
    MaxSdkInitializer(const MaxSdkInitializer&) = delete;
    MaxSdkInitializer& operator=(const MaxSdkInitializer&) = delete;

    // True once the SDK reported a successful start.
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsMaxSdkInitialized() const {
        return isMaxSdkInitialized_;
    }
    // The SDK the units load and show through.
    platform::sdk::IAdMediationSdk& Sdk() const { return sdk_; }

    // Online: completes when the SDK, the consent flow and the tracking request are done.
    // Offline: completes at once; the start follows the first report of a connection.
    platform::task::Task<> Initialize();
    void Dispose() override;

private:
    platform::task::Task<> InitializeSdk();
    platform::task::Task<bool> InitializeMaxSdk();
    platform::task::Task<> ShowConsentPipelineManually();

    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::ReactiveProperty<bool> isMaxSdkInitialized_{false};
    platform::sdk::IAdMediationSdk& sdk_;
    const userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const config::ParametersConfig& parameters_;
    userdata::IGdprDataProvider& gdpr_;
    const common::IInternetReachability& internet_;
    platform::reactive::Observable<bool> connectionStatusChanged_;
    TrackingPermissionRequest checkAttTracking_;
    const AdsLogger& logger_;
    // The start begun by a connection report; ended with this initializer.
    platform::task::Task<> lateStart_;
    bool started_ = false;
};

}  // namespace tobrins::ads
