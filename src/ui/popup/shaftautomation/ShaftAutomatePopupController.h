#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/SoundType.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::balance {
class CardInfoProvider;
class CardViewModel;
}  // namespace tobrins::balance
namespace tobrins::field {
class EntityStateChanged;
class ICardsResourceProvider;
class IElixirResourceProvider;
class Shaft;
class ShaftAutomationInfoCalculator;
struct ShaftAutomateRequirementConfig;
}  // namespace tobrins::field
namespace tobrins::meta::cards {
class UpgradeCardService;
}
namespace tobrins::userdata {
class IMechanicsDataProvider;
}
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shaftautomation {

class ShaftAutomatePopupProvider;

// Shows a shaft's automation popup and does what its action button offers: automate the shaft,
// upgrade the card it asks for (or offer what that upgrade misses), or send the player to the
// shop's chests. One controller per showing, from the popup controller factory; it keeps the view
// it opened, so that a refresh after an upgrade or a purchase redraws the same popup.
class ShaftAutomatePopupController : public std::enable_shared_from_this<ShaftAutomatePopupController> {
public:
    // What the popup hands to features that come with their own subsystems. Each may be left
    // empty: the popup then goes without it (no offer to buy answers "not bought").
    struct Hooks {
        // The level-up animation of an upgraded card, from its model before the upgrade.
        std::function<void(const balance::CardViewModel& before)> showCardLevelUp;
        // The offer of what an upgrade of the card misses; true when the player bought it.
        std::function<platform::task::Task<bool>(const std::string& cardId)> buyAbsentResources;
        // The promotion trigger of a shaft just automated.
        std::function<void(const field::Shaft& shaft)> shaftAutomated;
        // The analytics event of a shaft whose card cannot reach the requirement yet.
        std::function<void(const field::Shaft& shaft,
                           const field::ShaftAutomateRequirementConfig& requirement,
                           const std::string& cardId)>
            notEnoughResources;
        // Plays a sound; restart stops it first when it plays.
        std::function<void(tobrins::common::SoundType sound, bool restart)> playSound;
    };

    ShaftAutomatePopupController(
        PopupController& popups, const balance::CardInfoProvider& cardInfo, window::WindowController& windows,
        field::EntityStateChanged& entityStateChanged, meta::cards::UpgradeCardService& upgradeCards,
        const field::ShaftAutomationInfoCalculator& automationInfo, field::ICardsResourceProvider& cards,
        field::IElixirResourceProvider& elixirs, userdata::IMechanicsDataProvider& mechanics, Hooks hooks);
    virtual ~ShaftAutomatePopupController();
    ShaftAutomatePopupController(const ShaftAutomatePopupController&) = delete;
    ShaftAutomatePopupController& operator=(const ShaftAutomatePopupController&) = delete;

    // Shows the popup for the shaft, or redraws the one this controller shows; not awaited.
    void ShowForShaft(std::shared_ptr<field::Shaft> shaft);
    // The same, completing once the popup is drawn (at once when it cannot open). A shaft whose
    // requirement or card the configs lack is logged and shown as one that cannot be automated,
    // without an action button.
    platform::task::Task<> ShowForShaftAsync(std::shared_ptr<field::Shaft> shaft);

    // The view this controller shows; none before it opened or once it is gone.
    ShaftAutomatePopupProvider* Popup() const { return popup_.Get(); }

private:
    void BindClick(const std::shared_ptr<field::Shaft>& shaft, int visualState, bool isRarityMet,
                   bool isLevelMet, bool isFound, const std::string& cardId);
    platform::task::Task<> Upgrade(std::shared_ptr<field::Shaft> shaft, std::string cardId,
                                   std::shared_ptr<bool> busy);
    void Automate(const std::shared_ptr<field::Shaft>& shaft);
    void PlaySound(tobrins::common::SoundType sound, bool restart) const;

    PopupController& popups_;
    const balance::CardInfoProvider& cardInfo_;
    window::WindowController& windows_;
    field::EntityStateChanged& entityStateChanged_;
    meta::cards::UpgradeCardService& upgradeCards_;
    const field::ShaftAutomationInfoCalculator& automationInfo_;
    field::ICardsResourceProvider& cards_;
    field::IElixirResourceProvider& elixirs_;
    userdata::IMechanicsDataProvider& mechanics_;
    Hooks hooks_;
    platform::ui::ComponentRef<ShaftAutomatePopupProvider> popup_;
    bool hasShown_ = false;
    bool isBoundToView_ = false;
    platform::reactive::SerialDisposable click_;
};

}  // namespace tobrins::ui::popup::shaftautomation
