#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The developer tools' switches ("cheats.json" in the global directory). The game itself never
// writes it; a file left by the tools is loaded as it is.
class CheatsData final : public SavedRecord {
public:
    class ReadOnly;

    // Unix seconds of the last visit by the game clock and by the device clock.
    std::int64_t LastVisitGameTimeUtc = 0;
    std::int64_t LastVisitLocalTimeUtc = 0;
    bool IsFastForwardCheatActive = false;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::CheatsData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const CheatsData& left, const CheatsData& right) {
        return left.LastVisitGameTimeUtc == right.LastVisitGameTimeUtc &&
               left.LastVisitLocalTimeUtc == right.LastVisitLocalTimeUtc &&
               left.IsFastForwardCheatActive == right.IsFastForwardCheatActive;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CheatsData>& type) {
        type.Name("CheatsData")
            .Field("LastVisitGameTimeUtc", &CheatsData::LastVisitGameTimeUtc)
            .Field("LastVisitLocalTimeUtc", &CheatsData::LastVisitLocalTimeUtc)
            .Field("IsFastForwardCheatActive", &CheatsData::IsFastForwardCheatActive);
    }
};

class CheatsData::ReadOnly : public UserDataReadOnly<CheatsData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int64_t LastVisitGameTimeUtc() const { return Data().LastVisitGameTimeUtc; }
    std::int64_t LastVisitLocalTimeUtc() const { return Data().LastVisitLocalTimeUtc; }
    bool IsFastForwardCheatActive() const { return Data().IsFastForwardCheatActive; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CheatsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CheatsData>;
