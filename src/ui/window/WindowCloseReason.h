/*
 * Gives the reasons passed to a window's Close explicit numbers, so reordering the lines does not
 * change a value.
 */
#pragma once

#include <cstdint>

namespace tobrins::ui::window {

// Why a window closed.
enum class WindowCloseReason : std::int32_t {
    Undefined = 0,
    CloseButtonClick = 1,
    ReturnToBack = 2,
    CancellationOnDestroy = 3,
    ClearAll = 4,
    CloseAllClosables = 5,
    EventPlayButtonClicked = 6,
    EventClaimRewards = 7,
    EventAllRewardsGiven = 8,
    AutoTest = 9,
};

}  // namespace tobrins::ui::window
