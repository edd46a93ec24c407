#pragma once

#include <cstdint>
#include <vector>

#include "config/SurpriseRewardData.h"
#include "userdata/HistoryData.h"

namespace tobrins::meta::surprise {

// The surprise's fields of the mode's history record: what earlier surprises gave and the surprise
// that runs now. The record itself belongs to the balance, which answers this over its proxy.
class ISurpriseHistory {
public:
    static constexpr int RewardHistoryMaxLength = 50;
    static constexpr int OpeningHistoryMaxLength = 30;

    struct Fields {
        // Reward indexes of every box opened, oldest first.
        userdata::HistoryData<std::int32_t>& RewardHistory;
        // Boxes opened in each finished surprise, oldest first.
        userdata::HistoryData<std::int32_t>& OpeningHistory;
        // The running surprise: boxes opened so far, what they gave and its level number (0: none).
        std::int32_t& LastOpeningCount;
        std::vector<config::SurpriseRewardData>& LastRewards;
        std::int32_t& LastLevel;
    };
    struct ReadOnlyFields {
        const userdata::HistoryData<std::int32_t>& RewardHistory;
        const userdata::HistoryData<std::int32_t>& OpeningHistory;
        std::int32_t LastOpeningCount;
        const std::vector<config::SurpriseRewardData>& LastRewards;
        std::int32_t LastLevel;
    };

    virtual ~ISurpriseHistory() = default;

    virtual ReadOnlyFields ReadOnly() const = 0;
    // Marks the record for the next save. The references hold until the record is loaded again.
    virtual Fields ReadWrite() = 0;
    // Writes the record now.
    virtual void ForceSave() = 0;
};

}  // namespace tobrins::meta::surprise
