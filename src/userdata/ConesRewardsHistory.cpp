#include "userdata/ConesRewardsHistory.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::userdata {

const ConesRewardsHistoryElement* ConesRewardsHistory::GetLast(const Elements& history) {
    const ConesRewardsHistoryElement* last = nullptr;
    for (const ConesRewardsHistoryElement& element : history) {
        if (last == nullptr || element.EndTimestamp >= last->EndTimestamp) {
            last = &element;
        }
    }
    return last;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ConesRewardsHistoryElement)
