/*
 * Reports a delivered letter by its id alone, without looking up the letter or checking that the
 * player can see it.
 */
#include "analytics/MailEvents_ProjectContext.h"

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

void MailEvents_ProjectContext::OnMailActivated(const std::string& letterId) {
    AnalyticsEventInfo eventInfo("mail_activated");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(letterId));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
