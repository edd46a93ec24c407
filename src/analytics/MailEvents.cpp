#include "analytics/MailEvents.h"

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

void MailEvents::OnMailScreenOpen(const std::map<std::string, std::int64_t>& secondsToOverdue) {
    AnalyticsEventInfo eventInfo("mail_screen_open");
    eventInfo.Parameters.insert_or_assign("json",
                                          platform::json::Value(platform::json::ToJson(secondsToOverdue)));
    Send(eventInfo);
}

void MailEvents::OnLetterPopupOpen(const std::string& letterId, std::int64_t secondsToOverdue) {
    AnalyticsEventInfo eventInfo("mail_open");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(letterId));
    eventInfo.Parameters.insert_or_assign("duration", platform::json::Value(secondsToOverdue));
    Send(eventInfo);
}

void MailEvents::OnMailRewardGet(const std::string& letterId) {
    AnalyticsEventInfo eventInfo("mail_reward_get");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(letterId));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
