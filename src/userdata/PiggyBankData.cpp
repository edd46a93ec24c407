/*
 * Binds the piggy-bank record to its place on disk and to the description that reflection works
 * from. The path, file name and settings are overrides for code that handles the record through
 * its base, while Describe lists the members by pointer. The reflection data and the proxy are
 * instantiated at the end, because the header only declares them extern for the units that include
 * it.
 */
#include "userdata/PiggyBankData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path PiggyBankData::DirectoryPath() const {
    // A progress restore moves the entries of this directory aside, and this file is not among
    // those it keeps, so the bank goes with the old progress.
    return UserDataSaver::GlobalDirectoryPath();
}

std::string PiggyBankData::FileName() const {
    return std::string(common::Constants::Paths::Data::PiggyBankData);
}

const platform::json::JsonSettings& PiggyBankData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void PiggyBankData::Describe(platform::reflect::TypeBuilder<PiggyBankData>& type) {
    // Version is read through a getter on a const record, so it comes from Version(), here 0, and
    // no member stores it. A new member must join this chain to be described.
    type.Name("PiggyBankData")
        .Field("State", &PiggyBankData::State, "state")
        .Field("CurrentValue", &PiggyBankData::CurrentValue, "currentValue")
        .Field("SegmentId", &PiggyBankData::SegmentId, "segmentId")
        .Field("MinimumThreshold", &PiggyBankData::MinimumThreshold, "minimumThreshold")
        .Field("MaximumThreshold", &PiggyBankData::MaximumThreshold, "maximumThreshold")
        .Field("GemsCountForMiningEntityInMain", &PiggyBankData::GemsCountForMiningEntityInMain,
               "gemsCountForMiningEntityInMain")
        .Field("GemsCountForMiningEntityInEvent", &PiggyBankData::GemsCountForMiningEntityInEvent,
               "gemsCountForMiningEntityInEvent")
        .Field("PurchaseCountForAnalytics", &PiggyBankData::PurchaseCountForAnalytics,
               "purchaseCountForAnalytics")
        .Field("InitialGemCountForAnalytics", &PiggyBankData::InitialGemCountForAnalytics,
               "initialGemCountForAnalytics")
        .Field("IsFilledPiggyBankWindowShown", &PiggyBankData::IsFilledPiggyBankWindowShown,
               "isFilledPiggyBankWindowShown")
        .Property("Version", [](const PiggyBankData& record) { return record.Version(); });
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::PiggyBankData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::PiggyBankData>;
