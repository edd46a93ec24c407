#include "userdata/DailyTasksData.h"

namespace tobrins::userdata {

void DailyTasksData::UpdateCurrentValue(DailyTaskType taskType, std::int32_t value) {
    const auto found = Tasks.find(taskType);
    if (found != Tasks.end()) {
        found->second.UpdateCurrentValue(value);
    }
}

}  // namespace tobrins::userdata
