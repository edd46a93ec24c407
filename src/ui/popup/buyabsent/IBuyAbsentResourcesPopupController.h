#pragma once

#include <string>

#include "common/RareItemType.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup::buyabsent {

// Offers to buy what an upgrade still lacks: the copies and elixir of a card, the crystals of a
// rare item. Completes with true when the player bought them.
//
// BuyAbsentResourcesPopupController is the popup; this default answers false at once, without a
// popup, as for a locked shop (a scene that sells nothing).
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
