#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/SoundType.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {
class AdventureService;
}
namespace tobrins::balance {
class CardInfoProvider;
class CardViewModel;
}  // namespace tobrins::balance
namespace tobrins::field {
class ICardsResourceProvider;
class IElixirResourceProvider;
}  // namespace tobrins::field
namespace tobrins::meta::cards {
class UpgradeCardService;
}
namespace tobrins::userdata {
class IMechanicsDataProvider;
}
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::cardupgrade {

class CardUpgradePopupProvider;

// Shows one card in the card upgrade popup and answers its action button: upgrade a found card
// (or offer what the upgrade misses), send the player to the adventure mode or to the shop's
// chests for a card not found yet. A click is handled to its end before the next one is taken;
// after a successful upgrade the popup reopens on the same card.
class CardUpgradePopupController : public std::enable_shared_from_this<CardUpgradePopupController> {
public:
    // What the popup hands to features that come with their own subsystems; each may be left
    // empty (no offer to buy answers "not bought").
    struct Hooks {
        // The level-up animation of an upgraded card, from its model before the upgrade.
        std::function<void(const balance::CardViewModel& before)> showCardLevelUp;
        // The offer of what an upgrade of the card misses; true when the player bought it.
        std::function<platform::task::Task<bool>(const std::string& cardId)> buyAbsentResources;
        // Plays a sound; restart stops it first when it plays.
        std::function<void(tobrins::common::SoundType sound, bool restart)> playSound;
    };

    // adventure: none while the game has no adventure mode.
    CardUpgradePopupController(PopupController& popups, const balance::CardInfoProvider& cardInfo,
                               window::WindowController& windows,
                               meta::cards::UpgradeCardService& upgradeCards,
                               const common::UIUnlockService& uiUnlock, field::ICardsResourceProvider& cards,
                               field::IElixirResourceProvider& elixirs,
                               userdata::IMechanicsDataProvider& mechanics,
                               tobrins::adventure::AdventureService* adventure, Hooks hooks);
    virtual ~CardUpgradePopupController();
    CardUpgradePopupController(const CardUpgradePopupController&) = delete;
    CardUpgradePopupController& operator=(const CardUpgradePopupController&) = delete;

    // Opens the popup on the card; not awaited.
    void ShowForCard(const std::string& id);
    // The same, completing once the popup is drawn (at once when it cannot open, or for a card
    // the cards config does not know, which is logged).
    platform::task::Task<> ShowForCardAsync(std::string id);

    // A click is being handled.
    bool IsClickHandled() const { return isClickHandle_; }

private:
    platform::task::Task<> HandleClick(std::string id, CardUpgradePopupProvider* popup);
    platform::task::Task<> OpenShop();
    void PlaySound(tobrins::common::SoundType sound, bool restart) const;

    PopupController& popups_;
    const balance::CardInfoProvider& cardInfo_;
    window::WindowController& windows_;
    meta::cards::UpgradeCardService& upgradeCards_;
    const common::UIUnlockService& uiUnlock_;
    field::ICardsResourceProvider& cards_;
    field::IElixirResourceProvider& elixirs_;
    userdata::IMechanicsDataProvider& mechanics_;
    tobrins::adventure::AdventureService* adventure_;
    Hooks hooks_;
    bool isClickHandle_ = false;
};

}  // namespace tobrins::ui::popup::cardupgrade
