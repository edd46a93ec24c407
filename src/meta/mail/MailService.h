#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/LetterReward.h"
#include "meta/mail/LettersAnalyticsData.h"
#include "meta/mail/MailServiceReads.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/LettersData.h"

namespace tobrins::config {
class LetterConfig;
class LettersConfig;
}  // namespace tobrins::config

namespace tobrins::meta::mail {

// Delivers the remote letters to the player once per run and releases a letter's rewards when it
// is read. A letter is delivered, waits for a later start, or is excluded for good; a delivered
// letter is listed until it is overdue or until a run after the one in which it was read.
class MailService {
public:
    using LettersProxy = userdata::IUserDataProxy<userdata::LettersData>;

    MailService(LettersProxy& letters, MailServiceReads reads);
    virtual ~MailService() = default;
    MailService(const MailService&) = delete;
    MailService& operator=(const MailService&) = delete;

    // The delivery pass of this run, then one save request.
    void Initialize();

    // The letters listed this run, in delivery-record order. It does not change within a run.
    const std::vector<std::string>& ViewableLetters() const { return viewable_; }
    // The number of listed letters, for the HUD's mail button.
    const platform::reactive::ReadOnlyReactiveProperty<std::int32_t>& ViewableCount() const {
        return viewableCount_;
    }
    // A listed letter that is active, configured, unread and not overdue.
    bool HasNotReadLetters() const;

    // Marks the letter read and releases its rewards; a letter read before pays nothing.
    void Read(const std::string& letterId);

    std::map<std::string, LettersAnalyticsData> GetAnalyticsDataOfAllViewable() const;
    LettersAnalyticsData GetLetterAnalyticsData(const std::string& letterId) const;

    const config::LettersConfig& Config() const;
    // The letter's config, or nullptr when the remote configuration no longer has it.
    const config::LetterConfig* FindConfig(const std::string& letterId) const;
    const userdata::LettersData& Letters() const { return letters_.ReadOnly().Data(); }

    // The rewards of a letter being read, for the mail's interface service to pay.
    platform::reactive::Observable<std::vector<config::LetterReward>> MailRewardGivingStream() const {
        return rewardGiving_;
    }
    // The id of a letter that was just read.
    platform::reactive::Observable<std::string> MailReadStream() const { return read_; }
    // The id of a letter whose rewards were just released.
    platform::reactive::Observable<std::string> MailRewardGiveStream() const { return rewardGive_; }

private:
    enum class Decision { Skip, Receive, ReceiveQuietly, Exclude };

    Decision Decide(const std::string& id, const config::LetterConfig& letter,
                    const userdata::LettersData& data) const;
    void Deliver(userdata::LettersData& data);
    void RetireAndList(userdata::LettersData& data);

    LettersProxy& letters_;
    MailServiceReads reads_;
    std::vector<std::string> viewable_;
    platform::reactive::ReactiveProperty<std::int32_t> viewableCount_{0};
    platform::reactive::Subject<std::vector<config::LetterReward>> rewardGiving_;
    platform::reactive::Subject<std::string> read_;
    platform::reactive::Subject<std::string> rewardGive_;
    platform::log::FeatureLog log_{"MailService"};
};

}  // namespace tobrins::meta::mail
