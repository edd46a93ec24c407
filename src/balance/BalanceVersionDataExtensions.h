#pragma once

#include "userdata/BalanceVersionData.h"
#include "userdata/BalanceVersioningDataBase.h"

namespace tobrins::balance {

struct BalanceVersionDataExtensions {
    // The balance version of the mode being played: the main game's while it runs, else the live
    // events'. The result refers into the view's record; keep the view while using it.
    static userdata::BalanceVersioningDataBase::ReadOnly GetCurrentBalance(
        const userdata::BalanceVersionData::ReadOnly& view);
};

}  // namespace tobrins::balance
