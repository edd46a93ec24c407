/*
 * Looks up hammer rewards by week and falls back to the first week when the id is unknown. Both
 * getters pass their index through one bounds check and send any exception to one handler, which
 * attaches the lookup's arguments, logs the error and rethrows it. The returned references point
 * into the config's own lists, so they last only while those lists stay unchanged.
 */
#include "config/HammerRewardsConfig.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "common/ExceptionExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

constexpr const char* Context = "DailyTasksConfig";

const platform::log::FeatureLog& HammerRewardsConfigLog() {
    static const platform::log::FeatureLog log(Context);
    return log;
}

using Rewards = std::vector<HammersRewardConfig>;

const HammersRewardConfig& At(const Rewards& rewards, std::int32_t index) {
    // The sign is tested before the cast, because -1 would turn into a huge size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) {
        throw std::out_of_range(fmt::format("the hammer reward index {} is outside the week's {} rewards",
                                            index, rewards.size()));
    }
    return rewards[static_cast<std::size_t>(index)];
}

// Call it only from a catch block, since std::current_exception() is null elsewhere.
[[noreturn]] void ReportAndRethrow(std::string info) {
    std::exception_ptr error =
        common::ExceptionExtensions::AddData(std::current_exception(), "info", std::move(info));
    common::ExceptionExtensions::LogTobrinsException(error, Context);
    std::rethrow_exception(error);
}

}  // namespace

const HammersRewardConfig& HammerRewardsConfig::GetWeekConfig(std::int32_t weekId) const {
    try {
        if (const auto week = find(weekId); week != end()) {
            // The size is made signed before the subtraction, so an empty list gives -1, which At
            // rejects.
            return At(week->second, static_cast<std::int32_t>(week->second.size()) - 1);
        }
        HammerRewardsConfigLog().Error("Hammer reward week config Not Found, weekId: {}", weekId);
        // Must come before begin() is dereferenced, as an empty map has no first element.
        if (empty()) {
            throw std::out_of_range("the hammer rewards have no weeks");
        }
        return At(begin()->second, static_cast<std::int32_t>(begin()->second.size()) - 1);
    } catch (...) {
        ReportAndRethrow(fmt::format("weekId: {}", weekId));
    }
}

const HammersRewardConfig& HammerRewardsConfig::GetDayConfig(std::int32_t weekId,
                                                             std::int32_t rewardIndex) const {
    // Declared outside the try so that the handler reports the index in use, after any wrapping.
    std::int32_t index = rewardIndex;
    try {
        if (const auto week = find(weekId); week != end()) {
            const auto count = static_cast<std::int32_t>(week->second.size());
            if (rewardIndex >= count) {
                // With 7 rewards, index 9 becomes 9 % 7 = 2. An empty list skips the modulo, which
                // would divide by zero, and At then throws.
                index = count == 0 ? rewardIndex : rewardIndex % count;
                HammerRewardsConfigLog().Error(
                    "Hammer reward Invalid rewardIndex, weekId: {}, rewardIndex: {}, will be used index: {}",
                    weekId, rewardIndex, index);
            }
            return At(week->second, index);
        }
        HammerRewardsConfigLog().Error("Hammer reward day con Not Found, weekId: {}, rewardIndex: {}", weekId,
                                       rewardIndex);
        if (empty()) {
            throw std::out_of_range("the hammer rewards have no weeks");
        }
        return At(begin()->second, index);
    } catch (...) {
        ReportAndRethrow(fmt::format("weekId: {} rewardIndex: {}", weekId, index));
    }
}

std::int32_t HammerRewardsConfig::RewardsCount(std::int32_t weekId) const {
    const auto week = find(weekId);
    return week == end() ? 0 : static_cast<std::int32_t>(week->second.size());
}

}  // namespace tobrins::config
