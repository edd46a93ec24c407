#pragma once

#include <functional>
#include <string>

#include "analytics/IFacebookSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The social SDK where it does not exist: it never becomes initialised, so the app is never
// activated and no app link is asked for; events go nowhere.
class DesktopFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()>) override { notice_.Report("Init"); }
    void ActivateApp() override { notice_.Report("ActivateApp"); }
    void GetAppLink(AppLinkHandler) override {}
    void FetchDeferredAppLinkData(AppLinkHandler) override {}
    void LogAppEvent(const std::string&) override { notice_.Report("LogAppEvent"); }
    void LogPurchase(double, const std::string&, const EventParameters&) override {
        notice_.Report("LogPurchase");
    }

private:
    common::AbsentSdkNotice notice_{"Facebook"};
};

}  // namespace tobrins::analytics
