#pragma once

#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/engine/Vector3.h"
#include "ui/balloons/BalloonDirection.h"
#include "ui/tooltip/TooltipType.h"

namespace tobrins::ui::tooltip {

// The texts of resource tooltips, and the balloon that shows one.
class TooltipService {
public:
    // Opens a balloon at the world position with the prefix and the tooltip's text.
    static void ShowTooltip(platform::engine::Vector3 position, config::UniversalRewardType reward,
                            TooltipType tooltipType, balloons::BalloonDirection direction,
                            const std::string& prefix);

    // The text of the string-table key of the resource and kind ("tooltip_<name>_<kind>"); the
    // key itself when the tables have no text for it. An unknown kind, or a resource without a
    // name, is logged and gives no text.
    static std::string GetTooltipText(config::UniversalRewardType reward, TooltipType tooltipType);
    // The key behind GetTooltipText; none, with an error line, for an unknown kind or resource.
    static std::optional<std::string> GetTooltipKey(config::UniversalRewardType reward,
                                                    TooltipType tooltipType);

    // The resource's name in the string-table keys; none for a kind that has no tooltips.
    static std::optional<std::string> ToResourceName(config::UniversalRewardType reward);
};

}  // namespace tobrins::ui::tooltip
