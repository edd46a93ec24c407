/*
 * Chooses the action button's text key: Found gives the upgrade or max-level key, and any other
 * state gives adventure or store, depending on isAvailableInAdventure.
 */
#include "ui/window/portrait/PortraitProviderViewDataExtensions.h"

namespace tobrins::ui::window::portrait {

std::string PortraitProviderViewDataExtensions::GetActionButtonToken(
    const balance::PortraitViewData& viewData, bool isAvailableInAdventure) {
    if (viewData.State == userdata::LockingState::Found) {
        return viewData.IsMaxLevel ? "CardUpgradeProvider_MaxLevel" : "CardUpgradeProvider_Upgrade";
    }
    return isAvailableInAdventure ? "CardUpgradeProvider_GoToAdventure" : "CardUpgradeProvider_GoToStore";
}

}  // namespace tobrins::ui::window::portrait
