/*
 * Tells the saving code where the chest history lives, how it is serialized and which members it
 * has. It is also the one unit that instantiates the reflection data and the proxy, which the
 * header declares extern; without those two lines at the end, users of the header would fail to
 * link.
 */
#include "balance/ChestHistoryData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::balance {

// The directory is asked for on each call rather than remembered, so the answer follows whatever
// the saver reports at that moment.
std::filesystem::path ChestHistoryData::DirectoryPath() const {
    return userdata::UserDataSaver::EventDirectoryPath();
}

std::string ChestHistoryData::FileName() const {
    return std::string(common::Constants::Paths::Data::ChestHistoryData);
}

// Returns a reference to settings that are shared, not owned by the record.
const platform::json::JsonSettings& ChestHistoryData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

// Each field entry ties a member pointer to its name and to a second spelling that starts in lower
// case. A member added to the class is not described until it gets an entry here. Version has no
// data member behind it, so it is given as a property computed by a getter.
void ChestHistoryData::Describe(platform::reflect::TypeBuilder<ChestHistoryData>& type) {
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

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::ChestHistoryData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::balance::ChestHistoryData>;
