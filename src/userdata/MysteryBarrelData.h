#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/UniversalRewardType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The mode's mystery barrels ("mysteryBarrel.json" in the mode's directory): when the last one was
// opened, and what the last ones gave, which the choice of the next barrel's type and reward
// weighs.
class MysteryBarrelData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;
    using AdBarrelEntry = std::pair<config::UniversalRewardType, std::int64_t>;

    static constexpr std::size_t MaxHistoryLength = 40;

    // Unix seconds of the server clock; 0 until the spawner first sets it.
    std::int64_t LastMysteryBarrelOpenUtc = 0;
    // Reward type and opening time of each ad barrel opened, oldest first.
    std::vector<AdBarrelEntry> OpenedAdMysteryBarrelHistory;
    // Reward type of each regular barrel opened, oldest first.
    std::vector<config::UniversalRewardType> OpenedNonAdMysteryBarrelHistory;
    // Opening time of each regular barrel, oldest first.
    std::vector<std::int64_t> OpenedRegularMysteryBarrelHistory;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Each appends, then keeps the newest MaxHistoryLength entries.
    void AddToAdMysteryBarrelHistory(std::int64_t time, config::UniversalRewardType type);
    void AddToNonAdMysteryBarrelHistory(config::UniversalRewardType type);
    void AddToRegularMysteryBarrelHistory(std::int64_t time);

    friend bool operator==(const MysteryBarrelData& left, const MysteryBarrelData& right) {
        return left.LastMysteryBarrelOpenUtc == right.LastMysteryBarrelOpenUtc &&
               left.OpenedAdMysteryBarrelHistory == right.OpenedAdMysteryBarrelHistory &&
               left.OpenedNonAdMysteryBarrelHistory == right.OpenedNonAdMysteryBarrelHistory &&
               left.OpenedRegularMysteryBarrelHistory == right.OpenedRegularMysteryBarrelHistory;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelData>& type) {
        type.Name("MysteryBarrelData")
            .Field("LastMysteryBarrelOpenUtc", &MysteryBarrelData::LastMysteryBarrelOpenUtc)
            .Field("OpenedAdMysteryBarrelHistory", &MysteryBarrelData::OpenedAdMysteryBarrelHistory)
            .Field("OpenedNonAdMysteryBarrelHistory", &MysteryBarrelData::OpenedNonAdMysteryBarrelHistory)
            .Field("OpenedRegularMysteryBarrelHistory", &MysteryBarrelData::OpenedRegularMysteryBarrelHistory)
            .Property("Version", [](const MysteryBarrelData& record) { return record.Version(); });
    }
};

class MysteryBarrelData::ReadOnly : public UserDataReadOnly<MysteryBarrelData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int64_t LastMysteryBarrelOpenUtc() const { return Data().LastMysteryBarrelOpenUtc; }
    const std::vector<AdBarrelEntry>& OpenedAdMysteryBarrelHistory() const {
        return Data().OpenedAdMysteryBarrelHistory;
    }
    const std::vector<config::UniversalRewardType>& OpenedNonAdMysteryBarrelHistory() const {
        return Data().OpenedNonAdMysteryBarrelHistory;
    }
    const std::vector<std::int64_t>& OpenedRegularMysteryBarrelHistory() const {
        return Data().OpenedRegularMysteryBarrelHistory;
    }

    // The barrels opened strictly later than passedHours hours before now (server clock).
    int GetOpenedAdMysteryBarrelCountFor(double passedHours) const;
    int GetOpenedRegularMysteryBarrelCountFor(double passedHours) const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::MysteryBarrelData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MysteryBarrelData>;
