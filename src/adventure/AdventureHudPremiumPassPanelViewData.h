#pragma once

#include <string>

namespace tobrins::adventure {

// What the adventure HUD's premium-pass panel shows of the zone on offer: its region's name key,
// the rewards claimed ("{0}/{1}"), whether the buy button is offered, and its region's ticket (a
// sprite name).
struct AdventureHudPremiumPassPanelViewData {
    std::string RegionKey;
    std::string CurrentRewards;
    bool State = false;
    std::string Icon;

    // Nothing to show: empty texts, no button, no icon.
    static AdventureHudPremiumPassPanelViewData Default() { return {}; }

    // "AdventureHudPremiumPassPanelViewData { RegionKey = ..., ... }"
    std::string ToString() const;

    friend bool operator==(const AdventureHudPremiumPassPanelViewData&,
                           const AdventureHudPremiumPassPanelViewData&) = default;
};

}  // namespace tobrins::adventure
