#include "userdata/DailyTaskItemData.h"

#include "platform/reflect/InstantiateType.h"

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

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::DailyTaskItemData)
