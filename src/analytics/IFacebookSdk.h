#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/FacebookAppLink.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

// The social SDK itself (app events and app links), as far as its bridge calls it.
class IFacebookSdk {
public:
    using AppLinkHandler = std::function<void(const std::optional<FacebookAppLink>&)>;
    // Named values sent along with an event, in the order they were set.
    using EventParameters = platform::json::OrderedMap<std::string, platform::json::Value>;

    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Calls onInitialized once the SDK is ready; never, where it cannot start.
    virtual void Init(std::function<void()> onInitialized) = 0;
    // Automatic app events, advertiser id collection and tracking on, then the app activated.
    virtual void ActivateApp() = 0;
    virtual void GetAppLink(AppLinkHandler handler) = 0;
    virtual void FetchDeferredAppLinkData(AppLinkHandler handler) = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    virtual void LogPurchase(double amount, const std::string& isoCurrency,
                             const EventParameters& parameters) = 0;
};

}  // namespace tobrins::analytics
