#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/DailyTaskItemData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The daily tasks of the current day and the week's hammer rewards ("dailyTasks.json" in the
// global directory).
class DailyTasksData final : public SavedRecord {
public:
    class ReadOnly;

    // In the order the tasks were given out, which is the order they are shown in.
    using TaskMap = platform::json::OrderedMap<DailyTaskType, DailyTaskItemData>;

    // One task per type.
    TaskMap Tasks;
    // Index of the week's next hammer reward.
    std::int32_t HammerRewardDay = 0;
    bool WeekRewardClaimed = false;
    // The day, counted from the feature's start, of the last renewal; -1 before the first.
    std::int32_t LastUpdateDay = -1;
    // From 1, cycling over the configured weeks; 0 before the first renewal.
    std::int32_t CurrentWeek = 0;
    // A developer's start time of the feature (Unix seconds); below 1 the configured one holds.
    std::int64_t CheatStartTimeLocal = 0;
    bool InfoShown = false;
    // The one-time repair of the hammer reward index has run.
    bool IsMigrated = false;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::DailyTasksData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    // Passes the progress to today's task of that type, if there is one.
    void UpdateCurrentValue(DailyTaskType taskType, std::int32_t value);

    friend bool operator==(const DailyTasksData& left, const DailyTasksData& right) {
        return left.Tasks == right.Tasks && left.HammerRewardDay == right.HammerRewardDay &&
               left.WeekRewardClaimed == right.WeekRewardClaimed &&
               left.LastUpdateDay == right.LastUpdateDay && left.CurrentWeek == right.CurrentWeek &&
               left.CheatStartTimeLocal == right.CheatStartTimeLocal && left.InfoShown == right.InfoShown &&
               left.IsMigrated == right.IsMigrated;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyTasksData>& type) {
        type.Name("DailyTasksData")
            .Field("Tasks", &DailyTasksData::Tasks, "dayTasks")
            .Field("HammerRewardDay", &DailyTasksData::HammerRewardDay, "hammerRewardDay")
            .Field("WeekRewardClaimed", &DailyTasksData::WeekRewardClaimed, "weekRewardClaimed")
            .Field("LastUpdateDay", &DailyTasksData::LastUpdateDay, "lastUpdateDays")
            .Field("CurrentWeek", &DailyTasksData::CurrentWeek, "currentWeekIndex")
            .Field("CheatStartTimeLocal", &DailyTasksData::CheatStartTimeLocal, "cheatStartTimeLocal")
            .Field("InfoShown", &DailyTasksData::InfoShown, "introShown")
            .Field("IsMigrated", &DailyTasksData::IsMigrated, "isMigrated");
    }
};

class DailyTasksData::ReadOnly : public UserDataReadOnly<DailyTasksData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const TaskMap& Tasks() const { return Data().Tasks; }
    std::int32_t HammerRewardDay() const { return Data().HammerRewardDay; }
    bool WeekRewardClaimed() const { return Data().WeekRewardClaimed; }
    std::int32_t LastUpdateDay() const { return Data().LastUpdateDay; }
    std::int32_t CurrentWeek() const { return Data().CurrentWeek; }
    std::int64_t CheatStartTimeLocal() const { return Data().CheatStartTimeLocal; }
    bool InfoShown() const { return Data().InfoShown; }
    bool IsMigrated() const { return Data().IsMigrated; }

    // Some task waits, completed, for its reward; the tasks are not renewed meanwhile.
    bool HasCompletedTasks() const {
        for (const auto& [taskType, task] : Data().Tasks) {
            if (task.TaskState == DailyTaskState::Completed) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::DailyTasksData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyTasksData>;
