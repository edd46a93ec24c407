/*
 * Turns a jar's three counts into the bar's fill, the description key and the flags the popup
 * needs. It keeps no state, and the first matching case decides: full, no separate minimum, below
 * the minimum, then between minimum and maximum.
 */
#include "ui/popup/piggybank/PiggyBankPopupFill.h"

#include <algorithm>

namespace tobrins::ui::popup::piggybank {

PiggyBankPopupFill PiggyBankPopupFill::Of(std::int32_t current, std::int32_t minimum, std::int32_t maximum,
                                          float fillAmountForMin) {
    PiggyBankPopupFill fill;
    fill.IsFull = current == maximum;
    fill.ShowMinimumMarks = minimum != maximum;
    fill.CanBuy = current >= minimum;
    const auto ratio = [](std::int32_t part, std::int32_t whole) {
        return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
    };
    if (fill.IsFull) {
        fill.Fill = 1.0f;
        fill.DescriptionKey = "PiggyBankPopup_DescriptionText_3";
    } else if (minimum == maximum) {
        fill.Fill = ratio(current, maximum);
        fill.DescriptionKey = "PiggyBankPopup_DescriptionText_1";
    } else if (current < minimum) {
        // With the mark at 0.3, 50 gems towards a minimum of 100 give 0.3 * 0.5 = 0.15.
        fill.Fill = fillAmountForMin * ratio(current, minimum);
        fill.DescriptionKey = "PiggyBankPopup_DescriptionText_1";
    } else {
        // With the mark at 0.3, 300 gems between 100 and 500 give 0.3 + 200 / 400 * 0.7 = 0.65.
        fill.Fill =
            fillAmountForMin + ratio(current - minimum, maximum - minimum) * (1.0f - fillAmountForMin);
        fill.DescriptionKey = "PiggyBankPopup_DescriptionText_2";
    }
    fill.Fill = std::clamp(fill.Fill, 0.0f, 1.0f);
    return fill;
}

}  // namespace tobrins::ui::popup::piggybank
