#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// An analytics session counter ("analyticsSessionData.json" in the global directory). It belongs
// to no container: AppMetricaSessionDataController loads and saves it.
class AnalyticsSessionData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    std::int32_t SessionNumber = 0;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const AnalyticsSessionData& left, const AnalyticsSessionData& right) {
        return left.SessionNumber == right.SessionNumber;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AnalyticsSessionData>& type) {
        type.Name("AnalyticsSessionData")
            .Field("SessionNumber", &AnalyticsSessionData::SessionNumber, "sessionNumber")
            .Property("Version", [](const AnalyticsSessionData& record) { return record.Version(); });
    }
};

class AnalyticsSessionData::ReadOnly : public UserDataReadOnly<AnalyticsSessionData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int32_t SessionNumber() const { return Data().SessionNumber; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AnalyticsSessionData)
