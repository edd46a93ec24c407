#pragma once

namespace tobrins::field {

// What a shaft's automate button shows.
enum class AutomateButtonVisualState {
    Hidden = 0,
    CantBeAutomated = 1,
    CanBeAutomatedAfterCardUpgrade = 2,
    CanBeAutomated = 3,
    IsAutomated = 4,
};

}  // namespace tobrins::field
