#pragma once

#include "adventure/AdventurePremiumPassPanelViewData.h"

namespace tobrins::adventure {

// The premium passes of the adventure's zones.
//
// Declared here with what the adventure's HUD reads; the passes come with the adventure mode.
// Until then there is no pass to offer: the panel's data is empty and nothing can be bought.
class AdventurePremiumPassManager {
public:
    AdventurePremiumPassManager() = default;
    AdventurePremiumPassManager(const AdventurePremiumPassManager&) = delete;
    AdventurePremiumPassManager& operator=(const AdventurePremiumPassManager&) = delete;
    virtual ~AdventurePremiumPassManager() = default;

    // The zone offered for purchase, or else the last unlocked zone.
    virtual AdventurePremiumPassPanelViewData GetPremiumPassPanelViewData() const { return {}; }
};

}  // namespace tobrins::adventure
