#pragma once

#include "balance/ChestHistoryData.h"
#include "balance/GenericHistoryData.h"
#include "balance/MiniGameData.h"
#include "balance/WheelData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RecordPart.h"

namespace tobrins::balance {

// The records of one game mode that only the balance's info services read: the wheel's spins, the
// mini games, the chests opened and the generic reward history.
class BalanceRecords : public userdata::RecordPart {
public:
    explicit BalanceRecords(userdata::UserDataContainerBase& container);

    userdata::IUserDataProxy<balance::WheelData>& Wheel() { return wheel_; }
    userdata::IUserDataProxy<balance::MiniGameData>& MiniGame() { return miniGame_; }
    userdata::IUserDataProxy<balance::ChestHistoryData>& ChestHistory() { return chestHistory_; }
    userdata::IUserDataProxy<balance::GenericHistoryData>& GenericHistoryData() { return genericHistory_; }

private:
    userdata::UserDataProxy<balance::WheelData>& wheel_;
    userdata::UserDataProxy<balance::MiniGameData>& miniGame_;
    userdata::UserDataProxy<balance::ChestHistoryData>& chestHistory_;
    userdata::UserDataProxy<balance::GenericHistoryData>& genericHistory_;
};

}  // namespace tobrins::balance
