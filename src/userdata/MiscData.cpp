#include "userdata/MiscData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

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

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::MiscData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::MiscData>;
