/*
 * Holds named counters together with the time they were last written, and tells the saving code
 * where the record is stored. The record does not compare days or reset anything itself; code that
 * uses the counters has to do that by LastRefreshUtc.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The global record of per-day counters ("currentDay.json").
class CurrentDayData final : public SavedRecord, public IMigratable {
public:
    // Unix seconds of the game clock at the last counter write.
    std::int64_t LastRefreshUtc = 0;
    // A counter that has no entry yet reads as 0 through operator[], which also adds the entry;
    // find leaves the map unchanged.
    std::map<std::string, int> Counters;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::CurrentDayData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    // The version is a constant and not a field, so loading a file cannot change it; Describe
    // exposes it through a getter.
    std::int32_t Version() const override { return 0; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CurrentDayData>& type) {
        type.Name("CurrentDayData")
            .Field("LastRefreshUtc", &CurrentDayData::LastRefreshUtc)
            .Field("Counters", &CurrentDayData::Counters)
            .Property("Version", [](const CurrentDayData& record) { return record.Version(); });
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CurrentDayData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CurrentDayData>;
