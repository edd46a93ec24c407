/*
 * Builds the text tokens and the icon name of a rare item from its type's name, and looks up its
 * levels. The five token methods differ only in the middle argument, so they must agree with the
 * keys that the locale and sprite data use.
 */
#include "config/RareItemConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/EnumName.h"
#include "config/ItemConfigText.h"

namespace tobrins::config {

std::string RareItemConfig::NameToken() const {
    return ItemConfigText::Token("rare", "name", EnumName::Of(Type));
}

std::string RareItemConfig::DescriptionToken() const {
    return ItemConfigText::Token("rare", "description", EnumName::Of(Type));
}

std::string RareItemConfig::ParameterToken() const {
    return ItemConfigText::Token("rare", "parameter", EnumName::Of(Type));
}

std::string RareItemConfig::ParameterFormattingToken() const {
    return ItemConfigText::Token("rare", "parameter_format", EnumName::Of(Type));
}

std::string RareItemConfig::Icon() const {
    return ItemConfigText::Token("rare", "icon", EnumName::Of(Type));
}

// The result is a reference, so the caller must not keep it beyond changes to Levels.
const RareItemLevelConfig& RareItemConfig::GetLevelSafe(std::int32_t level) const {
    return ItemConfigText::LevelClamped(Levels, level, "Rare", EnumName::Of(Type));
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::RareItemConfig)
