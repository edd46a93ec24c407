#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::analytics {

// The mail's events of the game scene: the mail popup and a letter shown, a letter's rewards paid.
class MailEvents : public AnalyticsEventBase {
public:
    using AnalyticsEventBase::AnalyticsEventBase;

    // "mail_screen_open": each listed letter's id to its seconds until overdue, as one JSON text.
    virtual void OnMailScreenOpen(const std::map<std::string, std::int64_t>& secondsToOverdue);
    // "mail_open" with the letter's id and its seconds until overdue.
    virtual void OnLetterPopupOpen(const std::string& letterId, std::int64_t secondsToOverdue);
    // "mail_reward_get" with the letter's id.
    virtual void OnMailRewardGet(const std::string& letterId);
};

}  // namespace tobrins::analytics
