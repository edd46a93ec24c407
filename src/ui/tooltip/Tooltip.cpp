/*
 * Keeps the template's values and passes an enabled tooltip's effective values to TooltipService.
 */
#include "ui/tooltip/Tooltip.h"

#include "ui/tooltip/TooltipService.h"

namespace tobrins::ui::tooltip {

void Tooltip::SetSettings(const Settings& settings) {
    resource_ = settings.Resource;
    type_ = settings.Type;
    direction_ = settings.Direction;
    // The enabled flag has no separate override, so this replaces a value set from code.
    isTooltipEnabled_ = settings.IsTooltipEnabled;
}

void Tooltip::ShowTooltip(platform::engine::Vector3 position) const {
    if (!IsTooltipEnabled()) {
        return;
    }
    TooltipService::ShowTooltip(position, Resource(), Type(), Direction(), Prefix);
}

}  // namespace tobrins::ui::tooltip
