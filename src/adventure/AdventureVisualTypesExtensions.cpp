/*
 * Turns a visual type into its icon name or its enumerator's name. Neither method throws for a
 * value it does not know: GetIconName logs an error and returns an empty string, ToName returns
 * the number as text.
 */
#include "adventure/AdventureVisualTypesExtensions.h"

#include <cstdint>

#include "platform/log/Logger.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/Registry.h"

namespace tobrins::adventure {

std::string AdventureVisualTypesExtensions::GetIconName(common::AdventureVisualTypes visualType) {
    using common::AdventureVisualTypes;
    // Without a default case, compilers that check enum switches can warn when a new enumerator
    // has no icon.
    switch (visualType) {
        case AdventureVisualTypes::Maya:
            return "maya_adventure_icon";
        case AdventureVisualTypes::Vikings:
            return "vikings_adventure_icon";
        case AdventureVisualTypes::Celts:
            return "celts_adventure_icon";
        case AdventureVisualTypes::Japan:
            return "japan_adventure_icon";
        case AdventureVisualTypes::Greece:
            return "greece_adventure_icon";
        case AdventureVisualTypes::France:
            return "france_adventure_icon";
        case AdventureVisualTypes::Russia:
            return "russia_adventure_icon";
        case AdventureVisualTypes::England:
            // Not "england", so icon names cannot be derived from the enumerator names.
            return "english_adventure_icon";
    }
    platform::log::Logger::Error("Unknown Adventure Visual Type: {}", static_cast<std::int32_t>(visualType));
    return {};
}

std::string AdventureVisualTypesExtensions::ToName(common::AdventureVisualTypes visualType) {
    const std::string* name = platform::reflect::EnumInfoOf<common::AdventureVisualTypes>().NameOf(
        static_cast<std::int64_t>(visualType));
    // NameOf gives a null pointer for a value without an enumerator; such a value 42 would come
    // back as "42".
    return name != nullptr ? *name : std::to_string(static_cast<std::int32_t>(visualType));
}

}  // namespace tobrins::adventure
