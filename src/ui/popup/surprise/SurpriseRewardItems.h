#pragma once

#include <vector>

#include "meta/surprise/SurpriseOpenResult.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}

namespace tobrins::ui::popup::surprise {

// What the surprise popup reveals for one paid box: an item per currency, card or time potion, one
// per scroll kind a scroll reward was split into. A chest shows its own opening from the paid
// chest's contents, and a collect-all box shows nothing.
class SurpriseRewardItems {
public:
    static std::vector<rewards::RewardItem> Of(const meta::surprise::SurpriseRewardView& paid,
                                               const rewards::RewardViewCreator& creator);
};

}  // namespace tobrins::ui::popup::surprise
