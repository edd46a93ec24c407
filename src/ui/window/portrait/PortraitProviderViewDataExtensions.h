#pragma once

#include <string>

#include "balance/PortraitViewData.h"

namespace tobrins::ui::window::portrait {

struct PortraitProviderViewDataExtensions {
    // The key of the action button under a card or item: upgrade it, or where to find it.
    static std::string GetActionButtonToken(const balance::PortraitViewData& viewData,
                                            bool isAvailableInAdventure);
};

}  // namespace tobrins::ui::window::portrait
