#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ActiveLetterData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The player's mail ("lettersData.json" in the global directory). Letters only move forward: not
// delivered, active, retired; a letter that was active once is never delivered again.
class LettersData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // The delivered letters that are still active, by letter id.
    platform::json::OrderedMap<std::string, ActiveLetterData> ActiveLettersData;
    // Retired letters, in the order of retirement.
    std::vector<std::string> NotActiveLettersData;
    // Every letter id that has ever been active.
    std::set<std::string> ActiveLettersCache;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Sets the letter's entry (a new letter received now when none is given) and notes its id in
    // the cache.
    void AddToActive(const std::string& key, std::optional<ActiveLetterData> data = std::nullopt);

    friend bool operator==(const LettersData& left, const LettersData& right) {
        return left.ActiveLettersData == right.ActiveLettersData &&
               left.NotActiveLettersData == right.NotActiveLettersData &&
               left.ActiveLettersCache == right.ActiveLettersCache;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LettersData>& type) {
        type.Name("LettersData")
            .Field("ActiveLettersData", &LettersData::ActiveLettersData)
            .Field("NotActiveLettersData", &LettersData::NotActiveLettersData)
            .Field("ActiveLettersCache", &LettersData::ActiveLettersCache)
            .Property("Version", [](const LettersData& record) { return record.Version(); });
    }
};

class LettersData::ReadOnly : public UserDataReadOnly<LettersData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const platform::json::OrderedMap<std::string, ActiveLetterData>& ActiveLettersData() const {
        return Data().ActiveLettersData;
    }
    const std::vector<std::string>& NotActiveLettersData() const { return Data().NotActiveLettersData; }
    const std::set<std::string>& ActiveLettersCache() const { return Data().ActiveLettersCache; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::LettersData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::LettersData>;
