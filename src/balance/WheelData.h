/*
 * Keeps the wheel's refill times and spin counts as a saved record. The overrides tell the saving
 * code where the file lies and how it is serialized, and Describe registers the fields for
 * reflection.
 */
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

namespace tobrins::balance {

// The fortune wheel's spins of one mode ("wheel.json" in the mode directory).
class WheelData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    // Device-clock Unix seconds of the last free refill.
    std::int64_t LastFreeRefillLocal = 0;
    std::int64_t LastAdsRefillUtc = 0;
    // A new record starts with one free spin and no ad spins.
    std::int32_t FreeCount = 1;
    std::int32_t AdsCount = 0;

    // The directory is asked for at each call and not stored in the record.
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::WheelData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // Being a template, the body is instantiated when it is first used and not where the class is
    // defined.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WheelData>& type) {
        // The registered names are texts separate from the members, so renaming a member leaves
        // its registered name unchanged. Version has no field behind it and is registered as a
        // property computed from the method.
        type.Name("WheelData")
            .Field("LastFreeRefillLocal", &WheelData::LastFreeRefillLocal)
            .Field("LastAdsRefillUtc", &WheelData::LastAdsRefillUtc)
            .Field("FreeCount", &WheelData::FreeCount)
            .Field("AdsCount", &WheelData::AdsCount)
            .Property("Version", [](const WheelData& record) { return record.Version(); });
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::WheelData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::WheelData>;
