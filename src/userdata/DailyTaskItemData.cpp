#include "userdata/DailyTaskItemData.h"

namespace tobrins::userdata {

void DailyTaskItemData::UpdateCurrentValue(std::int32_t value) {
    if (TaskState == DailyTaskState::Completed) {
        return;
    }
    TaskCurrentValue = value;
    if (TaskState == DailyTaskState::Started && value >= TaskRequirementValue) {
        TaskState = DailyTaskState::Completed;
    }
}

}  // namespace tobrins::userdata
