#pragma once

#include <string>

#include "common/RareItemType.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup::buyabsent {

// Offers to buy what an upgrade still lacks: the copies and elixir of a card, the crystals of a
// rare item. Completes with true when the player bought them.
//
// Declared here with what the upgrade popups call; the buy popup comes with the shop. Until then
// buying missing resources counts as locked: false at once, without a popup.
class IBuyAbsentResourcesPopupController {
public:
    IBuyAbsentResourcesPopupController() = default;
    IBuyAbsentResourcesPopupController(const IBuyAbsentResourcesPopupController&) = delete;
    IBuyAbsentResourcesPopupController& operator=(const IBuyAbsentResourcesPopupController&) = delete;
    virtual ~IBuyAbsentResourcesPopupController() = default;

    virtual platform::task::Task<bool> ShowForCard(std::string id) {
        (void)id;
        co_return false;
    }
    virtual platform::task::Task<bool> ShowForRareItem(tobrins::common::RareItemType type) {
        (void)type;
        co_return false;
    }
};

}  // namespace tobrins::ui::popup::buyabsent
