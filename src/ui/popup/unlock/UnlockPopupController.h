#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/task/Task.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"

namespace tobrins::balance {
class CardInfoProvider;
class LegendaryItemsInfoProvider;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::unlock {

// Tells the player which cards, rare items and legendary items have just become available, one at
// a time. One controller per show, taken fresh from the popup controller factory.
class UnlockPopupController {
public:
    UnlockPopupController(PopupController& popups, const balance::CardInfoProvider& cards,
                          const balance::RareItemsInfoProvider& rareItems,
                          const balance::LegendaryItemsInfoProvider& legendaryItems);
    virtual ~UnlockPopupController();
    UnlockPopupController(const UnlockPopupController&) = delete;
    UnlockPopupController& operator=(const UnlockPopupController&) = delete;

    virtual platform::task::Task<> Show(std::vector<std::string> cardIds);
    // Completes once the popup is open on its first entry, or at once when there is nothing to
    // show; the popup stays open until the player has stepped through every entry. Cards and rare
    // items are drawn as newly found whatever their saved state. A card the cards config does not
    // know is logged and left out.
    virtual platform::task::Task<> Show(std::vector<std::string> cardIds,
                                        std::vector<::tobrins::common::RareItemType> rareItems,
                                        std::vector<::tobrins::common::LegendaryItemType> legendaryItemTypes);

    // Shows the new-card popups of the cards through a controller of the factory and completes
    // once the player has stepped through them: no card-unlock popup open any more, checked once
    // per frame. At once for no card.
    static platform::task::Task<> ShowAndAwaitClosed(PopupController& popups,
                                                     std::vector<std::string> cardIds);

private:
    PopupController& popups_;
    const balance::CardInfoProvider& cards_;
    const balance::RareItemsInfoProvider& rareItems_;
    const balance::LegendaryItemsInfoProvider& legendaryItems_;
};

}  // namespace tobrins::ui::popup::unlock
