#pragma once

#include <memory>

#include "FakeAdSdk.h"
#include "ads/AdsLogger.h"
#include "ads/MaxSdkInitializer.h"
#include "common/IInternetReachability.h"
#include "config/ParametersConfig.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/GdprData.h"
#include "userdata/IGdprDataProvider.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads::testing {

class SwitchableInternet final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

class MemoryGdpr final : public userdata::IGdprDataProvider {
public:
    userdata::IUserDataProxy<userdata::GdprData>& GdprData() override { return record; }
    ui::testsupport::MemoryRecordProxy<userdata::GdprData> record;
};

// Everything a MaxSdkInitializer is built with, over the scripted SDK: the player "player-7f3a",
// the SDK key "sdk-key", online, and a tracking request that waits for `tracking` (counted).
struct MaxSdkParts {
    MaxSdkParts() {
        persistent.ReadWrite().ID = "player-7f3a";
        parameters.MaxSdkKey = "sdk-key";
    }

    std::unique_ptr<MaxSdkInitializer> MakeInitializer() {
        return std::make_unique<MaxSdkInitializer>(
            sdk, persistent, parameters, gdpr, internet, connection.AsObservable(),
            [this] {
                ++trackingRequests;
                return tracking.Task();
            },
            logger);
    }

    // An initializer whose SDK has started, with consent given before and no tracking wait: what
    // the units' tests start from. The start is kept in `started`.
    std::unique_ptr<MaxSdkInitializer> MakeStartedInitializer() {
        gdpr.record.ReadWrite().TCFv2FlowAccepted = true;
        tracking.TrySetResult();
        auto initializer = MakeInitializer();
        started = initializer->Initialize();
        sdk.CompleteInitialize(true);
        return initializer;
    }

    FakeAdSdk sdk;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent;
    config::ParametersConfig parameters;
    MemoryGdpr gdpr;
    SwitchableInternet internet;
    platform::reactive::Subject<bool> connection;
    platform::task::TaskCompletionSource<> tracking;
    int trackingRequests = 0;
    AdsLogger logger;
    platform::task::Task<> started;
};

}  // namespace tobrins::ads::testing
