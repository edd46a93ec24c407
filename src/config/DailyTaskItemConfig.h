#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ContentConfig.h"
#include "config/DailyTaskType.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One daily task: on which day of the week, what to do how many times, and what it pays.
struct DailyTaskItemConfig {
    static constexpr std::string_view EntryLogFeature = "DailyTasks";

    std::int32_t Day = 0;
    DailyTaskType TaskType = DailyTaskType::GetWorkers;
    std::int32_t TaskValue = 0;
    std::int32_t HammerRewardAmount = 0;
    ContentConfig Reward;

    // A task without a kind would ask for workers, and one whose reward has no kind would pay gems;
    // both are left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const DailyTaskItemConfig&, const DailyTaskItemConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyTaskItemConfig>& type) {
        type.Name("DailyTaskItemConfig")
            .Field("Day", &DailyTaskItemConfig::Day, "dayId")
            .Field("TaskType", &DailyTaskItemConfig::TaskType, "taskType")
            .Field("TaskValue", &DailyTaskItemConfig::TaskValue, "taskRequirementValue")
            .Field("HammerRewardAmount", &DailyTaskItemConfig::HammerRewardAmount, "hammerRewardAmount")
            .Field("Reward", &DailyTaskItemConfig::Reward, "reward");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::DailyTaskItemConfig)
