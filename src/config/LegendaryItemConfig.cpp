#include "config/LegendaryItemConfig.h"

#include "common/ArrayExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("Items");
    return log;
}

}  // namespace

std::string LegendaryItemConfig::NameToken() const {
    return "legendary_item_name_" + EnumName::Of(Type);
}

std::string LegendaryItemConfig::DescriptionToken() const {
    return "legendary_item_description_" + EnumName::Of(Type);
}

std::string LegendaryItemConfig::ParameterToken() const {
    return "legendary_item_parameter_" + EnumName::Of(Type);
}

std::string LegendaryItemConfig::ParameterFormattingToken() const {
    return "legendary_item_parameter_format_" + EnumName::Of(Type);
}

std::string LegendaryItemConfig::Icon() const {
    return "legendary_item_icon_" + EnumName::Of(Type);
}

const LegendaryItemLevelConfig& LegendaryItemConfig::GetLevelSafe(std::int32_t level) const {
    if (Levels.empty()) {
        Log().Error("Legendary item level data not found. Type:{} Level:{}", EnumName::Of(Type), level);
        return LegendaryItemLevelConfig::Default();
    }
    return common::ArrayExtensions::GetValueClamped(Levels, level);
}

}  // namespace tobrins::config
