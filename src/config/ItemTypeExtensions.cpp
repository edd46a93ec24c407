/*
 * Turns rare and legendary item types into icon names, text tokens and analytics names. Two
 * constant tables hold the names, and a lookup per item kind turns the enum's number into a table
 * row, or into null when the number has no row. Each caller of a lookup picks its own answer for
 * null: an empty text, a general title token, or nothing plus an error line. The rare item and
 * scroll titles skip the tables and are built from the enum's name.
 */
#include "config/ItemTypeExtensions.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include <fmt/format.h>

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

constexpr const char* kItemIncomeTitleToken = "CardUpgradeWindowBase_incomeTitle";

// One row of the rare table. The pointers refer to string literals, so they stay valid for the
// whole run.
struct RareItemNames {
    const char* scrollIcon;
    const char* parameterToken;
    const char* analyticsName;
};

// The row order is part of the data: row 0 belongs to the enum number 1, row 1 to 2, and so on. A
// new type needs its row at the matching place, and the array size raised with it.
constexpr std::array<RareItemNames, 4> kRareItemNames{{
    {"item_rare_obstacle_reward_scroll", "rare_item_parameter_ObstacleReward", "ObstacleRewardItem"},
    {"item_rare_critical_hit_chance_scroll", "rare_item_parameter_CriticalHitChance",
     "CriticalHitChanceItem"},
    {"item_rare_mystery_barrel_gold_bonus_scroll", "rare_item_parameter_MysteryBarrelGoldBonus",
     "MysteryBarrelGoldBonusItem"},
    {"item_rare_worker_limit_scroll", "rare_item_parameter_WorkerLimit", "WorkerLimitItem"},
}};

struct LegendaryItemNames {
    const char* parameterToken;
    const char* analyticsName;
};

constexpr std::array<LegendaryItemNames, 3> kLegendaryItemNames{{
    {"legendary_item_parameter_GeneratorSpeed", "GeneratorSpeedItem"},
    {"legendary_item_parameter_GeneratorIncome", "GeneratorIncomeItem"},
    {"legendary_item_parameter_CriticalHitDamageBonus", "CriticalHitDamageBonusItem"},
}};

// Number 1 gives index 0, the obstacle reward row, and number 4 gives index 3, the last one.
// Number 0 gives -1 and number 5 gives 4, and both end as null.
const RareItemNames* RareNamesOf(common::RareItemType type) {
    const auto index = static_cast<std::int32_t>(type) - 1;
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < kRareItemNames.size()
               ? &kRareItemNames[static_cast<std::size_t>(index)]
               : nullptr;
}

const LegendaryItemNames* LegendaryNamesOf(common::LegendaryItemType type) {
    const auto index = static_cast<std::int32_t>(type) - 1;
    return index >= 0 && static_cast<std::size_t>(index) < kLegendaryItemNames.size()
               ? &kLegendaryItemNames[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

std::string RareItemTypeExtensions::GetScrollIcon(common::RareItemType type) {
    const RareItemNames* names = RareNamesOf(type);
    return names != nullptr ? names->scrollIcon : std::string();
}

std::string RareItemTypeExtensions::GetScrollIconBig(common::RareItemType type) {
    const RareItemNames* names = RareNamesOf(type);
    // The big sprite shares the small one's name plus a suffix, so the table holds just one icon
    // name.
    return names != nullptr ? std::string(names->scrollIcon) + "_big" : std::string();
}

std::string RareItemTypeExtensions::GetUpgradeParameterNameToken(common::RareItemType type) {
    const RareItemNames* names = RareNamesOf(type);
    return names != nullptr ? names->parameterToken : kItemIncomeTitleToken;
}

std::string RareItemTypeExtensions::GetTitle(common::RareItemType type) {
    // No table lookup here, so a type without a row also gets a token, made from whatever name the
    // enum gives it.
    return fmt::format("rare_item_name_{}", EnumName::Of(type));
}

std::string RareItemTypeExtensions::GetScrollTitle(common::RareItemType type) {
    return fmt::format("scroll_name_{}", EnumName::Of(type));
}

std::optional<std::string> RareItemTypeExtensions::ToAnalyticsName(common::RareItemType type) {
    if (const RareItemNames* names = RareNamesOf(type)) {
        return names->analyticsName;
    }
    platform::log::Logger::Error("Unexpected rare item type provided '{}'.", EnumName::Of(type));
    return std::nullopt;
}

std::string LegendaryItemTypeExtensions::GetUpgradeParameterNameToken(common::LegendaryItemType type) {
    const LegendaryItemNames* names = LegendaryNamesOf(type);
    return names != nullptr ? names->parameterToken : kItemIncomeTitleToken;
}

std::optional<std::string> LegendaryItemTypeExtensions::ToAnalyticsName(common::LegendaryItemType type) {
    if (const LegendaryItemNames* names = LegendaryNamesOf(type)) {
        return names->analyticsName;
    }
    platform::log::Logger::Error("Unexpected legendary item type provided '{}'.", EnumName::Of(type));
    return std::nullopt;
}

}  // namespace tobrins::config
