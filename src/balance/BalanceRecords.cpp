/*
 * Registers four record types while the object is constructed and keeps the returned references
 * for the accessors; the base is built first, so Register can already be used.
 */
#include "balance/BalanceRecords.h"

namespace tobrins::balance {

BalanceRecords::BalanceRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container),
      wheel_(Register<balance::WheelData>()),
      miniGame_(Register<balance::MiniGameData>()),
      chestHistory_(Register<balance::ChestHistoryData>()),
      genericHistory_(Register<balance::GenericHistoryData>()) {}

}  // namespace tobrins::balance
