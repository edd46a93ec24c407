/*
 * Gives readable names for task kinds, taken from the enum's reflection data, for use in messages
 * such as the log of a missing task.
 */
#include "meta/dailytasks/DailyTaskTypeNames.h"

#include <cstdint>

#include "platform/reflect/Registry.h"

namespace tobrins::meta::dailytasks {

std::string DailyTaskTypeName(userdata::DailyTaskType type) {
    const auto value = static_cast<std::int64_t>(type);
    const std::string* name = platform::reflect::EnumInfoOf<userdata::DailyTaskType>().NameOf(value);
    return name != nullptr ? *name : std::to_string(value);
}

// An empty list gives "[]", and a kind without a name appears as its number.
std::string DailyTaskTypeNames(const std::vector<userdata::DailyTaskType>& types) {
    std::string joined = "[";
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (index > 0) {
            joined += ", ";
        }
        joined += DailyTaskTypeName(types[index]);
    }
    return joined + "]";
}

}  // namespace tobrins::meta::dailytasks
