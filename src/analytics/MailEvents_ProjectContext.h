#pragma once

#include <string>

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::analytics {

// The mail's event of the global root: a letter was delivered.
class MailEvents_ProjectContext : public AnalyticsEventBase {
public:
    using AnalyticsEventBase::AnalyticsEventBase;

    // Its event is sent when the mail delivers a letter; there is nothing to subscribe.
    void Initialize() {}

    // "mail_activated" with the letter's id.
    virtual void OnMailActivated(const std::string& letterId);
};

}  // namespace tobrins::analytics
