#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/GiftConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/GiftData.h"
#include "userdata/GiftOfferData.h"
#include "userdata/GiftsData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The gifts that promotions activated in this mode ("giftData.json" in the mode's directory); the
// gift controller moves them through their states.
class GiftUserData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    GiftsData Data;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const GiftUserData& left, const GiftUserData& right) {
        return left.Data == right.Data;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GiftUserData>& type) {
        type.Name("GiftUserData")
            .Field("Data", &GiftUserData::Data, "data")
            .Property("Version", [](const GiftUserData& record) { return record.Version(); });
    }
};

class GiftUserData::ReadOnly : public UserDataReadOnly<GiftUserData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    // A gift that is running or waiting to be taken, with its config.
    struct Entry {
        const std::string& Id;
        const GiftData& Gift;
        const config::GiftConfig& Config;
    };

    const userdata::GiftsData& GiftsData() const { return Data().Data; }

    // None when there is no such gift.
    GiftState GetState(const std::string& giftId) const;

    // The gifts that are Activated or ReadyForIssue and whose config is among the given ones, in
    // the order of the gifts; each with its key and config.
    std::vector<Entry> EnumerateGifts(const config::GiftConfigs& configs) const;

    // The same gifts as HUD offers, by key.
    platform::json::OrderedMap<std::string, GiftOfferData> GetGiftsDataAsHudEntities(
        const config::GiftConfigs& configs) const;

    // The end of the gift of that config; 0 when there is no such gift.
    std::int64_t GetEndTimestampOrDefault(const config::GiftConfig& config) const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::GiftUserData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GiftUserData>;
