/*
 * Fills the pair with the local and the remote level, then lets ProfileCompareSign turn it into
 * the result.
 */
#include "state/EventLevelProfileComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int EventLevelProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    compared = {CurrentData->Level, RemoteData->Level};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
