#pragma once

#include <cstdint>
#include <vector>

#include "platform/task/Task.h"

namespace tobrins::ui::popup::surprise {

// The surprise popup between two levels: it lists the surprise's rewards and waits for the
// player's completing click, then the rewards are finished and shown and the popup closes.
//
// Declared here with what the portal sequence calls; the popup comes with the surprise. Until a
// table makes it, the popup manager makes none and the portal sequence goes on without it.
class SurprisePopupController {
public:
    virtual ~SurprisePopupController() = default;

    // Ends when the popup has opened.
    virtual platform::task::Task<> Open() = 0;
    // Ends once the player has completed the popup and it has closed.
    virtual platform::task::Task<> Show(std::int32_t nextLevelIndex, std::vector<std::int32_t> rewardsIndexes,
                                        std::int32_t totalPoints) = 0;

protected:
    SurprisePopupController() = default;
    SurprisePopupController(const SurprisePopupController&) = default;
    SurprisePopupController& operator=(const SurprisePopupController&) = default;
};

}  // namespace tobrins::ui::popup::surprise
