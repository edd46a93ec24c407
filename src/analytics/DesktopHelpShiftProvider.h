#pragma once

#include <string>

#include "analytics/IHelpShiftProvider.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::analytics {

// The help-desk SDK where it does not exist: every operation does nothing but say so, once.
// The options carry the player's ids, so they are never written to the log.
class DesktopHelpShiftProvider final : public IHelpShiftProvider {
public:
    void Initialize(const platform::json::Value&) override { notice_.Report("Initialize"); }
    void ShowFAQs(const platform::json::Value&) override { notice_.Report("ShowFAQs"); }
    void SetLanguage(const std::string&) override {}
    void ShowConversation(const platform::json::Value&) override { notice_.Report("ShowConversation"); }
    void ShowFAQSection(const platform::json::Value&, const std::string&) override {
        notice_.Report("ShowFAQSection");
    }

private:
    common::AbsentSdkNotice notice_{"Helpshift"};
};

}  // namespace tobrins::analytics
