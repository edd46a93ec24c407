#include "userdata/ConesRewardsHistory.h"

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
