#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"

namespace tobrins::analytics {

// Which one-off wipes of the own analytics client's stored events were done on this install
// ("dumpOstrelAnalyticsData.json" of the global save directory).
class DumpOstrelAnalyticsData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override { return "dumpOstrelAnalyticsData.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    std::set<std::string> DumpVersions;

    static void Describe(platform::reflect::TypeBuilder<DumpOstrelAnalyticsData>& type);
};

}  // namespace tobrins::analytics

TOBRINS_REFLECT_EXTERN(tobrins::analytics::DumpOstrelAnalyticsData)
