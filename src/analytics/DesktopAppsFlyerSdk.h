#pragma once

#include <string>

#include "analytics/IAppsFlyerSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The attribution SDK where it does not exist: starting it only says so. No conversion data
// ever arrives, so the install stays unattributed.
class DesktopAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    void Initialize() override { notice_.Report("Initialize"); }
    // The customer user id is the device id: it is not logged.
    void Initialize(const std::string& /*id*/, bool /*isDebug*/) override { notice_.Report("Initialize"); }

private:
    common::AbsentSdkNotice notice_{"AppsFlyer"};
};

}  // namespace tobrins::analytics
