/*
 * Ranks two level records by how many gates each still holds.
 */
#include "state/ZoneProfileComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int ZoneProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    // The counts are reported in their natural order; only the sign call swaps them, so 5 current
    // and 2 remote gates are compared as (2, 5).
    compared = {static_cast<std::int32_t>(CurrentData->Gates.size()),
                static_cast<std::int32_t>(RemoteData->Gates.size())};
    // Fewer gates left is further on.
    return ProfileCompareSign(compared.Remote, compared.Current);
}

}  // namespace tobrins::state
