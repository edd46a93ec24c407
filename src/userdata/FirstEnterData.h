#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// Whether the game scene has been started once ("firstEnter.json"). The same record kind lives in
// the global directory (the first start after install, with the registration date) and in every
// mode directory (the first start of that mode). Its directory is set by its container through
// SetAsGlobal or SetAsEvent, before and again after every load, since a load makes a new record.
class FirstEnterData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // Until a container places it, a record belongs to the global directory.
    FirstEnterData();

    std::filesystem::path DirectoryPath() const override { return directoryPath_; }
    void SetDirectoryPath(std::filesystem::path directory) { directoryPath_ = std::move(directory); }
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    void SetAsGlobal();
    // The current mode's directory (UserDataSaver::EventDirectoryPath, which refuses an event id
    // that is no valid directory name).
    void SetAsEvent();

    bool IsFirstEnter = true;
    // Unix seconds of the server clock of the first start; the global record only.
    std::int64_t RegistrationDate = 0;

    static void Describe(platform::reflect::TypeBuilder<FirstEnterData>& type);

private:
    std::filesystem::path directoryPath_;
};

class FirstEnterData::ReadOnly : public UserDataReadOnly<FirstEnterData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    bool IsFirstEnter() const { return Data().IsFirstEnter; }
    std::int64_t RegistrationDate() const { return Data().RegistrationDate; }

    // The one change a view makes: it places the wrapped record, without marking it for saving.
    void SetAsGlobal() const { Record().SetAsGlobal(); }
    void SetAsEvent() const { Record().SetAsEvent(); }

private:
    // Records are made by their proxy and never const themselves; the view only holds them as such.
    FirstEnterData& Record() const { return const_cast<FirstEnterData&>(Data()); }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::FirstEnterData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::FirstEnterData>;
