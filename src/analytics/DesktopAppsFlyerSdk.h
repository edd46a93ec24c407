#pragma once

#include <map>
#include <string>

#include "analytics/IAppsFlyerSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The attribution SDK where it does not exist: every call only says so, once, and the install
// has no id. No conversion data ever arrives, so the install stays unattributed.
class DesktopAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    void Start(const std::string&, const std::string&) override { notice_.Report("Start"); }
    // The customer user id is the device id: it is not logged.
    void SetCustomerUserId(const std::string&) override {}
    void SetDebugMode(bool) override {}
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {
        notice_.Report("SendEvent");
    }
    void LogAdRevenue(const AppsFlyerAdRevenueData&) override { notice_.Report("LogAdRevenue"); }
    std::string AppsFlyerId() const override { return {}; }

private:
    common::AbsentSdkNotice notice_{"AppsFlyer"};
};

}  // namespace tobrins::analytics
