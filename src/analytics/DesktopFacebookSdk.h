#pragma once

#include "analytics/IFacebookSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The social SDK where it does not exist: it never becomes initialised, so no app link is asked for.
class DesktopFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return false; }
    void Initialize() override { notice_.Report("Initialize"); }

private:
    common::AbsentSdkNotice notice_{"Facebook"};
};

}  // namespace tobrins::analytics
