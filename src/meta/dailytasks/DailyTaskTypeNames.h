#pragma once

#include <string>
#include <vector>

#include "userdata/DailyTaskItemData.h"

namespace tobrins::meta::dailytasks {

// The name a kind of daily task is saved under ("GetWorkers" ...); its number for a kind without one.
std::string DailyTaskTypeName(userdata::DailyTaskType type);
// "[A, B]" of the kinds' names.
std::string DailyTaskTypeNames(const std::vector<userdata::DailyTaskType>& types);

}  // namespace tobrins::meta::dailytasks
