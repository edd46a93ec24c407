#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/BalanceVersioningDataBase.h"
#include "userdata/BalanceVersioningDataEvent.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The balance versions of the main game and of the live events ("blanceVersionData.json" in the
// global directory; the file name is spelled so).
class BalanceVersionData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    BalanceVersioningDataEvent CurrentEventBalanceVersion;
    BalanceVersioningDataBase CurrentMainBalanceVersion;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const BalanceVersionData& left, const BalanceVersionData& right) {
        return left.CurrentEventBalanceVersion == right.CurrentEventBalanceVersion &&
               left.CurrentMainBalanceVersion == right.CurrentMainBalanceVersion;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BalanceVersionData>& type) {
        type.Name("BalanceVersionData")
            .Field("CurrentEventBalanceVersion", &BalanceVersionData::CurrentEventBalanceVersion)
            .Field("CurrentMainBalanceVersion", &BalanceVersionData::CurrentMainBalanceVersion)
            .Property("Version", [](const BalanceVersionData& record) { return record.Version(); });
    }
};

// The two modes' views are members, not getters: the global container reads the versions as
// `ReadOnly().CurrentMainBalanceVersion.CurrentVersion`.
class BalanceVersionData::ReadOnly : public UserDataReadOnly<BalanceVersionData> {
public:
    explicit ReadOnly(std::shared_ptr<const BalanceVersionData> data)
        : UserDataReadOnly(std::move(data)),
          CurrentEventBalanceVersion(Data().CurrentEventBalanceVersion),
          CurrentMainBalanceVersion(Data().CurrentMainBalanceVersion) {}

    const BalanceVersioningDataBase::ReadOnly CurrentEventBalanceVersion;
    const BalanceVersioningDataBase::ReadOnly CurrentMainBalanceVersion;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::BalanceVersionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::BalanceVersionData>;
