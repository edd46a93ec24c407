#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/NotificationsGroup.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The local-notification times planned per game mode ("notifications.json" in the global
// directory), so that notifications of every mode can be scheduled from whichever mode runs.
class NotificationsData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // By mode id: "Main" for the main game, the event id for a live event.
    platform::json::OrderedMap<std::string, NotificationsGroup> NotificationsGroups;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const NotificationsData& left, const NotificationsData& right) {
        return left.NotificationsGroups == right.NotificationsGroups;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NotificationsData>& type) {
        type.Name("NotificationsData")
            .Field("NotificationsGroups", &NotificationsData::NotificationsGroups, "notificationsGroups")
            .Property("Version", [](const NotificationsData& record) { return record.Version(); });
    }
};

class NotificationsData::ReadOnly : public UserDataReadOnly<NotificationsData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    // A new map at every call, in the record's order.
    platform::json::OrderedMap<std::string, NotificationsGroup::ReadOnly> NotificationsGroups() const {
        platform::json::OrderedMap<std::string, NotificationsGroup::ReadOnly> groups;
        for (const auto& [modeId, group] : Data().NotificationsGroups) {
            groups.insert_or_assign(modeId, NotificationsGroup::ReadOnly(group));
        }
        return groups;
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::NotificationsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::NotificationsData>;
