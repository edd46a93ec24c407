#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeId.h"
#include "userdata/CustomMigratorAttribute.h"
#include "userdata/SimpleType.h"

namespace tobrins::userdata {

// One function a type offers the migration library: its name, its signature as text and a way to
// call it. Only functions whose name is "Migrate_" and a number are steps; the others are listed
// so that a misspelt step is visible to the step check instead of silently missing.
struct DeclaredMethod {
    std::string Name;
    SimpleType DeclaringType;
    std::vector<SimpleType> ParameterTypes;
    SimpleType ReturnType;
    // Calls the function with (data, serializer) and gives its result; an empty result stands for
    // null. Throws std::invalid_argument when the function's parameters cannot take these
    // arguments.
    std::function<std::any(std::any data, const platform::json::JsonSettings& serializer)> Invoke;
};

// What the migration library knows of one C++ type: its name as text, whether its records carry
// a layout version (it derives from IMigratable), the functions it declares for migrating, the
// second type of steps it names, its bases (for assignability) and how to read its JSON.
//
// A type describes itself, when it has anything to add, with
//     static void DescribeMigration(MigrationTypeBuilder<Record>& type);
// (or a free DescribeMigration beside it); every other type gets its C++ name, dotted. Built the
// first time it is asked for; a description must not name its own type.
class MigrationTypeInfo {
public:
    struct Declaration {
        SimpleType type;
        platform::reflect::TypeId id;
        bool isMigratable = false;
        std::vector<DeclaredMethod> methods;
        std::optional<CustomMigratorAttribute> customMigrator;
        std::vector<const MigrationTypeInfo*> bases;
        const MigrationTypeInfo* firstGenericArgument = nullptr;
        std::function<platform::json::Value(const platform::json::Value&,
                                            const platform::json::JsonSettings&)>
            readAndWriteBack;
    };

    explicit MigrationTypeInfo(Declaration declaration);
    MigrationTypeInfo(const MigrationTypeInfo&) = delete;
    MigrationTypeInfo& operator=(const MigrationTypeInfo&) = delete;

    template <typename T>
    static const MigrationTypeInfo& Of();

    // Among the types built so far; null when none is known by that text.
    static const MigrationTypeInfo* Find(std::string_view assemblyQualifiedName);
    // Takes a freshly built description for the life of the process; used by Of.
    static const MigrationTypeInfo& Keep(std::unique_ptr<MigrationTypeInfo> info);
    // The C++ name of a type with "::" as "." and without template arguments:
    // "tobrins.userdata.HistoryData".
    static std::string DefaultFullName(const std::type_info& type);

    const SimpleType& Type() const { return type_; }
    const std::string& FullName() const { return type_.FullName; }
    platform::reflect::TypeId Id() const { return id_; }
    bool IsMigratable() const { return isMigratable_; }
    const std::vector<DeclaredMethod>& DeclaredMethods() const { return methods_; }
    const std::optional<CustomMigratorAttribute>& CustomMigrator() const { return customMigrator_; }
    // The first template argument of a template type (the element of a list); null otherwise.
    const MigrationTypeInfo* FirstGenericArgument() const { return firstGenericArgument_; }

    // True for the type itself and for any of its declared bases, at any depth.
    bool IsAssignableTo(const MigrationTypeInfo& target) const;

    // Whether values of the type can be made from JSON (a described, default-constructible class).
    bool CanReadJson() const { return static_cast<bool>(readAndWriteBack_); }
    // A new value read from `data` and written back with the same settings; an empty object when
    // `data` is null. Throws MigrationException for a type that cannot be read from JSON.
    platform::json::Value ReadAndWriteBack(const platform::json::Value& data,
                                           const platform::json::JsonSettings& settings) const;

private:
    SimpleType type_;
    platform::reflect::TypeId id_;
    bool isMigratable_;
    std::vector<DeclaredMethod> methods_;
    std::optional<CustomMigratorAttribute> customMigrator_;
    std::vector<const MigrationTypeInfo*> bases_;
    const MigrationTypeInfo* firstGenericArgument_;
    std::function<platform::json::Value(const platform::json::Value&, const platform::json::JsonSettings&)>
        readAndWriteBack_;
};

}  // namespace tobrins::userdata

#include "userdata/MigrationTypeBuilder.h"
