#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::ui::popup::piggybank {

// What the piggy bank popup shows of a jar: the bar runs from empty to the minimum mark (at
// fillAmountForMin) over the first stretch and from the mark to full over the second.
struct PiggyBankPopupFill {
    float Fill = 0.0f;
    std::string_view DescriptionKey;
    bool IsFull = false;
    // The minimum's marks show only when the minimum is not the capacity.
    bool ShowMinimumMarks = false;
    bool CanBuy = false;

    static PiggyBankPopupFill Of(std::int32_t current, std::int32_t minimum, std::int32_t maximum,
                                 float fillAmountForMin);
};

}  // namespace tobrins::ui::popup::piggybank
