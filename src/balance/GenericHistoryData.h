#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/RandomLevelRewardType.h"
#include "config/SurpriseRewardData.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/HistoryData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::balance {

// What filled rock and the portal surprise gave in this mode ("genericHistory.json" in the mode's
// directory), and the surprise in progress, so that a surprise interrupted by closing the game can
// be finished after the next level load.
class GenericHistoryData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    class ReadOnly;

    static constexpr int RandomRewardsFromRockHistoryMaxLength = 100;
    static constexpr int SurpriseRewardHistoryMaxLength = 50;
    static constexpr int SurpriseOpeningHistoryMaxLength = 30;

    userdata::HistoryData<config::RandomLevelRewardType> RandomRewardsFromRockHistory;
    // Indexes of the surprise rewards given.
    userdata::HistoryData<std::int32_t> SurpriseRewardHistory;
    // Opening counts of the finished surprises.
    userdata::HistoryData<std::int32_t> SurpriseOpeningHistory;
    // The surprise in progress: its opening count, the rewards given so far and its level (0: none).
    std::int32_t SurpriseLastOpeningCount = 0;
    std::vector<config::SurpriseRewardData> SurpriseLastRewards;
    std::int32_t SurpriseLastLevel = 0;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    static void Describe(platform::reflect::TypeBuilder<GenericHistoryData>& type);
};

class GenericHistoryData::ReadOnly : public userdata::UserDataReadOnly<GenericHistoryData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int32_t SurpriseLastLevel() const { return Data().SurpriseLastLevel; }
    std::int32_t SurpriseLastOpeningCount() const { return Data().SurpriseLastOpeningCount; }
    const std::vector<config::SurpriseRewardData>& SurpriseLastRewards() const {
        return Data().SurpriseLastRewards;
    }
    const userdata::HistoryData<std::int32_t>& SurpriseRewardHistory() const {
        return Data().SurpriseRewardHistory;
    }
    const userdata::HistoryData<std::int32_t>& SurpriseOpeningHistory() const {
        return Data().SurpriseOpeningHistory;
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::GenericHistoryData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::GenericHistoryData>;
