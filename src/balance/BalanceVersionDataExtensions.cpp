/*
 * Picks one of a view's two balance versions by asking for the current mode on each call, so
 * nothing is remembered between calls.
 */
#include "balance/BalanceVersionDataExtensions.h"

#include "common/CurrentEvent.h"

namespace tobrins::balance {

userdata::BalanceVersioningDataBase::ReadOnly BalanceVersionDataExtensions::GetCurrentBalance(
    const userdata::BalanceVersionData::ReadOnly& view) {
    return common::CurrentEvent::IsMainMode() ? view.CurrentMainBalanceVersion
                                              : view.CurrentEventBalanceVersion;
}

}  // namespace tobrins::balance
