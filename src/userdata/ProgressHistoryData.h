#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// Two time lines of the player's progress that go to the game server with the profile: when each
// main-game level was first completed, and how many mystery pages the player held at each change.
// Both only grow. Times are Unix milliseconds of the server clock.
class ProgressHistoryData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    using History = platform::json::OrderedMap<std::int64_t, std::int64_t>;

    // Level number (index + 1) to the time of its first completion.
    History MainLevelProgressHistory;
    // Time of a change to the number of mystery pages held after it.
    History MysteryPagesAmountHistory;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::ProgressHistoryData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ProgressHistoryData>& type) {
        type.Name("ProgressHistoryData")
            .Field("MainLevelProgressHistory", &ProgressHistoryData::MainLevelProgressHistory)
            .Field("MysteryPagesAmountHistory", &ProgressHistoryData::MysteryPagesAmountHistory)
            .Property("Version", [](const ProgressHistoryData& record) { return record.Version(); });
    }
};

class ProgressHistoryData::ReadOnly : public UserDataReadOnly<ProgressHistoryData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const History& MainLevelProgressHistory() const { return Data().MainLevelProgressHistory; }
    const History& MysteryPagesAmountHistory() const { return Data().MysteryPagesAmountHistory; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ProgressHistoryData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ProgressHistoryData>;
