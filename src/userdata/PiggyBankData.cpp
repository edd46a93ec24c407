#include "userdata/PiggyBankData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path PiggyBankData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string PiggyBankData::FileName() const {
    return std::string(common::Constants::Paths::Data::PiggyBankData);
}

const platform::json::JsonSettings& PiggyBankData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

void PiggyBankData::Describe(platform::reflect::TypeBuilder<PiggyBankData>& type) {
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
