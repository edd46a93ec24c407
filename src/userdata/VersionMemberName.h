#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "userdata/MigrationMethod.h"
#include "userdata/SimpleType.h"

namespace tobrins::userdata {

class MigrationTypeInfo;

// Where stored data keeps its layout version, and the steps a type offers to lift it.
struct VersionMemberName {
    static constexpr std::string_view VersionPropertyName = "Version";
    // Read in this order; the second is how older writers named the member.
    static constexpr std::array<std::string_view, 2> SupportedVersionPropertyNames = {"Version", "<>Version"};

    // The type's steps: its own declared functions, then those of the type its
    // CustomMigratorAttribute names, keeping those named "Migrate_" and a number, ordered by that
    // number (functions with equal numbers keep their order). Throws MigrationException for a
    // number beyond the signed 32-bit range.
    static std::vector<MigrationMethod> GetMigrationMethods(const MigrationTypeInfo& type);

    // The highest version the type's steps reach; 0 for a type without steps.
    static std::int32_t GetCurrentVersion(const MigrationTypeInfo& type);

    // True when both texts name known types and a value of the first can be stored where the
    // second is expected.
    static bool CanAssign(const SimpleType& source, const SimpleType& target);
};

}  // namespace tobrins::userdata
