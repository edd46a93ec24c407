/*
 * Ties the chest history record to storage and reflection: it answers where the record lies, what
 * its file is called and which serializer settings go with it, and lists the members that
 * reflection sees. The path comes from the saver's event directory, the same call that the cones
 * records use, while the name comes from the shared path constants.
 */
#include "userdata/ChestHistoryData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path ChestHistoryData::DirectoryPath() const {
    return UserDataSaver::EventDirectoryPath();
}

std::string ChestHistoryData::FileName() const {
    return std::string(common::Constants::Paths::Data::ChestHistoryData);
}

// Handed out by reference, so the settings object must outlive this call; one built locally here
// would dangle.
const platform::json::JsonSettings& ChestHistoryData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

void ChestHistoryData::Describe(platform::reflect::TypeBuilder<ChestHistoryData>& type) {
    // Each field carries its member name and a second, camel-case name. Version has no member
    // pointer, just a getter that asks the record each time, so no setter is supplied for it here.
    type.Name("ChestHistoryData")
        .Field("FreeChestCounters", &ChestHistoryData::FreeChestCounters, "freeChestCounters")
        .Field("RandomScrollsDropHistory", &ChestHistoryData::RandomScrollsDropHistory,
               "randomScrollsDropHistory")
        .Field("RandomCardsDropHistory", &ChestHistoryData::RandomCardsDropHistory, "randomCardsDropHistory")
        .Field("JettonsDropHistory", &ChestHistoryData::JettonsDropHistory, "jettonsDropHistory")
        .Field("GuaranteedRareRunesDropHistory", &ChestHistoryData::GuaranteedRareRunesDropHistory,
               "guaranteedRareRunesDropHistory")
        .Field("GuaranteedUncommonRunesDropHistory", &ChestHistoryData::GuaranteedUncommonRunesDropHistory,
               "guaranteedUncommonRunesDropHistory")
        .Field("RandomRareRunesDropHistory", &ChestHistoryData::RandomRareRunesDropHistory,
               "randomRareRunesDropHistory")
        .Field("RandomUncommonRunesDropHistory", &ChestHistoryData::RandomUncommonRunesDropHistory,
               "randomUncommonRunesDropHistory")
        .Field("RandomCommonRunesDropHistory", &ChestHistoryData::RandomCommonRunesDropHistory,
               "randomCommonRunesDropHistory")
        .Property("Version", [](const ChestHistoryData& record) { return record.Version(); });
}

}  // namespace tobrins::userdata
