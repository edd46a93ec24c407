#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "config/LetterReward.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics {

// What the mail tells of one letter the player can see.
struct MailLetterAnalytics {
    // Seconds until the letter is overdue; negative once it is.
    std::int64_t TimeToTheOverdue = 0;
    std::vector<config::LetterReward> Rewards;
};

// What the mail events read of the scene.
struct MailEventsSources {
    // The id of each letter whose rewards are given when it is read.
    platform::reactive::Observable<std::string> MailRewardGive;
    // The letters the player can see, by id.
    std::function<std::map<std::string, MailLetterAnalytics>()> ViewableLetters;
    // A reward formula's amount; throws when the formula cannot be evaluated.
    std::function<platform::numeric::BigInteger(const std::string&)> EvaluateFormula;
    // A reward kind's analytics name ("gem", "elixir"...).
    std::function<std::string(config::UniversalRewardType)> RewardAnalyticsName;
};

// The mail's events of the game scene: the mail popup and a letter shown, a letter's rewards paid.
class MailEvents : public AnalyticsEventBase {
public:
    MailEvents(IAnalytics& analytics, MailEventsSources sources);

    // "mail_screen_open": each viewable letter's id to its seconds until overdue; null without one.
    virtual void OnMailScreenOpen();
    // "mail_open" with the letter's id and its seconds until overdue.
    virtual void OnLetterPopupOpen(const std::string& letterId, std::int64_t secondsToOverdue);
    // "mail_reward_get" for a viewable letter: its seconds until overdue and its rewards by analytics
    // name (a chest by its id, counted 1). A reward whose formula fails is logged and left out; a
    // key listed twice is told once with the amounts summed.
    virtual void OnMailRewardClaimed(const std::string& letterId);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    MailEventsSources sources_;
};

}  // namespace tobrins::analytics
