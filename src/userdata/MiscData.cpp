#include "userdata/MiscData.h"

#include <algorithm>

namespace tobrins::userdata {

std::int32_t MiscData::ReadOnly::OfferwallPointsValue() const {
    const std::vector<std::int32_t>& scores = Data().OfferwallPointsHistory.Values;
    return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

std::int32_t MiscData::ReadOnly::LastAddedOfferwallPointsValue() const {
    const std::vector<std::int32_t>& scores = Data().OfferwallPointsHistory.Values;
    return scores.empty() ? 0 : scores.back();
}

}  // namespace tobrins::userdata
