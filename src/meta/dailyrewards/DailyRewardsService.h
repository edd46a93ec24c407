#pragma once

#include <cstdint>
#include <string>

#include "platform/log/Logger.h"

namespace tobrins::meta::dailyrewards {

// The daily rewards: a reward spread over several days, granted a day at a time.
//
// Declared here with what the reward payout starts; the days, their record and their popup come
// with the daily rewards. Until then starting one is logged and gives nothing.
class DailyRewardsService {
public:
    DailyRewardsService() = default;
    DailyRewardsService(const DailyRewardsService&) = delete;
    DailyRewardsService& operator=(const DailyRewardsService&) = delete;
    virtual ~DailyRewardsService() = default;

    // Starts the daily reward of id and grants its first day (with its own popup when withView).
    virtual void ActivateDailyReward(const std::string& id, const std::string& sourceName, bool withView) {
        (void)withView;
        platform::log::Logger::Error(
            "DailyRewards> no daily rewards are wired; \"{}\" from \"{}\" is not started", id, sourceName);
    }
    // Extends the running daily reward of id to endDate (Unix seconds) in whole days, or starts one
    // from today to endDate.
    virtual void AutoRenewedDailyReward(const std::string& id, std::int64_t endDate,
                                        const std::string& sourceName) {
        platform::log::Logger::Error(
            "DailyRewards> no daily rewards are wired; \"{}\" from \"{}\" is not renewed to {}", id,
            sourceName, endDate);
    }
    // Ends every running daily reward.
    virtual void FinishDailyRewards() {
        platform::log::Logger::Error("DailyRewards> no daily rewards are wired; nothing to finish");
    }
};

}  // namespace tobrins::meta::dailyrewards
