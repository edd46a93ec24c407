#include "config/WheelSlot.h"

#include "platform/reflect/InstantiateType.h"

#include <string_view>

#include "common/Locale.h"
#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

namespace {

// The string-table key of the kinds that have a text of their own.
std::string_view DescriptionKey(UniversalRewardType type) {
    switch (type) {
        case UniversalRewardType::Gem:
            return "WheelGem";
        case UniversalRewardType::Worker:
            return "WheelTobrinLvl";
        case UniversalRewardType::TimePotion:
            return "WheelTime";
        default:
            return {};
    }
}

}  // namespace

std::string WheelSlot::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "type", problem);
    return problem;
}

std::string WheelSlot::IconKey() const {
    switch (Type) {
        case UniversalRewardType::Gem:
            return "game.header-panel.icon.gem";
        case UniversalRewardType::Worker:
            return "worker_icon";
        case UniversalRewardType::TimePotion:
            return "time_potion";
        default:
            return {};
    }
}

std::string WheelSlot::Description(const common::LocaleArguments& arguments) const {
    const std::string_view key = DescriptionKey(Type);
    if (key.empty()) {
        // Any other kind shows its amount alone; no arguments show nothing rather than a placeholder.
        return arguments.empty() ? std::string() : arguments.front().ToString();
    }
    if (const common::Locale* locale = common::Locale::Instance()) {
        return locale->GetLocale(key, arguments);
    }
    // Before the string table is loaded the key is what can be shown.
    return std::string(key);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::WheelSlot)
