#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "analytics/AppsFlyerConversionResult.h"
#include "platform/json/Value.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

class IAppsFlyerSdk;
struct AppsFlyerAdRevenueData;
struct AppsFlyerDeepLink;

// The game's side of the attribution SDK: starts it, passes events and ad revenue on, and judges
// and keeps the install's conversion data for the campaign manager and the start-up.
class AppsFlyerSdkBridge {
public:
    // The dev key and the other store's app id are settings of the build.
    AppsFlyerSdkBridge(IAppsFlyerSdk& sdk, std::string devKey, std::string storeAppId);

    void Initialize();
    void Initialize(const std::string& id, bool isDebug);
    void SetCustomerUserId(const std::string& id);
    void SetDebugMode(bool isDebug);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values);
    void AdRevenuePaid(const AppsFlyerAdRevenueData& data);

    std::string Id() const;
    std::string AfUserId() const { return Id(); }
    // One field of the kept conversion data as text; empty for a missing or null field.
    std::string TryGetAppsflyerParamByName(const std::string& name) const;

    platform::reactive::Observable<std::string> ConversionDataSuccessed() const { return conversionSuccess_; }
    // Holds no value until a failure arrives; a subscriber then gets the latest.
    platform::reactive::Observable<std::string> ConversionDataFailed() const;
    const platform::reactive::ReadOnlyReactiveProperty<AppsFlyerConversionResult>&
    ConversionDataInvalidResult() const {
        return invalidResult_;
    }
    std::optional<std::chrono::system_clock::time_point> ConversionDataSuccessTime() const {
        return conversionSuccessTime_;
    }
    const std::optional<std::string>& ConversionSuccessDataCount() const {
        return conversionSuccessDataCount_;
    }

    // The SDK's callbacks.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    // Nothing when the SDK's arguments were not deep-link ones.
    void DeepLinkCallBack(const AppsFlyerDeepLink* deepLink);

private:
    void Start();

    IAppsFlyerSdk& sdk_;
    std::string devKey_;
    std::string storeAppId_;
    platform::reactive::Subject<std::string> conversionSuccess_;
    platform::reactive::ReactiveProperty<std::optional<std::string>> conversionFailure_;
    platform::reactive::ReactiveProperty<AppsFlyerConversionResult> invalidResult_{
        AppsFlyerConversionResult{}};
    std::optional<std::chrono::system_clock::time_point> conversionSuccessTime_;
    std::optional<std::string> conversionSuccessDataCount_;
    std::map<std::string, platform::json::Value> conversionData_;
};

}  // namespace tobrins::analytics
