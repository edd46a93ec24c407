#pragma once

#include <cstdint>
#include <vector>

#include "platform/task/Task.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoElement.h"

namespace tobrins::adventure {
class AdventureLevelDataController;
class IAdventureConfigs;
}  // namespace tobrins::adventure
namespace tobrins::meta::rewards {
class IUniversalRewardEvaluator;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::adventure {

// One showing of the pass info popup: what the premium cells of a zone hold, one item per kind of
// reward with the sum over the zone's cells.
class AdventurePremiumPassInfoPopupController {
public:
    AdventurePremiumPassInfoPopupController(PopupController& popups,
                                            const tobrins::adventure::AdventureLevelDataController& level,
                                            const tobrins::adventure::IAdventureConfigs& globalConfig,
                                            const meta::rewards::IUniversalRewardEvaluator& rewardSystem);

    // Completes once the popup is open and filled; never fails (a failure is logged and leaves the
    // popup open unfilled).
    platform::task::Task<> Show(std::int32_t zone);
    // The items of the zone's premium cells, in the order their kinds first appear.
    std::vector<AdventurePremiumPassInfoElement::ViewData> BuildItems(std::int32_t zone) const;

private:
    platform::task::Task<> ShowInner(std::int32_t zone);

    PopupController& popups_;
    const tobrins::adventure::AdventureLevelDataController& level_;
    const tobrins::adventure::IAdventureConfigs& globalConfig_;
    const meta::rewards::IUniversalRewardEvaluator& rewardSystem_;
};

}  // namespace tobrins::ui::popup::adventure
