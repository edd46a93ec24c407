/*
 * Keeps a set of command ids as a saved record and gives readers a view that returns the set by
 * const reference. RemoteActionsControlService looks ids up through that view, inserts new ones
 * through the writable record and then requests a save.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The remote one-time commands already carried out on this device ("remoteActionsControl.json" in
// the global directory), so that none runs twice.
class RemoteActionsControlData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // Being a set, it holds an id once however often it is inserted, and it iterates in id order,
    // not in the order the commands ran.
    std::set<std::string> CompletedCommandIDs;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Only the ids are compared, since Version is the same constant for every record.
    friend bool operator==(const RemoteActionsControlData& left, const RemoteActionsControlData& right) {
        return left.CompletedCommandIDs == right.CompletedCommandIDs;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoteActionsControlData>& type) {
        // Version is computed by the lambda because no member stores it.
        type.Name("RemoteActionsControlData")
            .Field("CompletedCommandIDs", &RemoteActionsControlData::CompletedCommandIDs,
                   "completedCommandIDs")
            .Property("Version", [](const RemoteActionsControlData& record) { return record.Version(); });
    }
};

class RemoteActionsControlData::ReadOnly : public UserDataReadOnly<RemoteActionsControlData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::set<std::string>& CompletedCommandIDs() const { return Data().CompletedCommandIDs; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RemoteActionsControlData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::RemoteActionsControlData>;
