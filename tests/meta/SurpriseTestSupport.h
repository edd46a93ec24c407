/*
 * Gives the surprise tests a history kept in memory, a rewarded-ad service that answers as told,
 * and short builders for rewards and formulas. Tests set the public fields, hand the objects to
 * the code under test and read the fields back afterwards. The config builders add to what is
 * already there, so a test that wants a fresh level clears the config first.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ads/IRewardedAdService.h"
#include "config/SurpriseRewardData.h"
#include "meta/SurpriseConfig.h"
#include "meta/surprise/ISurpriseHistory.h"
#include "platform/reactive/Subject.h"

// The surprise's history record as plain fields, and configs written in a few lines.
namespace tobrins::meta::surprise::test_support {

class FakeSurpriseHistory final : public ISurpriseHistory {
public:
    ReadOnlyFields ReadOnly() const override {
        return {rewardHistory, openingHistory, lastOpeningCount, lastRewards, lastLevel};
    }
    Fields ReadWrite() override {
        // Counts how often write access was handed out, not how many fields were changed through
        // it.
        ++writes;
        return {rewardHistory, openingHistory, lastOpeningCount, lastRewards, lastLevel};
    }
    void ForceSave() override { ++saves; }

    // Reward indexes given by earlier boxes, one entry per box with repeats kept, as the formulas
    // count them.
    userdata::HistoryData<std::int32_t> rewardHistory;
    // One entry per finished surprise: the number of the last box opened in it.
    userdata::HistoryData<std::int32_t> openingHistory;
    std::int32_t lastOpeningCount = 0;
    std::vector<config::SurpriseRewardData> lastRewards;
    // 0 while no surprise is running.
    std::int32_t lastLevel = 0;
    int writes = 0;
    int saves = 0;
};

// Answers every ad with the answer set, and keeps what it was asked.
class AnsweringAds final : public ads::IRewardedAdService {
public:
    void Initialize() override {}
    void Dispose() override {}
    platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const override { return loaded; }
    platform::reactive::Observable<ads::AdsState> AdState() const override { return state; }
    std::string AdInfo() const override { return {}; }
    bool IsAdRunning() const override { return false; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const override {
        return before;
    }
    platform::task::Task<bool> ShowRewardedVideo(ads::AdsData data) override {
        // The source is noted before the answer is given, so a refused ad is on the list as well.
        asked.push_back(data.AdSource);
        co_return answer;
    }

    bool answer = true;
    std::vector<ads::AdSource> asked;
    // These streams stay silent unless a test pushes a value into them.
    platform::reactive::Subject<bool> loaded;
    platform::reactive::Subject<ads::AdsState> state;
    platform::reactive::Subject<platform::reactive::Unit> before;
};

inline config::SurpriseRewardData Gems(std::int64_t value) {
    config::SurpriseRewardData reward;
    reward.Type = config::UniversalRewardType::Gem;
    reward.Value = platform::numeric::BigInteger(value);
    return reward;
}

// Covers kinds that need at most an amount and an id; a potion's slot or a scroll's type has to be
// set on the result.
inline config::SurpriseRewardData OfType(config::UniversalRewardType type, std::int64_t value = 1,
                                         std::string id = "") {
    config::SurpriseRewardData reward;
    reward.Type = type;
    reward.Value = platform::numeric::BigInteger(value);
    reward.Id = std::move(id);
    return reward;
}

// Rewards of gems for the level, the reward index times ten gems each.
inline void AddGemRewards(SurpriseConfig& config, std::int32_t level,
                          std::initializer_list<std::int32_t> indexes) {
    // Creates the level if it is missing, even for an empty list, and keeps rewards set under
    // other indexes, so a second call can add reward 0. Index 3 gets 30 gems, index 0 gets none.
    auto& rewards = config.Rewards[level];
    for (const std::int32_t index : indexes) {
        rewards.Set(index, Gems(index * 10));
    }
}

// The same formula for every reward index of the opening.
inline void SetFormulas(SurpriseConfig& config, std::int32_t opening,
                        std::initializer_list<std::int32_t> indexes, const std::string& formula) {
    auto& formulas = config.Probabilities[opening];
    for (const std::int32_t index : indexes) {
        // Replaces a formula already set for this index; those of other indexes stay.
        formulas.insert_or_assign(index, formula);
    }
}

}  // namespace tobrins::meta::surprise::test_support
