#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The sound switches ("audioVibroData.json" in the global directory). A new install starts with
// the music off.
class AudioVibroData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    bool IsMusicEnabled = false;
    bool IsSoundEnabled = true;
    bool IsVibrationEnabled = true;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const AudioVibroData& left, const AudioVibroData& right) {
        return left.IsMusicEnabled == right.IsMusicEnabled && left.IsSoundEnabled == right.IsSoundEnabled &&
               left.IsVibrationEnabled == right.IsVibrationEnabled;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AudioVibroData>& type) {
        type.Name("AudioVibroData")
            .Field("IsMusicEnabled", &AudioVibroData::IsMusicEnabled)
            .Field("IsSoundEnabled", &AudioVibroData::IsSoundEnabled)
            .Field("IsVibrationEnabled", &AudioVibroData::IsVibrationEnabled)
            .Property("Version", [](const AudioVibroData& record) { return record.Version(); });
    }
};

// The switches are references into the record rather than getters: the global container reads
// them as `ReadOnly().IsMusicEnabled`.
class AudioVibroData::ReadOnly : public UserDataReadOnly<AudioVibroData> {
public:
    explicit ReadOnly(std::shared_ptr<const AudioVibroData> data)
        : UserDataReadOnly(std::move(data)),
          IsMusicEnabled(Data().IsMusicEnabled),
          IsSoundEnabled(Data().IsSoundEnabled),
          IsVibrationEnabled(Data().IsVibrationEnabled) {}

    const bool& IsMusicEnabled;
    const bool& IsSoundEnabled;
    const bool& IsVibrationEnabled;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AudioVibroData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AudioVibroData>;
