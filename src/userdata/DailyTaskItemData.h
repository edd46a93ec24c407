#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>

#include "config/ContentConfig.h"
#include "config/DailyTaskType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The kinds of daily task are the configs' own; a task item saves its kind by name.
using DailyTaskType = config::DailyTaskType;

// Where a daily task stands. Saved by number; a new task item holds 0, none of these. Never
// renumber.
enum class DailyTaskState : std::int32_t {
    Started = 1,
    Completed = 2,
    OnlyStandardRewardCollected = 3,
    AllRewardsCollected = 4,
};

inline void Describe(platform::reflect::EnumBuilder<DailyTaskState>& type) {
    type.Name("DailyTaskState")
        .Value("Started", DailyTaskState::Started)
        .Value("Completed", DailyTaskState::Completed)
        .Value("OnlyStandardRewardCollected", DailyTaskState::OnlyStandardRewardCollected)
        .Value("AllRewardsCollected", DailyTaskState::AllRewardsCollected);
}

// One of today's daily tasks with its progress.
struct DailyTaskItemData {
    DailyTaskType TaskType = DailyTaskType::GetWorkers;
    // The progress at which the task is complete.
    std::int32_t TaskRequirementValue = 0;
    std::int32_t TaskCurrentValue = 0;
    // The progress last shown to the player.
    std::int32_t PreviousValue = 0;
    DailyTaskState TaskState{};
    std::int32_t HammerRewardAmount = 0;
    // The standard reward.
    std::optional<config::ContentConfig> Reward;
    bool IsFlipAnimationPlayed = false;

    // Takes the new progress. A completed task waits for its reward to be collected and keeps
    // the progress it was completed with; a started task that reaches its requirement completes.
    void UpdateCurrentValue(std::int32_t value);

    friend bool operator==(const DailyTaskItemData&, const DailyTaskItemData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyTaskItemData>& type) {
        type.Name("DailyTaskItemData")
            .Field("TaskType", &DailyTaskItemData::TaskType, "taskType")
            .Field("TaskRequirementValue", &DailyTaskItemData::TaskRequirementValue, "taskRequirementValue")
            .Field("TaskCurrentValue", &DailyTaskItemData::TaskCurrentValue, "taskCurrentValue")
            .Field("PreviousValue", &DailyTaskItemData::PreviousValue, "previousValue")
            .Field("TaskState", &DailyTaskItemData::TaskState, "taskState")
            .Field("HammerRewardAmount", &DailyTaskItemData::HammerRewardAmount, "hammerRewardAmount")
            .Field("Reward", &DailyTaskItemData::Reward, "reward")
            .Field("IsFlipAnimationPlayed", &DailyTaskItemData::IsFlipAnimationPlayed,
                   "isFlipAnimationPlayed");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::DailyTaskItemData)
