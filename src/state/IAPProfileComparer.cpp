/*
 * Compares two profiles by the size of their successful transaction collections, leaving both
 * counts in compared and returning the sign helper's result.
 */
#include "state/IAPProfileComparer.h"

#include "state/ProfileCompareSign.h"

namespace tobrins::state {

int IAPProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    compared = {static_cast<std::int32_t>(CurrentData->SuccessTransactions.size()),
                static_cast<std::int32_t>(RemoteData->SuccessTransactions.size())};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
