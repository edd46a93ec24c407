#pragma once

#include <cstdint>

namespace tobrins::ui::tooltip {

// Which text of a resource a tooltip tells.
enum class TooltipType : std::int32_t {
    Undefined = 0,
    Name = 1,
    Usage = 2,
    Source = 3,
    // Where wizard cards come from, whatever the resource.
    SourceWizardCard = 4,
};

}  // namespace tobrins::ui::tooltip
