#include "config/RareItemConfig.h"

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

std::string RareItemConfig::NameToken() const {
    return "rare_item_name_" + EnumName::Of(Type);
}

std::string RareItemConfig::DescriptionToken() const {
    return "rare_item_description_" + EnumName::Of(Type);
}

std::string RareItemConfig::ParameterToken() const {
    return "rare_item_parameter_" + EnumName::Of(Type);
}

std::string RareItemConfig::ParameterFormattingToken() const {
    return "rare_item_parameter_format_" + EnumName::Of(Type);
}

std::string RareItemConfig::Icon() const {
    return "rare_item_icon_" + EnumName::Of(Type);
}

const RareItemLevelConfig& RareItemConfig::GetLevelSafe(std::int32_t level) const {
    if (Levels.empty()) {
        Log().Error("Rare item level data not found. Type:{} Level:{}", EnumName::Of(Type), level);
        return RareItemLevelConfig::Default();
    }
    return common::ArrayExtensions::GetValueClamped(Levels, level);
}

}  // namespace tobrins::config
