#pragma once

#include <utility>

#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"

namespace tobrins::adventure {

// The player can edit "adventureLevel.json", and every object and collection in it says in "$type"
// what it is. Only the names this build writes for the map's own types may stand there: any other
// name refuses the whole document (a logged JsonError), so that its reader keeps the file aside
// rather than read a map it cannot trust.
class AdventureTypeTags {
public:
    // Throws platform::json::JsonError, after an error line, at the first "$type" in `json` (at any
    // depth) that is not text naming one of the adventure map's types.
    static void Check(const platform::json::Value& json);

    // The form of one member of the map that checks the type names inside it before reading it; it
    // is written as it would be without the converter.
    template <typename V>
    static platform::json::JsonConverter CheckedMember() {
        return platform::json::MakeConverter<V>(
            [](const V& value) {
                return platform::json::ToDom(value, common::GlobalSerializerSettings::WithType());
            },
            [](const platform::json::Value& json, V& value) {
                Check(json);
                V read{};
                platform::json::PopulateObject(json, read, common::GlobalSerializerSettings::WithType());
                value = std::move(read);
            });
    }
};

}  // namespace tobrins::adventure
