/*
 * Walks a parsed JSON document and refuses it at the first "$type" that is not on a fixed list of
 * names. Check starts the recursive CheckAdventureTags, which compares each tag with
 * AdventureMapTypeNames and, on a mismatch, logs and throws the same text, with the refused name
 * shortened by AdventureTagPreview. The converter of CheckedMember relies on this running before
 * it fills any value.
 */
#include "adventure/AdventureTypeTags.h"

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/AdventureLevelData.h"
#include "platform/json/JsonError.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::adventure {

namespace {

// The names the type-tagged writer gives the map's objects and collections: the closed list.
const std::vector<std::string>& AdventureMapTypeNames() {
    namespace reflect = platform::reflect;
    // Built once, at the first call, from the reflection data and not from literals, so the list
    // follows the names the registry gives. A new object or collection type inside the map has to
    // be added here, or maps that contain it are refused.
    static const std::vector<std::string> names{
        reflect::TypeInfoOf<AdventureLevelData>().Tag(),
        reflect::TypeInfoOf<BaseAdventureEntity>().Tag(),
        reflect::TypeInfoOf<AdventureEntity>().Tag(),
        reflect::TypeInfoOf<AdventureDecorationEntity>().Tag(),
        reflect::ValueTypeOf<decltype(AdventureLevelData::ZoneEntities)>().Name(),
        reflect::ValueTypeOf<AdventureLevelData::ZoneCells>().Name(),
        reflect::ValueTypeOf<decltype(AdventureLevelData::ZoneGates)>().Name(),
        reflect::ValueTypeOf<decltype(AdventureLevelData::Decorations)>().Name(),
        reflect::ValueTypeOf<std::vector<AdventureDecorationEntity>>().Name(),
        reflect::ValueTypeOf<std::vector<common::Int2>>().Name(),
    };
    return names;
}

// A short, printable form of a refused name: the file is the player's, its text is not for the log.
std::string AdventureTagPreview(const platform::json::Value& tag) {
    if (!tag.IsString()) {
        return "a value that is no text";
    }
    constexpr std::size_t MaxShown = 60;
    std::string shown;
    // Control characters become '?', so a line break in the name cannot split the log line. The
    // cast keeps bytes from 0x80 up from being negative where char is signed, which would turn
    // them into '?' too.
    for (char character : tag.AsString().substr(0, MaxShown)) {
        const auto code = static_cast<unsigned char>(character);
        shown += (code < 0x20 || code == 0x7f) ? '?' : character;
    }
    // The dots appear only when something was cut: 60 characters are shown whole, 61 as the first
    // 60 and "...".
    return "\"" + shown + (tag.AsString().size() > MaxShown ? "...\"" : "\"");
}

void CheckAdventureTags(const platform::json::Value& json) {
    if (json.IsArray()) {
        for (const platform::json::Value& item : json.Items()) {
            CheckAdventureTags(item);
        }
        return;
    }
    if (!json.IsObject()) {
        return;
    }
    const std::vector<std::string>& allowed = AdventureMapTypeNames();
    for (const auto& [key, value] : json.Members()) {
        // The tag is tested before the walk goes deeper into it, so a "$type" that holds an object
        // or array is refused as well.
        if (key == "$type" && (!value.IsString() || std::find(allowed.begin(), allowed.end(),
                                                              value.AsString()) == allowed.end())) {
            const std::string reason = "the type " + AdventureTagPreview(value) +
                                       " is none of the adventure map's own; the map is refused";
            platform::log::Logger::Error("Adventure> {}", reason);
            throw platform::json::JsonError(reason);
        }
        CheckAdventureTags(value);
    }
}

}  // namespace

void AdventureTypeTags::Check(const platform::json::Value& json) {
    CheckAdventureTags(json);
}

}  // namespace tobrins::adventure
