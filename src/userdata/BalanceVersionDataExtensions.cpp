/*
 * Picks the main or event balance view by the mode current at the call; an earlier result does not
 * follow a mode switch.
 */
#include "userdata/BalanceVersionDataExtensions.h"

#include "common/CurrentEvent.h"

namespace tobrins::userdata {

BalanceVersioningDataBase::ReadOnly BalanceVersionDataExtensions::GetCurrentBalance(
    const BalanceVersionData::ReadOnly& view) {
    return common::CurrentEvent::IsMainMode() ? view.CurrentMainBalanceVersion
                                              : view.CurrentEventBalanceVersion;
}

}  // namespace tobrins::userdata
