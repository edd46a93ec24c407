/*
 * Compares two profiles by what MagicLevel.GetLevel() returns for each, handing both levels back
 * through compared.
 */
#include "state/MagicLevelProfileComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int MagicLevelProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    compared = {CurrentData->MagicLevel.GetLevel(), RemoteData->MagicLevel.GetLevel()};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
