#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/IFacebookSdk.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

struct FacebookAppLink;

// The game's side of the social SDK: activates the app once the SDK is ready, asks for the app
// link it was opened with and turns a link's target into a deep link.
class FacebookSdkBridge {
public:
    explicit FacebookSdkBridge(IFacebookSdk& sdk);
    ~FacebookSdkBridge();

    bool IsInitialized() const;
    void Initialize();
    void ActivateApp();
    // An empty name sends nothing.
    void SendEvent(const std::string& name);
    // The parameters go to the SDK as they are (the store item, say).
    void SendPurchaseEvent(double localizedPrice, const std::string& isoCurrency,
                           const IFacebookSdk::EventParameters& parameters);

    platform::reactive::Observable<std::string> UrlDetectedStream() const { return urlDetected_; }
    platform::reactive::Observable<std::string> UrlDetectedDebugStream() const { return urlDetectedDebug_; }
    const std::optional<std::string>& DeepLink() const { return deepLink_; }

    void HandleAppLink(const std::string& source, const std::optional<FacebookAppLink>& result);

private:
    IFacebookSdk& sdk_;
    platform::reactive::Subject<std::string> urlDetected_;
    platform::reactive::Subject<std::string> urlDetectedDebug_;
    std::optional<std::string> deepLink_;
    // The SDK may answer after the bridge is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::analytics
