#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "config/AbTestGroup.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IAnalyticsUserProfileSource.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The player's AB-test groups ("abTests.json" in the global directory). The groups are decided by
// the AB-test service; this record keeps them, and the player's AB-test id that the group
// distribution works on.
class AbTestData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;
    using GroupMap = platform::json::OrderedMap<std::string, config::AbTestGroup>;

    // Derives the AB-test id from this device's id; a saved id replaces it when the file is read.
    AbTestData();

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Decimal digits only; never empty.
    std::string AbTestId;
    // Test id to the player's group, for every test the player knows.
    GroupMap Tests;
    // Test id to whether the group was calculated for this player (false: the default group).
    platform::json::OrderedMap<std::string, bool> CalculatedTests;
    // The last group of every test that left the configuration.
    GroupMap RemovedTests;
    // The group "A" means that the cones line has not been migrated yet.
    config::AbTestGroup ConesTestGroup = config::AbTestGroup::C;

    // The device id in upper case, without its leading zeros, each character that is no decimal
    // digit replaced by its character code in decimal: "00ab12" gives "656612". Empty for an id
    // of zeros only.
    static std::string AbTestIdFromDeviceId(std::string_view deviceId);

    static void Describe(platform::reflect::TypeBuilder<AbTestData>& type);

private:
    // An empty id in a file (a device id of zeros gave one in older versions) is not taken over.
    void SetAbTestIdFromFile(std::string abTestId);
};

class AbTestData::ReadOnly : public UserDataReadOnly<AbTestData>,
                             public userdata::IAnalyticsUserProfileSource {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& AbTestId() const { return Data().AbTestId; }
    const GroupMap& Tests() const { return Data().Tests; }
    const platform::json::OrderedMap<std::string, bool>& CalculatedTests() const {
        return Data().CalculatedTests;
    }
    const GroupMap& RemovedTests() const { return Data().RemovedTests; }
    config::AbTestGroup ConesTestGroup() const { return Data().ConesTestGroup; }

    // A new map of test id to group name ("A" to "H"), in the order of Tests.
    platform::json::OrderedMap<std::string, std::string> GetAbTestData() const override;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AbTestData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AbTestData>;
