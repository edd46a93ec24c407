#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/DailyTaskType.h"
#include "config/RewardViewInfoService.h"
#include "userdata/DailyTaskItemData.h"

namespace tobrins::ui::popup::dailytasks {

// One task's panel: its kind, progress, rewards and state as the popup draws it.
struct DailyTaskPanelViewData {
    config::DailyTaskType Type = config::DailyTaskType::GetWorkers;
    // Whether the current mode may pay the task's standard reward.
    bool CanClaimReward = true;
    std::string HammerRewardAmountText;
    std::int32_t CurrentValue = 0;
    std::int32_t RequirementValue = 0;
    userdata::DailyTaskState TaskState = userdata::DailyTaskState::Started;
    config::RewardViewInfoService::ViewData Reward;
    // Completed but never shown completed: the panel turns over to its completed look.
    bool PlayFlipAnimation = false;

    friend bool operator==(const DailyTaskPanelViewData&, const DailyTaskPanelViewData&) = default;
};

// The bubble with the week's last reward and the hammers it needs.
struct DailyTasksWeekRewardBubbleViewData {
    // Hammers shown, threshold of the week reward.
    std::pair<std::int32_t, std::int32_t> Progress{0, 0};
    config::RewardViewInfoService::ViewData Reward;

    friend bool operator==(const DailyTasksWeekRewardBubbleViewData&,
                           const DailyTasksWeekRewardBubbleViewData&) = default;
};

// The weekly hammer bar and its next reward.
struct DailyTasksHammersViewData {
    // Index of the next weekly reward in the week's list.
    std::int32_t DayIndex = 0;
    // Hammers shown, threshold of the next reward.
    std::pair<std::int32_t, std::int32_t> DayProgress{0, 0};
    config::RewardViewInfoService::ViewData DayReward;
    DailyTasksWeekRewardBubbleViewData WeekRewardBubble;
    // The next reward is reached but the current mode may not pay it.
    bool IsRewardLocked = false;
    bool WeekRewardClaimed = false;

    friend bool operator==(const DailyTasksHammersViewData&, const DailyTasksHammersViewData&) = default;
};

// The whole daily tasks popup.
struct DailyTasksViewData {
    // The task day, 1 to 7.
    std::int32_t DayValue = 1;
    std::vector<DailyTaskPanelViewData> TaskPanels;
    DailyTasksHammersViewData Hammers;
    std::int64_t CountdownSeconds = 0;

    friend bool operator==(const DailyTasksViewData&, const DailyTasksViewData&) = default;
};

}  // namespace tobrins::ui::popup::dailytasks
