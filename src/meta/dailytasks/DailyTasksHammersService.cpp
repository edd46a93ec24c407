/*
 * Pays the current week's hammer rewards one at a time and keeps the saved position in their list.
 * The constructor first runs a one-time index repair, and Subscribe ties the reset of hammers,
 * index and week flag to the start of a new week. A Payouts pass calls Next repeatedly: each call
 * announces the reward paid before, checks the one now due, saves the progress and returns the
 * payment's task, until none is returned.
 */
#include "meta/dailytasks/DailyTasksHammersService.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::meta::dailytasks {

namespace {

const platform::log::FeatureLog& HammersServiceLog() {
    static const platform::log::FeatureLog log("DailyTasksHammersService");
    return log;
}

// The week's list as the hammer lookups read it; none for a config without weeks.
const config::HammersRewardConfig* HammersLookupOrNone(const config::HammerRewardsConfig* rewards,
                                                       bool weekReward, std::int32_t week,
                                                       std::int32_t index) {
    // Checked before the lookup, so a missing or empty config simply means that no reward is due.
    if (rewards == nullptr || rewards->empty()) {
        return nullptr;
    }
    try {
        return weekReward ? &rewards->GetWeekConfig(week) : &rewards->GetDayConfig(week, index);
    } catch (const std::exception&) {
        // The lookup has reported it.
        return nullptr;
    }
}

}  // namespace

// The migration reads the tasks record and the config at once, so both services must be usable
// when this is constructed.
DailyTasksHammersService::DailyTasksHammersService(Services services) : services_(std::move(services)) {
    MigrationForAffectedPlayers();
}

DailyTasksHammersService::~DailyTasksHammersService() = default;

const userdata::DailyTasksData& DailyTasksHammersService::Data() const {
    return services_.TasksData->ReadOnly().Data();
}

const platform::numeric::BigInteger& DailyTasksHammersService::HammersCount() const {
    return services_.Hammers->HammerResource().ReadOnly().Value();
}

const config::HammersRewardConfig* DailyTasksHammersService::DueReward() const {
    return HammersLookupOrNone(services_.Config(), false, Data().CurrentWeek, Data().HammerRewardDay);
}

const config::HammersRewardConfig* DailyTasksHammersService::WeekReward() const {
    return HammersLookupOrNone(services_.Config(), true, Data().CurrentWeek, 0);
}

bool DailyTasksHammersService::IsRewardAvailableForCollection() const {
    const config::HammersRewardConfig* due = DueReward();
    return due != nullptr && HammersCount() >= platform::numeric::BigInteger(due->Hammers) &&
           services_.CanClaim(*due);
}

void DailyTasksHammersService::MigrationForAffectedPlayers() {
    if (Data().IsMigrated) {
        return;
    }
    userdata::DailyTasksData& data = services_.TasksData->ReadWrite();
    // Set whether or not the index needs repair, so the repair is tried once per record.
    data.IsMigrated = true;
    const config::HammerRewardsConfig* rewards = services_.Config();
    const std::int32_t count = rewards == nullptr ? 0 : rewards->RewardsCount(data.CurrentWeek);
    if (count > 0 && count < data.HammerRewardDay) {
        const std::int32_t repaired = data.HammerRewardDay % 7;
        HammersServiceLog().Log("the hammer reward index {} of week {} is repaired to {}",
                                data.HammerRewardDay, data.CurrentWeek, repaired);
        data.HammerRewardDay = repaired;
    }
    services_.TasksData->RequestSave();
}

// The callback captures this, so the caller's disposable must end the subscription before the
// service is destroyed.
void DailyTasksHammersService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(services_.NextWeek.Subscribe([this] { OnNextWeek(); }));
}

void DailyTasksHammersService::OnNextWeek() {
    services_.Hammers->HammerResource().ReadWrite().ResetWithRedraw(platform::numeric::BigInteger(0));
    services_.Hammers->HammerResource().RequestSave();
    // Index and flag are reset along with the hammers: an old index would skip the new week's
    // first rewards, and a flag left true would make Next refuse the week reward.
    userdata::DailyTasksData& data = services_.TasksData->ReadWrite();
    data.HammerRewardDay = 0;
    data.WeekRewardClaimed = false;
    services_.TasksData->RequestSave();
}

// Announces the last paid reward when the caller drops the pass without calling Next again.
DailyTasksHammersService::Payouts::~Payouts() {
    if (service_ != nullptr && paid_) {
        FinishPaid();
    }
}

// The source loses both its service and its pending reward, so only the new owner announces it;
// Next on the source returns nothing.
DailyTasksHammersService::Payouts::Payouts(Payouts&& other) noexcept
    : service_(std::exchange(other.service_, nullptr)),
      paid_(std::exchange(other.paid_, std::nullopt)),
      ended_(other.ended_) {}

// The pending reward is cleared before it is published, so a subscriber's reaction cannot find it
// still pending and announce it twice.
void DailyTasksHammersService::Payouts::FinishPaid() {
    config::HammersRewardConfig paid = std::move(*paid_);
    paid_.reset();
    service_->rewardGiven_.OnNext(paid);
}

std::optional<platform::task::Task<>> DailyTasksHammersService::Payouts::Next() {
    if (service_ == nullptr) {
        return std::nullopt;
    }
    if (paid_) {
        FinishPaid();
    }
    if (ended_) {
        return std::nullopt;
    }
    DailyTasksHammersService& service = *service_;
    const config::HammerRewardsConfig* rewards = service.services_.Config();
    const std::int32_t week = service.Data().CurrentWeek;
    const std::int32_t count = rewards == nullptr ? 0 : rewards->RewardsCount(week);
    const std::int32_t storedIndex = service.Data().HammerRewardDay;
    // With 7 rewards, a stored 9 becomes 2 and a stored -1 becomes 0. When the count is 0 only a
    // negative index is corrected, which also keeps the modulo from dividing by zero.
    if (storedIndex < 0 || (count > 0 && storedIndex >= count)) {
        // An index the lookup would wrap round could never move on from there: it is brought into
        // the list the way the lookup reads it, so each due reward is paid once.
        const std::int32_t index = storedIndex < 0 ? 0 : storedIndex % count;
        HammersServiceLog().Error("the hammer reward index {} is outside week {}'s {} rewards; {} is used",
                                  storedIndex, week, count, index);
        service.services_.TasksData->ReadWrite().HammerRewardDay = index;
        service.services_.TasksData->RequestSave();
    }
    const std::int32_t index = service.Data().HammerRewardDay;
    const config::HammersRewardConfig* due = HammersLookupOrNone(rewards, false, week, index);
    const config::HammersRewardConfig* weekReward = HammersLookupOrNone(rewards, true, week, 0);
    if (due == nullptr || service.HammersCount() < platform::numeric::BigInteger(due->Hammers) ||
        !service.services_.CanClaim(*due)) {
        ended_ = true;
        return std::nullopt;
    }
    // Compares addresses, not contents: the due entry is the week reward only when both lookups
    // return the same config object, so another entry with equal values does not count.
    const bool isWeekReward = due == weekReward;
    // The index stays on the last entry after it is paid, so this flag is what stops a later pass
    // from paying the week reward again.
    if (isWeekReward && service.Data().WeekRewardClaimed) {
        ended_ = true;
        return std::nullopt;
    }
    // The index and the week flag move before the payment, so the save that comes with it carries
    // them and a reward is never paid twice.
    userdata::DailyTasksData& data = service.services_.TasksData->ReadWrite();
    // With 7 rewards, index 5 moves to 6, while 6 stays until the new week resets it.
    const bool canAdvance = data.HammerRewardDay < count - 1;
    if (canAdvance) {
        ++data.HammerRewardDay;
    }
    data.WeekRewardClaimed = isWeekReward;
    service.services_.TasksData->RequestSave();
    // An entry the index cannot leave (a week missing from the config answered from another list)
    // is paid once per pass.
    ended_ = !canAdvance;
    // A copy is kept because the announcement comes later, in the following Next or the
    // destructor, and must not depend on the config still being there.
    paid_ = *due;
    return service.services_.GiveReward(*paid_);
}

}  // namespace tobrins::meta::dailytasks
