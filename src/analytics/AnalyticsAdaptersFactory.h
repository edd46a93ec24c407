#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/AnalyticsConfig.h"
#include "analytics/AppMetricaProfileIdType.h"
#include "analytics/OstrelAnalyticsAdapter.h"
#include "common/AnalyticsName.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"

namespace tobrins::analytics {

class IAnalyticsModule;
class IAppMetricaSdk;
class IFirebaseAnalyticsSdk;
class SdkProvider;

// Builds the adapter of a back end.
class AnalyticsAdaptersFactory {
public:
    // What the adapters talk to beside the SDK holder: the SDKs this platform has no bridge of
    // its own for, the own client, the data directory of the dump and the focus event of the
    // application (nullptr: none).
    struct Platform {
        IAppMetricaSdk* AppMetrica = nullptr;
        IFirebaseAnalyticsSdk* Firebase = nullptr;
        OstrelAnalyticsAdapter::ClientAccess OstrelClient;
        std::filesystem::path PersistentDirectory;
        platform::reactive::Event<bool>* ApplicationFocus = nullptr;
        std::string AppMetricaApiKey;
    };

    explicit AnalyticsAdaptersFactory(Platform platform);
    ~AnalyticsAdaptersFactory();
    AnalyticsAdaptersFactory(const AnalyticsAdaptersFactory&) = delete;
    AnalyticsAdaptersFactory& operator=(const AnalyticsAdaptersFactory&) = delete;

    void Initialize(const AnalyticsConfig& config, SdkProvider* sdkProvider, bool isFirstEnter);
    void SetAppMetricaProfileIdType(analytics::AppMetricaProfileIdType type) { profileIdType_ = type; }
    analytics::AppMetricaProfileIdType AppMetricaProfileIdType() const { return profileIdType_; }

    // Throws std::out_of_range for a back end without an adapter (Adjust among them) and
    // std::logic_error for one whose SDK is missing.
    std::shared_ptr<IAnalyticsModule> Build(common::AnalyticsName name);

private:
    Platform platform_;
    AnalyticsConfig config_;
    SdkProvider* sdkProvider_ = nullptr;
    bool isFirstEnter_ = false;
    analytics::AppMetricaProfileIdType profileIdType_ = AppMetricaProfileIdType::UseDeviceId;
    std::vector<platform::reactive::Disposable> conversionSubscriptions_;
};

}  // namespace tobrins::analytics
