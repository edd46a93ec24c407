#pragma once

#include <utility>

#include "platform/json/JsonSettings.h"

namespace tobrins::userdata {

class MigrationTypeInfo;

// Lifts stored data of one form to the layout its type has now.
template <typename T>
class IMigrateData {
public:
    virtual ~IMigrateData() = default;

    // The data at the type's current version, and whether any step ran. Missing data or a missing
    // type is an argument error (std::invalid_argument naming it).
    virtual std::pair<T, bool> TryMigrate(const T* serializedData,
                                          const MigrationTypeInfo* unserializedDataType,
                                          const platform::json::JsonSettings& serializer) = 0;
};

}  // namespace tobrins::userdata
