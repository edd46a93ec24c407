/*
 * Ties the history record to its storage: where it is saved, with which JSON settings, and which
 * members reflection sees. The reflection code and the proxy are also compiled here.
 */
#include "balance/GenericHistoryData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::balance {

std::filesystem::path GenericHistoryData::DirectoryPath() const {
    // Asked for on each call instead of being stored, so the path follows the directory the saver
    // currently reports.
    return userdata::UserDataSaver::EventDirectoryPath();
}

std::string GenericHistoryData::FileName() const {
    return std::string(common::Constants::Paths::Data::GenericHistoryData);
}

const platform::json::JsonSettings& GenericHistoryData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

// The names are plain text, so renaming a C++ member does not change them, and a new member is
// described only once it gets its own entry here. Version goes in as a property read through a
// getter, because it is a function and not a stored field.
void GenericHistoryData::Describe(platform::reflect::TypeBuilder<GenericHistoryData>& type) {
    type.Name("GenericHistoryData")
        .Field("RandomRewardsFromRockHistory", &GenericHistoryData::RandomRewardsFromRockHistory,
               "randomRewardsFromRockHistory")
        .Field("SurpriseRewardHistory", &GenericHistoryData::SurpriseRewardHistory, "surpriseRewardHistory")
        .Field("SurpriseOpeningHistory", &GenericHistoryData::SurpriseOpeningHistory,
               "surpriseOpeningHistory")
        .Field("SurpriseLastOpeningCount", &GenericHistoryData::SurpriseLastOpeningCount,
               "surpriseLastOpeningCount")
        .Field("SurpriseLastRewards", &GenericHistoryData::SurpriseLastRewards, "surpriseLastRewards")
        .Field("SurpriseLastLevel", &GenericHistoryData::SurpriseLastLevel, "surpriseLastLevel")
        .Property("Version", [](const GenericHistoryData& record) { return record.Version(); });
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::GenericHistoryData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::balance::GenericHistoryData>;
