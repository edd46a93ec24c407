/*
 * Builds a string-table key from a resource and a tooltip kind, looks up its text and opens a
 * balloon with it. GetTooltipKey joins the kind's ending to the name from ToResourceName, and both
 * GetTooltipText and ShowTooltip start from that key. A failure travels as an empty optional:
 * GetTooltipText turns it into the undefined key, while ShowTooltip stops. The class keeps no
 * state of its own; texts come from the shared Locale instance.
 */
#include "ui/tooltip/TooltipService.h"

#include "common/Locale.h"
#include "common/LocaleStorage.h"
#include "platform/log/Logger.h"
#include "platform/reflect/EnumInfo.h"
#include "ui/balloons/BalloonManager.h"

namespace tobrins::ui::tooltip {

namespace {

// The number as well, so a value outside the enumeration still says what it was.
std::string TooltipTypeName(TooltipType type) {
    switch (type) {
        case TooltipType::Undefined:
            return "Undefined";
        case TooltipType::Name:
            return "Name";
        case TooltipType::Usage:
            return "Usage";
        case TooltipType::Source:
            return "Source";
        case TooltipType::SourceWizardCard:
            return "SourceWizardCard";
    }
    // Reached only by a value that matches no enumerator: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string TooltipRewardName(config::UniversalRewardType reward) {
    const auto value = static_cast<std::int64_t>(reward);
    const std::string* name = platform::reflect::EnumInfoOf<config::UniversalRewardType>().NameOf(value);
    // A value without a known name is logged as its number.
    return name != nullptr ? *name : std::to_string(value);
}

std::string TooltipLocaleText(const std::optional<std::string>& key) {
    // An absent key and an empty one are treated alike, so neither reaches the locale lookup.
    if (!key.has_value() || key->empty()) {
        return std::string(tobrins::common::LocaleStorage::UndefinedKey);
    }
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    // Without a Locale instance the key itself comes back, for example "tooltip_gem_name".
    return locale != nullptr ? locale->GetLocale(*key) : *key;
}

}  // namespace

std::optional<std::string> TooltipService::ToResourceName(config::UniversalRewardType reward) {
    using config::UniversalRewardType;
    switch (reward) {
        case UniversalRewardType::Gem:
            return "gem";
        case UniversalRewardType::Elixir:
            return "elixir";
        case UniversalRewardType::Jetton:
            return "jetton";
        case UniversalRewardType::Coin:
            return "coin";
        case UniversalRewardType::TimePotion:
            return "time_potion";
        case UniversalRewardType::RandomCard:
            return "random_card";
        case UniversalRewardType::SpecificCard:
            return "card";
        case UniversalRewardType::MysteryPage:
            return "mystery_page";
        case UniversalRewardType::Crystal:
            return "crystal";
        case UniversalRewardType::RandomScroll:
            return "random_scroll";
        case UniversalRewardType::Scroll:
            return "scroll";
        case UniversalRewardType::Crown:
            return "crown";
        case UniversalRewardType::MagicPoint:
            return "magic_point";
        case UniversalRewardType::Compass:
            return "compass";
        // The default takes in each reward type without a case above, so a newly added type still
        // compiles but ends in the error below until it gets a name here.
        default:
            break;
    }
    platform::log::Logger::Error("Tooltip error. Unexpected reward type provided \"{}\"",
                                 TooltipRewardName(reward));
    return std::nullopt;
}

std::optional<std::string> TooltipService::GetTooltipKey(config::UniversalRewardType reward,
                                                         TooltipType tooltipType) {
    const char* ending = nullptr;
    switch (tooltipType) {
        case TooltipType::SourceWizardCard:
            // Returned before the resource is looked at, so a resource without a name still gets
            // this key and logs nothing.
            return "AdvancedBalloon_WizardCardTip";
        case TooltipType::Name:
            ending = "_name";
            break;
        case TooltipType::Usage:
            ending = "_usage";
            break;
        case TooltipType::Source:
            ending = "_source";
            break;
        // Leaves the ending null, as a value outside the enumeration does, so both meet at the
        // error below.
        case TooltipType::Undefined:
            break;
    }
    if (ending == nullptr) {
        platform::log::Logger::Error("Tooltip error. Unexpected tooltip type provided \"{}\"",
                                     TooltipTypeName(tooltipType));
        return std::nullopt;
    }
    const std::optional<std::string> name = ToResourceName(reward);
    // ToResourceName has already logged the failure, so no second error line is written.
    if (!name.has_value()) {
        return std::nullopt;
    }
    // Gem with Usage gives "tooltip_gem_usage"; SpecificCard with Source gives
    // "tooltip_card_source".
    return "tooltip_" + *name + ending;
}

std::string TooltipService::GetTooltipText(config::UniversalRewardType reward, TooltipType tooltipType) {
    return TooltipLocaleText(GetTooltipKey(reward, tooltipType));
}

void TooltipService::ShowTooltip(platform::engine::Vector3 position, config::UniversalRewardType reward,
                                 TooltipType tooltipType, balloons::BalloonDirection direction,
                                 const std::string& prefix) {
    const std::optional<std::string> key = GetTooltipKey(reward, tooltipType);
    // Stops before a balloon opens, so an unknown kind or resource shows neither a lone prefix nor
    // the undefined key.
    if (!key.has_value()) {
        return;
    }
    balloons::BalloonManager::OpenBalloon(position, direction, prefix + TooltipLocaleText(key));
}

}  // namespace tobrins::ui::tooltip
