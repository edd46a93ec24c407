#pragma once

#include <string>

namespace tobrins::ui::window::wheel {

// What one segment of the wheel shows: the slot's sprite and its text with the amount.
struct WheelSlotViewData {
    std::string Icon;
    std::string Description;

    friend bool operator==(const WheelSlotViewData&, const WheelSlotViewData&) = default;
};

// What the reward view shows after a spin: the won slot and, for a time potion, the coins the time
// skip brings (empty for every other kind) under the coins text's key.
struct WheelAnimationRewardData {
    WheelSlotViewData Slot;
    std::string IncomeText;
    std::string IncomeTextLocaleToken;

    friend bool operator==(const WheelAnimationRewardData&, const WheelAnimationRewardData&) = default;
};

}  // namespace tobrins::ui::window::wheel
