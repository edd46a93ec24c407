/*
 * Compares the keys held in two profiles as BigInteger values, so large amounts are not narrowed
 * first.
 */
#include "state/KeyResourceComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int KeyResourceComparer::Compare_InternalLogic(
    server::ProfileCompareData<platform::numeric::BigInteger>& compared) {
    compared = {CurrentData->Value(), RemoteData->Value()};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
