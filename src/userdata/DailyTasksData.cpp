#include "userdata/DailyTasksData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::userdata {

void DailyTasksData::UpdateCurrentValue(DailyTaskType taskType, std::int32_t value) {
    const auto found = Tasks.find(taskType);
    if (found != Tasks.end()) {
        found->second.UpdateCurrentValue(value);
    }
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::DailyTasksData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyTasksData>;
