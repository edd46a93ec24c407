/*
 * Renders the panel's view data as one line of text, the flag as True or False and the strings as
 * they are, without quotes or escaping.
 */
#include "adventure/AdventureHudPremiumPassPanelViewData.h"

namespace tobrins::adventure {

std::string AdventureHudPremiumPassPanelViewData::ToString() const {
    return "AdventureHudPremiumPassPanelViewData { RegionKey = " + RegionKey +
           ", CurrentRewards = " + CurrentRewards + ", State = " + (State ? "True" : "False") +
           ", Icon = " + Icon + " }";
}

}  // namespace tobrins::adventure
