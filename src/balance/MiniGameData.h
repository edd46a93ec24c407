#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/MiniGameType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::balance {

// The mode's mini-game ("miniGame.json" in the mode's directory): the jetton refills and the
// running game's own saved state.
class MiniGameData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    class ReadOnly;

    // Unix seconds of the server clock: when the free jetton was last used or refilled. The next
    // free refill is at the configured local start of day after it.
    std::int64_t LastFreeRefillLocal = 0;
    // Unix seconds: the refill point of the ad jettons.
    std::int64_t LastAdsRefillUtc = 0;
    std::int32_t FreeCount = 1;
    std::int32_t AdsCount = 0;
    // The kind of game whose state JsonData holds.
    common::MiniGameType MiniGameType = common::MiniGameType::Storage;
    // The running game's state as the game writes it; null or empty when none was saved, and a new
    // game starts.
    std::optional<std::string> JsonData;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const MiniGameData& left, const MiniGameData& right) {
        return left.LastFreeRefillLocal == right.LastFreeRefillLocal &&
               left.LastAdsRefillUtc == right.LastAdsRefillUtc && left.FreeCount == right.FreeCount &&
               left.AdsCount == right.AdsCount && left.MiniGameType == right.MiniGameType &&
               left.JsonData == right.JsonData;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameData>& type) {
        type.Name("MiniGameData")
            .Field("LastFreeRefillLocal", &MiniGameData::LastFreeRefillLocal)
            .Field("LastAdsRefillUtc", &MiniGameData::LastAdsRefillUtc)
            .Field("FreeCount", &MiniGameData::FreeCount)
            .Field("AdsCount", &MiniGameData::AdsCount)
            .Field("MiniGameType", &MiniGameData::MiniGameType)
            .Field("JsonData", &MiniGameData::JsonData)
            .Property("Version", [](const MiniGameData& record) { return record.Version(); });
    }
};

class MiniGameData::ReadOnly : public userdata::UserDataReadOnly<MiniGameData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int64_t LastFreeRefillLocal() const { return Data().LastFreeRefillLocal; }
    std::int64_t LastAdsRefillUtc() const { return Data().LastAdsRefillUtc; }
    std::int32_t FreeCount() const { return Data().FreeCount; }
    std::int32_t AdsCount() const { return Data().AdsCount; }
    common::MiniGameType MiniGameType() const { return Data().MiniGameType; }
    const std::optional<std::string>& JsonData() const { return Data().JsonData; }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::MiniGameData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::balance::MiniGameData>;
