/*
 * Opens the upgrade popup of one card and carries out what its button means for the card's current
 * state: upgrade it, offer what is missing, or lead to the adventure mode or the shop. The data is
 * gathered before the popup opens, and a click reads the card anew. After an upgrade or a
 * purchase, a new popup is requested and the old one closed. The flag isClickHandle_ is shared by
 * the popups of this controller and lets one click through at a time. The coroutines hold the
 * controller through a shared pointer, so it must be owned by one.
 */
#include "ui/popup/cardupgrade/CardUpgradePopupController.h"

#include <exception>
#include <utility>

#include "adventure/AdventureService.h"
#include "balance/CardInfoProvider.h"
#include "common/RarityTypeExtensions.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/UIButtons.h"
#include "field/ICardsResourceProvider.h"
#include "field/IElixirResourceProvider.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "meta/cards/UpgradeCardService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "userdata/CardContainer.h"
#include "userdata/ElixirResource.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::ui::popup::cardupgrade {

using tobrins::common::SoundType;

namespace card_upgrade_controller_detail {

// Built on the first call and shared by later ones.
const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("CardUpgradePopup");
    return log;
}

// The wizard card type is the one whose missing copies the adventure mode gives.
constexpr tobrins::common::CardType kWizardCardType = tobrins::common::CardType::Wizard;

}  // namespace card_upgrade_controller_detail

// The adventure service may be null and the hooks used here may be empty; the methods test them
// before use.
CardUpgradePopupController::CardUpgradePopupController(
    PopupController& popups, const balance::CardInfoProvider& cardInfo, window::WindowController& windows,
    meta::cards::UpgradeCardService& upgradeCards, const common::UIUnlockService& uiUnlock,
    field::ICardsResourceProvider& cards, field::IElixirResourceProvider& elixirs,
    userdata::IMechanicsDataProvider& mechanics, tobrins::adventure::AdventureService* adventure, Hooks hooks)
    : popups_(popups),
      cardInfo_(cardInfo),
      windows_(windows),
      upgradeCards_(upgradeCards),
      uiUnlock_(uiUnlock),
      cards_(cards),
      elixirs_(elixirs),
      mechanics_(mechanics),
      adventure_(adventure),
      hooks_(std::move(hooks)) {}

CardUpgradePopupController::~CardUpgradePopupController() = default;

// Starts the popup without waiting for it. The coroutine takes the id by value, so the caller's
// string may go away while the popup is still opening.
void CardUpgradePopupController::ShowForCard(const std::string& id) {
    ShowForCardAsync(id).Forget();
}

platform::task::Task<> CardUpgradePopupController::ShowForCardAsync(std::string id) {
    namespace detail = card_upgrade_controller_detail;
    // Keeps the controller alive while the popup opens, and is then captured by the click handler.
    const auto self = shared_from_this();
    const config::CardConfig* card = cardInfo_.CardsConfig().GetCard(id);
    if (card == nullptr) {
        detail::Log().Error("The card \"{}\" is not in the cards config; its popup does not open", id);
        co_return;
    }
    // Comes after the config check, so an unknown id is not marked, and does not depend on the
    // popup opening.
    cards_.CardContainer().SetInfoShowed(id);
    CardUpgradePopupProvider::ViewData data;
    CardInfoViewData::Fill(data, cardInfo_, *card,
                           mechanics_.MechanicsData().ReadOnly().IsMagicLevelLocked().Value());
    const balance::CardInfoProvider::ParameterTexts parameter = cardInfo_.GetCardParameterInfo(id);
    const balance::CardViewModel& model = data.Card;
    const bool isFound = model.State == userdata::LockingState::Found;

    // The opposite of the condition Fill uses for the ordinary parameter panel, so exactly one of
    // the two is marked visible.
    data.NotFoundParameter.IsVisible = !isFound;
    data.NotFoundParameter.NameToken = card->GetParameterToken();
    data.NotFoundParameter.NextLevel = model.Level + 1;
    data.NotFoundParameter.NextValue = parameter.Next;
    data.NotFoundParameter.NotFoundDescriptionLocaleKey = model.NotFoundDescriptionLocaleKey;

    // The same condition under which HandleClick tries an upgrade: a found card below its highest
    // level.
    data.Requirements.IsVisible = isFound && !model.IsMaxLevel;
    // The last value is true for a wizard card's copies and false for the elixir below.
    // HandleClick does not use it; it goes by AvailableInAdventure.
    data.Requirements.Resource1 = {true,
                                   tobrins::common::RarityTypeExtensions::CardResourceIconName(model.Rarity),
                                   model.ResourceCurrent,
                                   model.ResourceTarget,
                                   config::UniversalRewardType::SpecificCard,
                                   card->Type == detail::kWizardCardType};
    data.Requirements.Resource2 = {true,
                                   "game.header-panel.icon.potion 1",
                                   elixirs_.ElixirReadOnly().Value(),
                                   model.ElixirTarget,
                                   config::UniversalRewardType::Elixir,
                                   false};

    CardUpgradePopupProvider* popup = co_await popups_.ShowPopupOfType<CardUpgradePopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // These are the amounts from before the wait for the popup. They are only for display, since a
    // click reads the card again.
    popup->SetValue(data);
    common::ActionButtonProvider* action = popup->ActionButton();
    platform::ui::Button* button = action != nullptr ? action->Button() : nullptr;
    // Without a button there is nothing to wire, and the popup stays open with its data.
    if (button == nullptr) {
        co_return;
    }
    // The view holds this controller for as long as its button can be pressed.
    platform::ui::ComponentRef<CardUpgradePopupProvider> view(popup);
    popup->Owner().Disposables().Add(button->OnClick().Subscribe([self, id, view](platform::reactive::Unit) {
        // Drops a click that comes while an earlier one is still being handled, or once the popup
        // is gone.
        if (self->isClickHandle_ || view.Get() == nullptr) {
            return;
        }
        // Set before the call because HandleClick may run to its end without suspending and clear
        // the flag; set afterwards, it would stay on and block later clicks.
        self->isClickHandle_ = true;
        self->HandleClick(id, view.Get()).Forget();
    }));
}

// Expects the flag to be set already, and clears it on the way out unless OpenShop has taken that
// over.
platform::task::Task<> CardUpgradePopupController::HandleClick(std::string id,
                                                               CardUpgradePopupProvider* popup) {
    namespace detail = card_upgrade_controller_detail;
    const auto self = shared_from_this();
    // The popup may go away while a purchase is awaited, so it is looked up again at the moment of
    // closing; if it is gone, close does nothing.
    platform::ui::ComponentRef<CardUpgradePopupProvider> view(popup);
    const auto close = [view] {
        if (CardUpgradePopupProvider* shown = view.Get()) {
            shown->Close();
        }
    };
    bool keepsFlag = false;
    try {
        // A copy taken before any change, so the level-up hook gets the card as it was: for an
        // upgrade from level 3 to 4 it sees level 3.
        const balance::CardViewModel before = cardInfo_.GetCardViewModel(id);
        if (before.State == userdata::LockingState::NotFound) {
            if (before.AvailableInAdventure) {
                if (adventure_ != nullptr) {
                    adventure_->RunAdventureMode();
                } else {
                    detail::Log().Error("There is no adventure mode to find the card \"{}\" in", id);
                }
            } else if (uiUnlock_.IsButtonUnlocked(config::UIButtons::Shop)) {
                // From here on OpenShop clears the flag, so clicks stay blocked until the shop has
                // opened or failed to.
                keepsFlag = true;
                OpenShop().Forget();
            }
        } else if (before.State == userdata::LockingState::Found && !before.IsMaxLevel) {
            if (upgradeCards_.TryUpgradeCard(id)) {
                // Comes after the upgrade, so that the new popup reads the raised level and the
                // next requirements.
                ShowForCard(id);
                if (hooks_.showCardLevelUp) {
                    hooks_.showCardLevelUp(before);
                }
                PlaySound(SoundType::UpgradeCard, true);
                close();
            } else {
                // The copies decide the way. A card available in the adventure mode with 3 of 10
                // copies leads there; with 10 of 10 it can only lack something else, and the
                // purchase is offered.
                const balance::CardInfoProvider::UpgradeInfo info = cardInfo_.GetCardUpgradeInfo(id);
                if (before.AvailableInAdventure && info.CurrentCards < info.TargetCards) {
                    if (auto toAdventure = popups_.CreateController<CardToAdventurePopupController>()) {
                        toAdventure->Show().Forget();
                    }
                } else if (hooks_.buyAbsentResources && co_await hooks_.buyAbsentResources(id)) {
                    ShowForCard(id);
                    close();
                }
            }
        }
    } catch (const std::exception& error) {
        // After a failure this method clears the flag itself, so the popup can be clicked again.
        keepsFlag = false;
        detail::Log().Error("The click on the card \"{}\" was not handled: {}", id, error.what());
    }
    if (!keepsFlag) {
        isClickHandle_ = false;
    }
}

platform::task::Task<> CardUpgradePopupController::OpenShop() {
    namespace detail = card_upgrade_controller_detail;
    // HandleClick does not wait for this coroutine, so it needs its own hold on the controller.
    const auto self = shared_from_this();
    // The popups close only once the shop is there: a shop that cannot open leaves the card's popup
    // as it was, ready for another click.
    std::shared_ptr<window::shop::ShopWindowController> shop =
        windows_.CreateController<window::shop::ShopWindowController>();
    if (shop == nullptr) {
        detail::Log().Error("There is no shop to open from the card upgrade popup");
        // HandleClick left the flag set; without this line, later clicks would be ignored.
        isClickHandle_ = false;
        co_return;
    }
    bool isOpen = false;
    try {
        co_await shop->Show(window::WindowSource::ShaftUpgrade, nullptr);
        isOpen = true;
    } catch (const std::exception& error) {
        detail::Log().Error("The shop did not open from the card upgrade popup: {}", error.what());
    }
    // Reached whether the shop opened or threw, because the exception is caught above and only
    // isOpen records the outcome.
    isClickHandle_ = false;
    if (isOpen) {
        popups_.CloseAllPopups();
        // Scrolling needs the shop to be open, so it is skipped after a failed Show.
        shop->ScrollToType(tobrins::shop::ShopCategoryType::Chests);
    }
}

// The hook, when there is one, replaces the audio system entirely. Without either, the call is
// silent.
void CardUpgradePopupController::PlaySound(SoundType sound, bool restart) const {
    if (hooks_.playSound) {
        hooks_.playSound(sound, restart);
        return;
    }
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        if (restart) {
            audio->Sound().StopAndPlay(sound);
        } else {
            audio->Sound().Play(sound);
        }
    }
}

}  // namespace tobrins::ui::popup::cardupgrade
