/*
 * Decides at start which configured letters the player gets, then serves the list and pays letters
 * out as they are read. Initialize has Deliver run each config entry through Decide and record the
 * outcome, and RetireAndList then turns the active records into viewable_. Retired ids move to the
 * not-active list, and Decide skips ids found in either place, so a recorded letter is not
 * delivered again. Later calls look up record and config afresh by id, since either may lack the
 * letter.
 */
#include "meta/mail/MailService.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "common/ServerTime.h"
#include "config/LetterConfig.h"
#include "config/LettersConfig.h"

namespace tobrins::meta::mail {
namespace {

// Marks a compensation letter for players whose records a past fault damaged.
constexpr const char* kMailCompensationVersion = "-1";

bool MailListHas(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Receiving time plus lifetime, held at the int64 limits instead of wrapping: 1000 and 600 give
// 1600. A sum overflows only when both terms have the same sign, so the sign of lifetime alone
// picks the limit.
std::int64_t MailOverdueTime(std::int64_t receiving, std::int64_t lifetime) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(receiving, lifetime, &sum)) {
        return lifetime > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

}  // namespace

MailService::MailService(LettersProxy& letters, MailServiceReads reads)
    : letters_(letters), reads_(std::move(reads)) {}

// The Letters callback must be set, as calling an empty std::function throws. Only OnMailActivated
// and RequestSave are tested before use here and may be left empty.
const config::LettersConfig& MailService::Config() const {
    return reads_.Letters();
}

const config::LetterConfig* MailService::FindConfig(const std::string& letterId) const {
    const config::LettersConfig& config = Config();
    const auto found = config.find(letterId);
    return found != config.end() ? &found->second : nullptr;
}

// Meant to run once per instance: RetireAndList appends to viewable_ without clearing it. The
// cache is filled first because Decide tests letters against it, and delivery precedes listing so
// that a new letter shows in the same run.
void MailService::Initialize() {
    userdata::LettersData& data = letters_.ReadWrite();
    for (const auto& [id, letter] : data.ActiveLettersData) {
        data.ActiveLettersCache.insert(id);
    }
    Deliver(data);
    RetireAndList(data);
    viewableCount_.SetValue(static_cast<std::int32_t>(viewable_.size()));
    if (reads_.RequestSave) {
        reads_.RequestSave();
    }
}

// The first matching rule wins. Skip records nothing, so the letter is judged again at the next
// start, while Exclude is final because Deliver stores the id and the first test here then stops
// it. The two quiet cases come before the audience tests and so bypass them.
MailService::Decision MailService::Decide(const std::string& id, const config::LetterConfig& letter,
                                          const userdata::LettersData& data) const {
    if (data.ActiveLettersData.contains(id) || MailListHas(data.NotActiveLettersData, id)) {
        return Decision::Skip;
    }
    if (MailListHas(letter.ForVersions, kMailCompensationVersion) && reads_.IsUserDataDamagedBySpaceEvent()) {
        return Decision::ReceiveQuietly;
    }
    if (!letter.RemovedCards.empty() && letter.HasRemovedCards(reads_.RemovedCards())) {
        return Decision::ReceiveQuietly;
    }
    if (!letter.IsForThisUser(reads_.DeviceId()) || !letter.IsForThisPlatform(reads_.PlatformKey()) ||
        !letter.IsForThisRegistrationDate(reads_.RegistrationDate()) ||
        letter.IsDeliveryEnded(common::ServerTime::CurrentUtc())) {
        return Decision::Exclude;
    }
    const std::vector<std::string> cache(data.ActiveLettersCache.begin(), data.ActiveLettersCache.end());
    if (!letter.IsForLetters(cache)) {
        return Decision::Exclude;
    }
    // An unmet level or version may be met later, so the letter's waiting flag chooses between
    // another try at the next start and final exclusion.
    if (!letter.IsForThisLevel(reads_.LevelIndex())) {
        return letter.IsLevelConditionWaiting ? Decision::Skip : Decision::Exclude;
    }
    if (!letter.IsForThisVersion(reads_.ApplicationVersion())) {
        return letter.IsVersionConditionWaiting ? Decision::Skip : Decision::Exclude;
    }
    if (!letter.EventId.empty() && letter.EventId != reads_.AvailableEventId()) {
        return Decision::Skip;
    }
    if (!letter.IsUserWasOnVersion(reads_.VersionHistory())) {
        return Decision::Skip;
    }
    return Decision::Receive;
}

void MailService::Deliver(userdata::LettersData& data) {
    for (const auto& [id, letter] : Config()) {
        // A malformed remote entry must not stop the other letters nor the start-up: it is tried
        // again at the next start.
        Decision decision = Decision::Skip;
        try {
            decision = Decide(id, letter, data);
        } catch (const std::exception& error) {
            log_.Error("letter \"{}\" skipped: its conditions failed: {}", id, error.what());
            continue;
        }
        switch (decision) {
            case Decision::Skip:
                break;
            case Decision::Exclude:
                data.NotActiveLettersData.push_back(id);
                break;
            case Decision::ReceiveQuietly:
                data.AddToActive(id);
                break;
            case Decision::Receive:
                data.AddToActive(id);
                if (reads_.OnMailActivated) {
                    reads_.OnMailActivated(id);
                }
                break;
        }
    }
}

void MailService::RetireAndList(userdata::LettersData& data) {
    const std::int64_t session = reads_.LoginCount();
    // The loop walks a copy because it erases from the live map. A letter whose config is gone is
    // retired like an expired one, and its stored id keeps it from being delivered again if the
    // config returns.
    const auto active = data.ActiveLettersData;
    for (const auto& [id, entry] : active) {
        const config::LetterConfig* letter = FindConfig(id);
        if (letter != nullptr && entry.IsForShow(session, letter->LifetimeSinceDelivery)) {
            viewable_.push_back(id);
            continue;
        }
        data.ActiveLettersData.erase(id);
        if (!MailListHas(data.NotActiveLettersData, id)) {
            data.NotActiveLettersData.push_back(id);
        }
    }
}

// Reads the current records, so a letter read or expired during this run stays in viewable_ but no
// longer counts.
bool MailService::HasNotReadLetters() const {
    const userdata::LettersData& data = Letters();
    return std::any_of(viewable_.begin(), viewable_.end(), [&](const std::string& id) {
        const auto entry = data.ActiveLettersData.find(id);
        const config::LetterConfig* letter = FindConfig(id);
        return entry != data.ActiveLettersData.end() && letter != nullptr && !entry->second.IsWasRead() &&
               !entry->second.IsOverdue(letter->LifetimeSinceDelivery);
    });
}

// The read mark is set and a save requested before any stream fires, so a second call, even from a
// subscriber, pays nothing. Subscribers hear of the read, then get the rewards, then the id of the
// paid letter; without rewards or a config only the read is announced.
void MailService::Read(const std::string& letterId) {
    {
        userdata::LettersData& data = letters_.ReadWrite();
        const auto entry = data.ActiveLettersData.find(letterId);
        if (entry == data.ActiveLettersData.end()) {
            // Retired or never delivered: nothing to pay.
            log_.Warning("letter \"{}\" is not active: nothing is paid", letterId);
            return;
        }
        if (entry->second.IsWasRead()) {
            return;
        }
        entry->second.ReadSession = std::max<std::int64_t>(1, reads_.LoginCount());
    }
    if (reads_.RequestSave) {
        reads_.RequestSave();
    }
    read_.OnNext(letterId);
    const config::LetterConfig* letter = FindConfig(letterId);
    if (letter != nullptr && !letter->LetterRewards.empty()) {
        const std::vector<config::LetterReward> rewards = letter->LetterRewards;
        rewardGiving_.OnNext(rewards);
        rewardGive_.OnNext(letterId);
    }
}

LettersAnalyticsData MailService::GetLetterAnalyticsData(const std::string& letterId) const {
    LettersAnalyticsData result;
    const config::LetterConfig* letter = FindConfig(letterId);
    const userdata::LettersData& data = Letters();
    const auto entry = data.ActiveLettersData.find(letterId);
    if (letter == nullptr || entry == data.ActiveLettersData.end()) {
        return result;
    }
    // Negative once the letter is overdue: received at 1000 with a lifetime of 600, it reports 400
    // at 1200 and -100 at 1700.
    result.TimeToTheOverdue =
        MailOverdueTime(entry->second.ReceivingTimestamp, letter->LifetimeSinceDelivery) -
        common::ServerTime::CurrentUtc();
    result.Rewards = letter->LetterRewards;
    return result;
}

std::map<std::string, LettersAnalyticsData> MailService::GetAnalyticsDataOfAllViewable() const {
    std::map<std::string, LettersAnalyticsData> result;
    for (const std::string& id : viewable_) {
        result[id] = GetLetterAnalyticsData(id);
    }
    return result;
}

}  // namespace tobrins::meta::mail
