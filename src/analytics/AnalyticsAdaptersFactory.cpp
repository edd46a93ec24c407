/*
 * Creates analytics adapters on request, pairing each back end name with the SDK, client or path
 * it needs. Initialize stores the configuration, the SDK holder and the first-enter flag that
 * Build later passes on, so it has to run before Build. The adapters belong to the caller; the
 * factory keeps only the subscriptions that feed AppsFlyer conversion data to AppMetrica.
 */
#include "analytics/AnalyticsAdaptersFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "analytics/AppMetricaAnalyticsAdapter.h"
#include "analytics/AppsFlyerAnalyticsAdapter.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/DumpAnalyticsAdapter.h"
#include "analytics/FacebookAnalyticsAdapter.h"
#include "analytics/FirebaseAnalyticsAdapter.h"
#include "analytics/SdkProvider.h"

namespace tobrins::analytics {

AnalyticsAdaptersFactory::AnalyticsAdaptersFactory(Platform platform) : platform_(std::move(platform)) {}

// Ends the conversion subscriptions, so no callback registered here outlives the factory.
AnalyticsAdaptersFactory::~AnalyticsAdaptersFactory() {
    for (auto& subscription : conversionSubscriptions_) {
        subscription.Dispose();
    }
}

void AnalyticsAdaptersFactory::Initialize(const AnalyticsConfig& config, SdkProvider* sdkProvider,
                                          bool isFirstEnter) {
    // The configuration is copied, but the SDK holder is kept as a plain pointer: it must stay
    // alive for as long as Build may use it. nullptr is accepted and matters only to the adapters
    // that need the holder.
    config_ = config;
    sdkProvider_ = sdkProvider;
    isFirstEnter_ = isFirstEnter;
}

std::shared_ptr<IAnalyticsModule> AnalyticsAdaptersFactory::Build(common::AnalyticsName name) {
    using common::AnalyticsName;
    // Checked only when a case calls it, so Dump, Firebase, AppMetrica and Ostrel can be built
    // without the SDK holder.
    const auto requireSdkProvider = [this, name]() -> SdkProvider& {
        if (sdkProvider_ == nullptr) {
            throw std::logic_error("the adapter of " + NameOf(name) + " needs the SDKs, which are not given");
        }
        return *sdkProvider_;
    };
    switch (name) {
        case AnalyticsName::Dump:
            return std::make_shared<DumpAnalyticsAdapter>(platform_.PersistentDirectory);
        case AnalyticsName::Firebase:
            if (platform_.Firebase == nullptr) {
                throw std::logic_error("no app analytics SDK is given");
            }
            return std::make_shared<FirebaseAnalyticsAdapter>(config_, *platform_.Firebase);
        case AnalyticsName::AppMetrica: {
            if (platform_.AppMetrica == nullptr) {
                throw std::logic_error("no metrics SDK is given");
            }
            // The profile id type is read at this moment; setting another one later affects only
            // adapters built after that.
            auto adapter = std::make_shared<AppMetricaAnalyticsAdapter>(
                *platform_.AppMetrica, profileIdType_, isFirstEnter_, platform_.AppMetricaApiKey);
            // Without the SDK holder the adapter is still built, it just receives no conversion
            // data.
            if (sdkProvider_ != nullptr) {
                // Held by the factory, which lives as long as the attribution bridge.
                std::weak_ptr<AppMetricaAnalyticsAdapter> weak = adapter;
                // The callback holds the adapter weakly, so the subscription does not prolong its
                // life; once the adapter is gone, the data is ignored. Each AppMetrica build adds
                // a subscription of its own.
                conversionSubscriptions_.push_back(
                    sdkProvider_->AppsFlyerSdk().ConversionDataSuccessed().Subscribe(
                        [weak](const std::string& data) {
                            if (auto alive = weak.lock()) {
                                alive->SendConversionData(data);
                            }
                        }));
            }
            return adapter;
        }
        case AnalyticsName::AppsFlyer:
            return std::make_shared<AppsFlyerAnalyticsAdapter>(config_, requireSdkProvider().AppsFlyerSdk());
        case AnalyticsName::Facebook:
            return std::make_shared<FacebookAnalyticsAdapter>(config_, requireSdkProvider().FacebookSdk(),
                                                              platform_.ApplicationFocus);
        case AnalyticsName::Ostrel:
            return std::make_shared<OstrelAnalyticsAdapter>(platform_.OstrelClient);
        case AnalyticsName::Adjust:
            break;
    }
    // Reached by Adjust through its break and by any value outside the enum, which matches no case
    // and is named by its number.
    throw std::out_of_range(fmt::format("There is no analytics adapter for {}", NameOf(name)));
}

}  // namespace tobrins::analytics
