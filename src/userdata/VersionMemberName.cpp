/*
 * Finds a type's migration steps by function name and puts them in version order, which also gives
 * the type's current version. CanAssign answers separately whether one named type fits where
 * another is expected.
 */
#include "userdata/VersionMemberName.h"

#include <algorithm>

#include "userdata/MigrationTypeInfo.h"

namespace tobrins::userdata {

std::vector<MigrationMethod> VersionMemberName::GetMigrationMethods(const MigrationTypeInfo& type) {
    std::vector<const DeclaredMethod*> declared;
    for (const DeclaredMethod& method : type.DeclaredMethods()) {
        declared.push_back(&method);
    }
    if (type.CustomMigrator()) {
        for (const DeclaredMethod& method : type.CustomMigrator()->MigratorType->DeclaredMethods()) {
            declared.push_back(&method);
        }
    }

    std::vector<MigrationMethod> steps;
    for (const DeclaredMethod* method : declared) {
        const std::optional<std::int32_t> toVersion = MigrationMethod::ParseToVersion(method->Name);
        // Functions that are not steps are passed over, so helpers may stand beside the steps.
        if (!toVersion) {
            continue;
        }
        MigrationMethod step;
        step.DeclaringType = method->DeclaringType;
        for (const SimpleType& parameter : method->ParameterTypes) {
            step.Parameters.push_back(MethodParameter{parameter});
        }
        step.ReturnType = method->ReturnType;
        step.ToVersion = *toVersion;
        // The step refers to the declared method rather than owning it, so it can be run only
        // while that method exists.
        step.Function = method;
        steps.push_back(std::move(step));
    }
    // Compares numbers, not names, so Migrate_10 comes after Migrate_2. Stability keeps the type's
    // own function ahead of a custom migrator's with the same number.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MigrationMethod& left, const MigrationMethod& right) {
                         return left.ToVersion < right.ToVersion;
                     });
    return steps;
}

std::int32_t VersionMemberName::GetCurrentVersion(const MigrationTypeInfo& type) {
    const std::vector<MigrationMethod> steps = GetMigrationMethods(type);
    // The steps are sorted, so the last one has the highest number: steps 1, 2 and 3 give version
    // 3.
    return steps.empty() ? 0 : steps.back().ToVersion;
}

bool VersionMemberName::CanAssign(const SimpleType& source, const SimpleType& target) {
    const MigrationTypeInfo* sourceType = MigrationTypeInfo::Find(source.AssemblyQualifiedName());
    const MigrationTypeInfo* targetType = MigrationTypeInfo::Find(target.AssemblyQualifiedName());
    return sourceType != nullptr && targetType != nullptr && sourceType->IsAssignableTo(*targetType);
}

}  // namespace tobrins::userdata
