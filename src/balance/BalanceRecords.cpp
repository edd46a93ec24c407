#include "balance/BalanceRecords.h"

// The proxies of the records are compiled with their records, once each.
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::WheelData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::MiniGameData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::ChestHistoryData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::GenericHistoryData>;

namespace tobrins::balance {

BalanceRecords::BalanceRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container),
      wheel_(Register<balance::WheelData>()),
      miniGame_(Register<balance::MiniGameData>()),
      chestHistory_(Register<balance::ChestHistoryData>()),
      genericHistory_(Register<balance::GenericHistoryData>()) {}

}  // namespace tobrins::balance
