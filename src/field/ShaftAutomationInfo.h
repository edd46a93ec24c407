#pragma once

#include <string>

#include "field/AutomateButtonVisualState.h"
#include "field/ShaftAutomateRequirementConfig.h"

namespace tobrins::field {

// Where a shaft stands towards automation: what its button shows, and the card it needs.
struct ShaftAutomationInfo {
    AutomateButtonVisualState VisualState = AutomateButtonVisualState::Hidden;
    bool IsLevelRequirementMet = false;
    bool IsRarityRequirementMet = false;
    // The requirement of the shaft's type at its current step; its Level is the card level needed.
    ShaftAutomateRequirementConfig Requirement;
    std::string RequiredCardId;
};

}  // namespace tobrins::field
