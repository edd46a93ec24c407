#pragma once

#include <utility>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "userdata/IMigrateData.h"

namespace tobrins::userdata {

// Migrates through another migrator and then checks that the result fits its type member for
// member: no member the type lacks, none it has missing ("Version" aside). The check runs after
// a step ran, or always when forced; a check does not start another one from inside itself.
class VerifyingJsonDataMigrator final : public IMigrateData<platform::json::Value> {
public:
    // The inner migrator must outlive this one.
    VerifyingJsonDataMigrator(IMigrateData<platform::json::Value>& innerMigrator, bool isForceVerifying)
        : innerMigrator_(innerMigrator), isForceVerifying_(isForceVerifying) {}

    bool IsVerifying() const { return isVerifying_; }
    void SetIsVerifying(bool value) { isVerifying_ = value; }

    // Throws MigrationException when the migrated data does not fit the type.
    std::pair<platform::json::Value, bool> TryMigrate(
        const platform::json::Value* data, const MigrationTypeInfo* type,
        const platform::json::JsonSettings& serializer) override;

private:
    static void Verify(const platform::json::Value& data, const MigrationTypeInfo& type,
                       const platform::json::JsonSettings& serializer);

    IMigrateData<platform::json::Value>& innerMigrator_;
    bool isForceVerifying_;
    bool isVerifying_ = false;
};

}  // namespace tobrins::userdata
