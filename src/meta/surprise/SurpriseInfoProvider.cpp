/*
 * Turns a box number, a level and the drawn reward indexes into the data of the next surprise box,
 * and lists the rewards of a draw. GetInfo answers a gap in the config with a log entry and no
 * result, while GetRewardsList lets the exception reach its caller. Both look the config up at
 * each call and store nothing.
 */
#include "meta/surprise/SurpriseInfoProvider.h"

#include <exception>
#include <string>

#include "common/ExceptionExtensions.h"
#include "common/IEnumerableExtensions.h"

namespace tobrins::meta::surprise {

std::optional<SurpriseInfo> SurpriseInfoProvider::GetInfo(std::int32_t openingIndex, std::int32_t level,
                                                          const std::vector<std::int32_t>& rewardsIndexes,
                                                          std::int32_t totalPoints) const {
    SurpriseInfo info;
    info.OpeningIndex = openingIndex;
    info.Level = level;
    info.RewardsIndexes = rewardsIndexes;
    info.TotalPoints = totalPoints;
    // Past the last box this is a valid answer, not a failure: the reward index stays -1 and
    // reward and price stay empty.
    if (openingIndex > 4) {
        return info;
    }
    try {
        if (openingIndex < 1) {
            throw std::out_of_range("the opening index is below 1");
        }
        // Boxes count from 1 and the vector from 0, so box 3 reads element 2. The prices are
        // looked up by the box number itself.
        info.RewardIndex = rewardsIndexes.at(static_cast<std::size_t>(openingIndex - 1));
        info.RewardData = config_.Rewards.at(level).at(info.RewardIndex);
        info.OpeningData = config_.RewardOpenPrice.at(openingIndex);
        return info;
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        error = common::ExceptionExtensions::AddData(error, "openingIndex", std::to_string(openingIndex));
        error = common::ExceptionExtensions::AddData(error, "level", std::to_string(level));
        error = common::ExceptionExtensions::AddData(
            error, "rewardsIndexes", common::IEnumerableExtensions::JoinWithComma(rewardsIndexes));
        error = common::ExceptionExtensions::AddData(error, "totalPoints", std::to_string(totalPoints));
        common::ExceptionExtensions::LogTobrinsException(error, "Can't get surprise info.");
        return std::nullopt;
    }
}

std::vector<config::SurpriseRewardData> SurpriseInfoProvider::GetRewardsList(
    std::int32_t level, const std::vector<std::int32_t>& rewardsIndexes) const {
    const auto& rewards = config_.Rewards.at(level);
    std::vector<config::SurpriseRewardData> list;
    list.reserve(rewardsIndexes.size());
    for (const std::int32_t index : rewardsIndexes) {
        // A repeated index gives a repeated reward, so the list lines up with the indexes.
        list.push_back(rewards.at(index));
    }
    return list;
}

}  // namespace tobrins::meta::surprise
