#pragma once

#include <map>
#include <string>

namespace tobrins::analytics {

struct AppsFlyerAdRevenueData;

// The attribution SDK itself, as far as its bridge calls it.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;

    virtual void Start(const std::string& devKey, const std::string& storeAppId) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetDebugMode(bool isDebug) = 0;
    virtual void SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AppsFlyerAdRevenueData& data) = 0;
    // The SDK's id of this install; empty while it has none.
    virtual std::string AppsFlyerId() const = 0;
};

}  // namespace tobrins::analytics
