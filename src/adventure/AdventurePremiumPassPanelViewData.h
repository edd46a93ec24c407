#pragma once

#include <string>

namespace tobrins::adventure {

// What the adventure HUD's premium-pass panel shows of one zone: its region's name key, the
// rewards claimed ("{0}/{1}"), whether its pass can be bought, and its region's ticket icon.
struct AdventurePremiumPassPanelViewData {
    std::string RegionKey;
    std::string RewardsText;
    bool CanBuyPremiumPass = false;
    std::string RegionTicketIcon;

    friend bool operator==(const AdventurePremiumPassPanelViewData&, const AdventurePremiumPassPanelViewData&) = default;
};

}  // namespace tobrins::adventure
