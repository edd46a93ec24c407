/*
 * Binds a saved record to the global save directory, the default serializer settings and a
 * reflected description of its members.
 */
#include "analytics/DumpOstrelAnalyticsData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {

std::filesystem::path DumpOstrelAnalyticsData::DirectoryPath() const {
    return userdata::UserDataSaver::GlobalDirectoryPath();
}

const platform::json::JsonSettings& DumpOstrelAnalyticsData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void DumpOstrelAnalyticsData::Describe(platform::reflect::TypeBuilder<DumpOstrelAnalyticsData>& type) {
    // DumpVersions is bound by member pointer, while Version goes through a getter: it is a
    // virtual method that returns the constant 0 and has no field behind it.
    type.Name("DumpOstrelAnalyticsData")
        .Field("DumpVersions", &DumpOstrelAnalyticsData::DumpVersions, "dumpVersions")
        .Property("Version", [](const DumpOstrelAnalyticsData& record) { return record.Version(); });
}

}  // namespace tobrins::analytics

// The member descriptions of the type above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::analytics::DumpOstrelAnalyticsData)
