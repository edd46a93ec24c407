#pragma once

namespace tobrins::analytics {

// What the daily tasks popup tells the analytics: it was shown and filled ("daily_quest_open").
class IDailyTasksEvents {
public:
    IDailyTasksEvents() = default;
    IDailyTasksEvents(const IDailyTasksEvents&) = delete;
    IDailyTasksEvents& operator=(const IDailyTasksEvents&) = delete;
    virtual ~IDailyTasksEvents() = default;

    // The daily tasks popup was shown, after the rewards of past days were given and it was filled.
    virtual void OnDailyTasksShow() = 0;
};

}  // namespace tobrins::analytics
