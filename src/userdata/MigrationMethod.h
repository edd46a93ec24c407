#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/SimpleType.h"

namespace tobrins::userdata {

struct DeclaredMethod;

struct MethodParameter {
    SimpleType Type;

    friend bool operator==(const MethodParameter&, const MethodParameter&) = default;
};

// One step that lifts stored data to the version ToVersion: a function named "Migrate_" followed
// by that number, declared by a record type or by the type its CustomMigratorAttribute names.
struct MigrationMethod {
    static constexpr std::string_view NamePrefix = "Migrate_";

    SimpleType DeclaringType;
    std::vector<MethodParameter> Parameters;
    SimpleType ReturnType;
    std::int32_t ToVersion = 0;
    // The function found for this step. It is kept rather than looked up again by Name, so that a
    // step spelt "Migrate_01" runs the function that bears that name.
    const DeclaredMethod* Function = nullptr;

    // "Migrate_" and ToVersion in decimal.
    std::string Name() const;
    // The declaring type's short name, ".", Name: "AuthorizationData.Migrate_1".
    std::string FullName() const;

    // The version a step name stands for, when the name is "Migrate_" followed by one or more
    // decimal digits and nothing else; nullopt for any other name. Throws MigrationException for
    // a number beyond the signed 32-bit range.
    static std::optional<std::int32_t> ParseToVersion(std::string_view name);

    friend bool operator==(const MigrationMethod&, const MigrationMethod&) = default;
};

}  // namespace tobrins::userdata
