#pragma once

#include <string>

#include "config/ShaftAutomateRequirementConfig.h"
#include "ui/window/gamehud/AutomateButtonVisualState.h"

namespace tobrins::ui::window::gamehud {

// Where a shaft stands towards automation: what its button shows, and the card it needs.
struct ShaftAutomationInfo {
    AutomateButtonVisualState VisualState = AutomateButtonVisualState::Hidden;
    bool IsLevelRequirementMet = false;
    bool IsRarityRequirementMet = false;
    // The requirement of the shaft's type at its current step; its Level is the card level needed.
    config::ShaftAutomateRequirementConfig Requirement;
    std::string RequiredCardId;
};

}  // namespace tobrins::ui::window::gamehud
