/*
 * Turns mail activity into three analytics events, each built on the stack and passed to the
 * base's Send. The claim event is driven by the reward stream hooked up in Subscribe, while the
 * two popup events are sent when their methods are called. No letter data is kept between calls:
 * the screen and claim events ask the sources for the viewable letters each time and so report
 * that moment's state.
 */
#include "analytics/MailEvents.h"

#include <exception>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

MailEvents::MailEvents(IAnalytics& analytics, MailEventsSources sources)
    : AnalyticsEventBase(analytics, "MailEvents"), sources_(std::move(sources)) {}

void MailEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The handler captures this, so the subscription held by the disposable must end before this
    // object does.
    disposable.Add(sources_.MailRewardGive.Subscribe([this](const std::string& letterId) {
        Guard("OnMailRewardClaimed", [&] { OnMailRewardClaimed(letterId); });
    }));
}

void MailEvents::OnMailScreenOpen() {
    platform::json::Value::Object letters;
    for (const auto& [id, letter] : sources_.ViewableLetters()) {
        letters.emplace_back(id, platform::json::Value(letter.TimeToTheOverdue));
    }
    AnalyticsEventInfo eventInfo("mail_screen_open");
    eventInfo.Parameters.insert_or_assign(
        "json", letters.empty() ? platform::json::Value() : platform::json::Value(std::move(letters)));
    Send(eventInfo);
}

void MailEvents::OnLetterPopupOpen(const std::string& letterId, std::int64_t secondsToOverdue) {
    AnalyticsEventInfo eventInfo("mail_open");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(letterId));
    eventInfo.Parameters.insert_or_assign("duration", platform::json::Value(secondsToOverdue));
    Send(eventInfo);
}

void MailEvents::OnMailRewardClaimed(const std::string& letterId) {
    const std::map<std::string, MailLetterAnalytics> letters = sources_.ViewableLetters();
    const auto letter = letters.find(letterId);
    // A letter that is no longer viewable when its reward is given has no data to report, so no
    // event is sent.
    if (letter == letters.end()) {
        return;
    }
    platform::json::OrderedMap<std::string, platform::numeric::BigInteger> amounts;
    for (const config::LetterReward& reward : letter->second.Rewards) {
        // A chest counts as 1 and its formula is never evaluated; its own id becomes the key, so
        // different chests stay apart while other rewards are grouped by kind.
        const bool chest = reward.Type == config::UniversalRewardType::Chest;
        platform::numeric::BigInteger amount(1);
        if (!chest) {
            try {
                amount = sources_.EvaluateFormula(reward.ValueFormula);
            } catch (const std::exception& error) {
                platform::log::Logger::Error("Mail {}: the reward formula \"{}\" failed: {}", letterId,
                                             reward.ValueFormula, error.what());
                continue;
            }
        }
        const std::string key = chest ? reward.Id : sources_.RewardAnalyticsName(reward.Type);
        const auto found = amounts.find(key);
        // Sums rewards that share a key: two gem rewards of 50 and 20 leave one entry of 70, in
        // the place of the first.
        if (found != amounts.end()) {
            found->second = found->second + amount;
        } else {
            amounts.insert_or_assign(key, amount);
        }
    }
    platform::json::Value::Object rewards;
    for (const auto& [key, amount] : amounts) {
        rewards.emplace_back(key, platform::json::Value(amount));
    }
    // Sent even when every formula failed; "json" is then an empty object, not the null that the
    // screen event uses for no letters.
    AnalyticsEventInfo eventInfo("mail_reward_get");
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(letterId));
    eventInfo.Parameters.insert_or_assign("duration", platform::json::Value(letter->second.TimeToTheOverdue));
    eventInfo.Parameters.insert_or_assign("json", platform::json::Value(std::move(rewards)));
    Send(eventInfo);
}

}  // namespace tobrins::analytics
