/*
 * Presents a few fields of the shared history record as the surprise's own view, taking them
 * through the proxy's read-only or writable access.
 */
#include "balance/SurpriseHistory.h"

namespace tobrins::balance {

meta::surprise::ISurpriseHistory::ReadOnlyFields SurpriseHistory::ReadOnly() const {
    const GenericHistoryData::ReadOnly& record = record_.ReadOnly();
    // The values are matched by position, so their order must follow the declaration of
    // ReadOnlyFields, as below for Fields.
    return {record.SurpriseRewardHistory(), record.SurpriseOpeningHistory(),
            record.SurpriseLastOpeningCount(), record.SurpriseLastRewards(), record.SurpriseLastLevel()};
}

meta::surprise::ISurpriseHistory::Fields SurpriseHistory::ReadWrite() {
    GenericHistoryData& record = record_.ReadWrite();
    return {record.SurpriseRewardHistory, record.SurpriseOpeningHistory, record.SurpriseLastOpeningCount,
            record.SurpriseLastRewards, record.SurpriseLastLevel};
}

void SurpriseHistory::ForceSave() {
    record_.ForceSave();
}

}  // namespace tobrins::balance
