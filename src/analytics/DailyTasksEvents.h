#pragma once

namespace tobrins::analytics {

// The analytics of the daily tasks: the opening of their popup ("daily_quest_open", with the
// week, the day, the hammers and the day's tasks), new days and collected hammers.
//
// Declared here with what the popup calls; the events come with the daily tasks' analytics, and
// until then nothing is sent.
class DailyTasksEvents {
public:
    DailyTasksEvents() = default;
    DailyTasksEvents(const DailyTasksEvents&) = delete;
    DailyTasksEvents& operator=(const DailyTasksEvents&) = delete;
    virtual ~DailyTasksEvents() = default;

    virtual void Initialize() {}
    virtual void Dispose() {}
    // The daily tasks popup was opened and filled.
    virtual void OnDailyTasksShow() {}
};

}  // namespace tobrins::analytics
