/*
 * Builds the locale tokens and sprite name of a legendary item from its type, and looks up its
 * levels. Each text goes through ItemConfigText::Token with the same "legendary" group and the
 * type's member name, differing only in the middle key.
 */
#include "config/LegendaryItemConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/EnumName.h"
#include "config/ItemConfigText.h"

namespace tobrins::config {

std::string LegendaryItemConfig::NameToken() const {
    return ItemConfigText::Token("legendary", "name", EnumName::Of(Type));
}

std::string LegendaryItemConfig::DescriptionToken() const {
    return ItemConfigText::Token("legendary", "description", EnumName::Of(Type));
}

std::string LegendaryItemConfig::ParameterToken() const {
    return ItemConfigText::Token("legendary", "parameter", EnumName::Of(Type));
}

std::string LegendaryItemConfig::ParameterFormattingToken() const {
    return ItemConfigText::Token("legendary", "parameter_format", EnumName::Of(Type));
}

// Built like the locale tokens, so renaming a member of the item type changes the sprite name too.
std::string LegendaryItemConfig::Icon() const {
    return ItemConfigText::Token("legendary", "icon", EnumName::Of(Type));
}

// The reference may point into Levels, so don't keep it past a change of that list.
const LegendaryItemLevelConfig& LegendaryItemConfig::GetLevelSafe(std::int32_t level) const {
    return ItemConfigText::LevelClamped(Levels, level, "Legendary", EnumName::Of(Type));
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::LegendaryItemConfig)
