#pragma once

#include <optional>
#include <string>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"

namespace tobrins::config {

// The names of the rare item types for icons, tokens and analytics.
struct RareItemTypeExtensions {
    // Empty for a type that is no item.
    static std::string GetScrollIcon(common::RareItemType type);
    static std::string GetScrollIconBig(common::RareItemType type);
    // "CardUpgradeWindowBase_incomeTitle" for a type that is no item.
    static std::string GetUpgradeParameterNameToken(common::RareItemType type);
    static std::string GetTitle(common::RareItemType type);
    static std::string GetScrollTitle(common::RareItemType type);
    // Nothing, and an error line, for a type that is no item.
    static std::optional<std::string> ToAnalyticsName(common::RareItemType type);
};

// The names of the legendary item types for tokens and analytics.
struct LegendaryItemTypeExtensions {
    static std::string GetUpgradeParameterNameToken(common::LegendaryItemType type);
    static std::optional<std::string> ToAnalyticsName(common::LegendaryItemType type);
};

}  // namespace tobrins::config
