#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/Subscriber.h"
#include "config/ContentConfig.h"
#include "config/HammerRewardsConfig.h"
#include "config/HammersRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/DailyTasksData.h"
#include "userdata/IHammerResourceProvider.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::dailytasks {

// The weekly hammer rewards: the hammers collected since the start of the task week reach the
// thresholds of the week's reward list one after another; each reached reward is paid once with the
// source "dailyQuestHammersReward", and the last of the list is the week reward. A new task week
// sets the hammers, the reward index and the week flag back.
class DailyTasksHammersService : public common::Subscriber {
public:
    static constexpr const char* RewardSource = "dailyQuestHammersReward";

    struct Services {
        userdata::IUserDataProxy<userdata::DailyTasksData>* TasksData = nullptr;
        userdata::IHammerResourceProvider* Hammers = nullptr;
        // The hammer rewards of the global daily-tasks config, asked at every use.
        std::function<const config::HammerRewardsConfig*()> Config;
        // Whether the current mode may pay a reward of daily tasks.
        std::function<bool(const config::ContentConfig&)> CanClaim;
        // Pays the reward (as a reward of RewardSource) before it returns; the task shows its
        // popup once awaited. The reward passed is valid during the call only.
        std::function<platform::task::Task<>(const config::HammersRewardConfig&)> GiveReward;
        // The daily-task clock's change of task week.
        platform::reactive::Observable<platform::reactive::Unit> NextWeek;
    };

    // The due rewards, paid one per step as the sequence is read. Next moves the reward index on,
    // pays the due reward and returns the task of its popup, or nothing once no reward is due;
    // RewardGiven fires for it at the following Next (or when the sequence is dropped), so a
    // caller that awaits each popup before asking again sees the rewards one at a time. The
    // sequence must not outlive its service.
    class Payouts {
    public:
        explicit Payouts(DailyTasksHammersService& service) : service_(&service) {}
        ~Payouts();
        Payouts(Payouts&& other) noexcept;
        Payouts& operator=(Payouts&&) = delete;
        Payouts(const Payouts&) = delete;
        Payouts& operator=(const Payouts&) = delete;

        std::optional<platform::task::Task<>> Next();

    private:
        void FinishPaid();

        DailyTasksHammersService* service_;
        std::optional<config::HammersRewardConfig> paid_;
        bool ended_ = false;
    };

    // Runs the one-time repair of the stored reward index.
    explicit DailyTasksHammersService(Services services);
    ~DailyTasksHammersService() override;

    // The due reward is reached and the current mode may pay it. Stays true after the week reward
    // was paid, while the payout pays nothing more.
    bool IsRewardAvailableForCollection() const;
    // The reward at the stored index of the current week; none without any hammer rewards.
    const config::HammersRewardConfig* DueReward() const;
    // The last reward of the current week's list; none without any hammer rewards.
    const config::HammersRewardConfig* WeekReward() const;
    // The hammers collected this week.
    const platform::numeric::BigInteger& HammersCount() const;

    Payouts GiveHammerRewardsIfRequired() { return Payouts(*this); }

    platform::reactive::Observable<config::HammersRewardConfig> RewardGiven() const { return rewardGiven_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void MigrationForAffectedPlayers();
    void OnNextWeek();
    const userdata::DailyTasksData& Data() const;

    Services services_;
    platform::reactive::Subject<config::HammersRewardConfig> rewardGiven_;
};

}  // namespace tobrins::meta::dailytasks
