#pragma once

#include <map>

#include "platform/json/Json.h"
#include "platform/reflect/TypeId.h"
#include "userdata/IMigrateData.h"
#include "userdata/MigrationTypeInfo.h"
#include "userdata/VersionMemberName.h"

namespace tobrins::userdata {

// Reads a versioned record through its pending migration steps and writes it with its current
// version. While it converts a type, the type is marked, so that reading or writing the same type
// from inside goes the ordinary way instead of through the converter again.
//
// To install it on a member of a record, attach ForMember<V>(settings) with With(...); attached to
// the type itself it would be asked again for the value it is converting.
class MigrationConverter {
public:
    // The migrator must outlive the converter.
    explicit MigrationConverter(IMigrateData<platform::json::Value>& dataMigrator)
        : dataMigrator_(dataMigrator) {}

    IMigrateData<platform::json::Value>& DataMigrator() const { return dataMigrator_; }

    // True for a type with a layout version that is not being converted at the moment.
    bool CanConvert(const MigrationTypeInfo& type) const;

    // Migrates `json` and fills `existingValue` from the result (members the document lacks keep
    // their values, as with every read of this JSON layer).
    template <typename T>
    void ReadJson(const platform::json::Value& json, T& existingValue,
                  const platform::json::JsonSettings& serializer) {
        const MigrationTypeInfo& type = MigrationTypeInfo::Of<T>();
        const platform::json::Value migrated = dataMigrator_.TryMigrate(&json, &type, serializer).first;
        const Mark mark(*this, type);
        platform::json::PopulateObject(migrated, existingValue, serializer);
    }

    // Migrates `json` into a new object.
    template <typename T>
    T ReadJson(const platform::json::Value& json, const platform::json::JsonSettings& serializer) {
        T value{};
        ReadJson(json, value, serializer);
        return value;
    }

    // The value's document with "Version" set to the type's current version.
    template <typename T>
    platform::json::Value WriteJson(const T& value, const platform::json::JsonSettings& serializer) {
        const MigrationTypeInfo& type = MigrationTypeInfo::Of<T>();
        const Mark mark(*this, type);
        platform::json::Value document = platform::json::ToDom(value, serializer);
        if (document.IsObject()) {
            document[VersionMemberName::VersionPropertyName] = VersionMemberName::GetCurrentVersion(type);
        }
        return document;
    }

    // A JSON converter for a record member of type V that goes through this converter whenever it
    // can convert V. The converter must outlive the registry's use of it.
    template <typename V>
    platform::json::JsonConverter ForMember(platform::json::JsonSettings serializer) {
        return platform::json::MakeConverter<V>(
            [this, serializer](const V& value) {
                return CanConvert(MigrationTypeInfo::Of<V>()) ? WriteJson(value, serializer)
                                                              : platform::json::ToDom(value, serializer);
            },
            [this, serializer](const platform::json::Value& json, V& value) {
                if (CanConvert(MigrationTypeInfo::Of<V>())) {
                    ReadJson(json, value, serializer);
                } else {
                    platform::json::PopulateObject(json, value, serializer);
                }
            });
    }

private:
    // Marks a type as being converted for the life of the scope, however it ends.
    class Mark {
    public:
        Mark(MigrationConverter& converter, const MigrationTypeInfo& type);
        ~Mark();
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;

    private:
        MigrationConverter& converter_;
        platform::reflect::TypeId type_;
        bool previous_;
    };

    IMigrateData<platform::json::Value>& dataMigrator_;
    std::map<platform::reflect::TypeId, bool> converting_;
};

}  // namespace tobrins::userdata
