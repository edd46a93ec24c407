#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The player's no-ads periods ("noAds.json" in the global directory). The record is its own
// read-only view (seen const): both containers read its stored end times directly.
class NoAdsData final : public SavedRecord, public IMigratable {
public:
    // End of the permanent period. A purchase stores PermanentEndTime(); an end at or beyond it
    // means for good, even once the clock has passed it, and is kept as it was stored.
    std::int64_t AdsDisabledEndTimeLocal = 0;
    // End of a temporary period, Unix seconds of the game clock.
    std::int64_t TemporaryAdsDisableEndTime = 0;
    std::int64_t TemporaryLastBuyTimestamp = 0;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::NoAdsData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // 1 January 2040, 00:00 on the device's clock, in Unix seconds.
    static std::int64_t PermanentEndTime();

    // Against the game clock; an end time equal to now has passed.
    bool AreAdsDisabled() const;
    // A temporary period runs and no permanent one does.
    bool AreAdsDisabledTemporaryOnly() const;
    // Before the stored permanent end, or for good when that end is PermanentEndTime() or later.
    bool AreAdsDisabledPermanent() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NoAdsData>& type) {
        type.Name("NoAdsData")
            .Field("AdsDisabledEndTimeLocal", &NoAdsData::AdsDisabledEndTimeLocal)
            .Field("TemporaryAdsDisableEndTime", &NoAdsData::TemporaryAdsDisableEndTime)
            .Field("TemporaryLastBuyTimestamp", &NoAdsData::TemporaryLastBuyTimestamp)
            .Property("Version", [](const NoAdsData& record) { return record.Version(); });
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::NoAdsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::NoAdsData>;
