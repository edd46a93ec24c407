/*
 * Compares the stored Level of two profiles and leaves both values in compared for the caller.
 */
#include "state/LevelProfileComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int LevelProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    compared = {CurrentData->Level, RemoteData->Level};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
