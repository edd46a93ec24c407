/*
 * Starts the social SDK, activates the app and turns the links the SDK reports into stream values
 * and a stored deep link. Initialize reaches ActivateApp at once or from the SDK's callback, and
 * the answers to both link requests meet in HandleAppLink.
 */
#include "analytics/FacebookSdkBridge.h"

#include "analytics/FacebookAppLink.h"
#include "analytics/IFacebookSdk.h"

namespace tobrins::analytics {

FacebookSdkBridge::FacebookSdkBridge(IFacebookSdk& sdk) : sdk_(sdk) {}

FacebookSdkBridge::~FacebookSdkBridge() = default;

bool FacebookSdkBridge::IsInitialized() const {
    return sdk_.IsInitialized();
}

void FacebookSdkBridge::Initialize() {
    if (sdk_.IsInitialized()) {
        ActivateApp();
        return;
    }
    sdk_.Init([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) {
            ActivateApp();
        }
    });
}

void FacebookSdkBridge::ActivateApp() {
    sdk_.ActivateApp();
    // Makes one callback per request. The source is kept as a bare pointer, which holds because
    // both callers pass string literals.
    const auto handler = [this, alive = std::weak_ptr<bool>(alive_)](const char* source) {
        return [this, alive, source](const std::optional<FacebookAppLink>& result) {
            if (!alive.expired()) {
                HandleAppLink(source, result);
            }
        };
    };
    sdk_.GetAppLink(handler("Fb GetAppLink"));
    sdk_.FetchDeferredAppLinkData(handler("FB FetchDeferredAppLink"));
}

void FacebookSdkBridge::HandleAppLink(const std::string& source,
                                      const std::optional<FacebookAppLink>& result) {
    if (!result) {
        return;
    }
    // One filled part is enough for the debug stream, but only a target makes a deep link: a link
    // with just a Url leaves deepLink_ as it was.
    if (!result->Url.empty() || !result->Ref.empty() || !result->TargetUrl.empty()) {
        urlDetectedDebug_.OnNext(source + " URL: " + result->Url + " Ref: " + result->Ref +
                                 " TargetUrl: " + result->TargetUrl);
    }
    if (!result->TargetUrl.empty()) {
        // Stored before the stream fires, so a subscriber reading DeepLink() already finds this
        // target. If both requests bring one, the later answer wins.
        deepLink_ = result->TargetUrl;
        urlDetected_.OnNext(result->TargetUrl);
    }
}

void FacebookSdkBridge::SendEvent(const std::string& name) {
    if (!name.empty()) {
        sdk_.LogAppEvent(name);
    }
}

void FacebookSdkBridge::SendPurchaseEvent(double localizedPrice, const std::string& isoCurrency,
                                          const IFacebookSdk::EventParameters& parameters) {
    sdk_.LogPurchase(localizedPrice, isoCurrency, parameters);
}

}  // namespace tobrins::analytics
