/*
 * Turns a shaft's automation info and card into view data, opens the popup on the first call and
 * binds one click action that fits the button on show. The action automates the shaft, upgrades
 * the card or opens the shop. An upgrade or a purchase runs ShowForShaftAsync again, which redraws
 * the same view and replaces the binding. The click closures share ownership of the controller, so
 * it must be owned by a shared_ptr, and the binding is cleared when the view ends.
 */
#include "ui/popup/shaftautomation/ShaftAutomatePopupController.h"

#include <exception>
#include <sstream>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "common/RarityTypeExtensions.h"
#include "common/ShaftTypeExtensions.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/EnumName.h"
#include "field/AutomateButtonVisualState.h"
#include "field/EntityStateChanged.h"
#include "field/ICardsResourceProvider.h"
#include "field/IElixirResourceProvider.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "meta/cards/UpgradeCardService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "userdata/CardContainer.h"
#include "userdata/ElixirResource.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::ui::popup::shaftautomation {

using field::AutomateButtonVisualState;
using tobrins::common::SoundType;

namespace shaft_automate_controller_detail {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("ShaftAutomatePopup");
    return log;
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// What is known of a shaft without a card to automate it with, for the one who mends the config.
std::string NoCardMessage(const field::Shaft& shaft, const field::ShaftAutomationInfo& info) {
    std::ostringstream text;
    text << "PRUVO2-1444\n"
         << "IsAutomated: " << Flag(shaft.IsAutomated()) << "\n"
         << "IsActivated: " << Flag(shaft.IsActivated()) << "\n"
         << "shaftType: " << field::Shaft::TypeName(shaft.Type()) << "\n"
         << "RequiredCardId: " << info.RequiredCardId << "\n"
         << "VisualState: " << static_cast<int>(info.VisualState) << "\n"
         << "IsLevelRequirementMet: " << Flag(info.IsLevelRequirementMet) << "\n"
         << "IsRarityRequirementMet: " << Flag(info.IsRarityRequirementMet) << "\n"
         << "Requirement: {Rarity: " << config::EnumName::Of(info.Requirement.Rarity)
         << ", Level: " << info.Requirement.Level << "}";
    return text.str();
}

// The pointer is taken by value so that the coroutine keeps the shop controller alive across the
// await. The scroll waits until Show has completed. The caller has ruled out null.
platform::task::Task<> OpenShop(std::shared_ptr<window::shop::ShopWindowController> shop) {
    co_await shop->Show(window::WindowSource::CardInfo, nullptr);
    shop->ScrollToType(tobrins::shop::ShopCategoryType::Chests);
}

}  // namespace shaft_automate_controller_detail

// The references must outlive the controller, and a bound click can keep the controller alive
// until its view ends, beyond the caller's own hold on it.
ShaftAutomatePopupController::ShaftAutomatePopupController(
    PopupController& popups, const balance::CardInfoProvider& cardInfo, window::WindowController& windows,
    field::EntityStateChanged& entityStateChanged, meta::cards::UpgradeCardService& upgradeCards,
    const field::ShaftAutomationInfoCalculator& automationInfo, field::ICardsResourceProvider& cards,
    field::IElixirResourceProvider& elixirs, userdata::IMechanicsDataProvider& mechanics, Hooks hooks)
    : popups_(popups),
      cardInfo_(cardInfo),
      windows_(windows),
      entityStateChanged_(entityStateChanged),
      upgradeCards_(upgradeCards),
      automationInfo_(automationInfo),
      cards_(cards),
      elixirs_(elixirs),
      mechanics_(mechanics),
      hooks_(std::move(hooks)) {}

ShaftAutomatePopupController::~ShaftAutomatePopupController() = default;

void ShaftAutomatePopupController::ShowForShaft(std::shared_ptr<field::Shaft> shaft) {
    ShowForShaftAsync(std::move(shaft)).Forget();
}

// Gathers all data first, then opens or reuses the view, fills it and binds the click. The values
// are therefore those from before the popup opened, and the view and the click action are chosen
// from the same snapshot.
platform::task::Task<> ShaftAutomatePopupController::ShowForShaftAsync(std::shared_ptr<field::Shaft> shaft) {
    namespace detail = shaft_automate_controller_detail;
    if (shaft == nullptr) {
        detail::Log().Error("No shaft to show the automation of");
        co_return;
    }
    // The popup's clicks may outlive the caller's hold on this controller.
    const auto self = shared_from_this();
    const field::ShaftAutomationInfo info = automationInfo_.CalculateShaftAutomationInfo(*shaft);
    // Null in two cases: the info names no card, or the configs do not know the one it names. Both
    // take the branch without a card below.
    const config::CardConfig* card =
        info.RequiredCardId.empty() ? nullptr : cardInfo_.CardsConfig().GetCard(info.RequiredCardId);

    ShaftAutomatePopupProvider::ViewData data;
    data.ShaftType = shaft->Type();
    data.HeaderToken = tobrins::common::ShaftTypeExtensions::LocaleToken(shaft->Type());
    if (card == nullptr) {
        // A shaft the configs give no card for is told it cannot be automated, with nothing to press.
        detail::Log().Error("{}", detail::NoCardMessage(*shaft, info));
        // The card, parameter and requirement fields keep their defaults here; the view does not
        // read them when the requirement is unknown.
        data.IsRequirementKnown = false;
        data.IsActionAvailable = false;
        data.Info.IsShaftAutomation = true;
        data.Info.IsShaftAutomated = shaft->IsAutomated();
    } else {
        const std::string& cardId = info.RequiredCardId;
        // Runs at every draw with a known card, a refresh included, and before it is certain that
        // the popup can open.
        cards_.CardContainer().SetInfoShowed(cardId);
        const balance::CardInfoProvider::ParameterTexts parameter = cardInfo_.GetCardParameterInfo(cardId);
        data.Card = cardInfo_.GetCardViewModel(cardId);
        const bool isFound = data.Card.State == userdata::LockingState::Found;

        data.Info.IsShaftAutomation = true;
        data.Info.Level = info.Requirement.Level;
        data.Info.Rarity = info.Requirement.Rarity;
        data.Info.DescriptionToken = card->GetDescriptionToken();
        data.Info.IsShaftAutomated = shaft->IsAutomated();
        data.Info.IsLevelRequirementMet = info.IsLevelRequirementMet;
        data.Info.IsRarityRequirementMet = info.IsRarityRequirementMet;

        data.Parameter.NameToken = card->GetParameterToken();
        data.Parameter.CurrentValue = parameter.Current;
        data.Parameter.NextValue = parameter.Next;
        data.Parameter.IsMaxLevel = data.Card.IsMaxLevel;
        // The parameter and the requirements panel share this condition: the card is found and its
        // level is still too low. With level 5 asked and a found card at level 3 both show; at
        // level 5 both are hidden.
        data.Parameter.IsVisible = !info.IsLevelRequirementMet && isFound;
        // The reward needs both an unlocked magic level and a card below its maximum.
        data.Parameter.IsRewardVisible =
            !mechanics_.MechanicsData().ReadOnly().IsMagicLevelLocked().Value() && !data.Card.IsMaxLevel;
        data.Parameter.RewardIcon = "core_icon_resource_crystall";
        data.Parameter.Reward = cardInfo_.GetCardUpgradeCrystalReward(cardId);
        data.Parameter.RewardType = config::UniversalRewardType::Crystal;
        data.Parameter.CurrentLevel = data.Card.Level;
        // Counted on even at the maximum level, so a reader of this field has to look at
        // IsMaxLevel too. A card at level 3 gives 4.
        data.Parameter.NextLevel = data.Card.Level + 1;

        data.Requirements.IsVisible = !info.IsLevelRequirementMet && isFound;
        // Both resources are filled by position, so these values must stay in the order of the
        // struct's fields. The first is the card's own resource, the second the elixir, each with
        // the amount held before the amount needed.
        data.Requirements.Resource1 = {
            true,
            tobrins::common::RarityTypeExtensions::CardResourceIconName(data.Card.Rarity),
            data.Card.ResourceCurrent,
            data.Card.ResourceTarget,
            config::UniversalRewardType::SpecificCard,
            false};
        data.Requirements.Resource2 = {true,
                                       "game.header-panel.icon.potion 1",
                                       elixirs_.ElixirReadOnly().Value(),
                                       data.Card.ElixirTarget,
                                       config::UniversalRewardType::Elixir,
                                       false};
        // Both requirements met without the automation on offer (the mechanic is still locked):
        // nothing would answer the automate button.
        data.IsActionAvailable = !(info.IsLevelRequirementMet && info.IsRarityRequirementMet &&
                                   info.VisualState != AutomateButtonVisualState::CanBeAutomated);
    }

    // The flag is set before the await, so a second call made while the popup is opening does not
    // open another. It also stays set after a close or a failed opening: this controller opens a
    // view once.
    if (!hasShown_) {
        hasShown_ = true;
        ShaftAutomatePopupProvider* opened = co_await popups_.ShowPopupOfType<ShaftAutomatePopupProvider>();
        popup_.Reset(opened);
    }
    // Read back through the reference and not from the opening's result, since a refresh skips the
    // opening and the view may be gone by then.
    ShaftAutomatePopupProvider* popup = popup_.Get();
    if (popup == nullptr || popup->IsClosing()) {
        // It could not open (the popup manager logged why), or the player has closed it meanwhile.
        click_.Set({});
        co_return;
    }
    popup->SetValue(data);
    // After the await the card pointer serves for this test and is not dereferenced. Clearing the
    // click removes the action an earlier draw may have bound.
    if (card == nullptr) {
        click_.Set({});
        co_return;
    }
    BindClick(shaft, static_cast<int>(info.VisualState), info.IsRarityRequirementMet,
              info.IsLevelRequirementMet, data.Card.State == userdata::LockingState::Found,
              info.RequiredCardId);
    // Runs after the popup is filled, and again at each redraw that still finds the shaft in this
    // state.
    if (info.VisualState == AutomateButtonVisualState::CantBeAutomated && hooks_.notEnoughResources) {
        hooks_.notEnoughResources(*shaft, info.Requirement, info.RequiredCardId);
    }
}

// Chooses what a press does. The view's three buttons feed one click stream, so this choice has to
// match the button SetValue shows. CanBeAutomated comes first and automates. A found card of
// sufficient rarity but too low a level is upgraded; if its level is met as well, there is no
// action and the binding is cleared. All other cases lead to the shop. For example, a found card
// with the rarity met, at level 3 of 5, gets the upgrade. The popup must be open: the caller has
// checked it, and nothing is awaited in between.
void ShaftAutomatePopupController::BindClick(const std::shared_ptr<field::Shaft>& shaft, int visualState,
                                             bool isRarityMet, bool isLevelMet, bool isFound,
                                             const std::string& cardId) {
    namespace detail = shaft_automate_controller_detail;
    ShaftAutomatePopupProvider* popup = popup_.Get();
    std::function<void()> action;
    const auto self = shared_from_this();
    if (visualState == static_cast<int>(AutomateButtonVisualState::CanBeAutomated)) {
        action = [self, shaft] { self->Automate(shaft); };
    } else if (isRarityMet && isFound) {
        if (!isLevelMet) {
            // Shared by the presses of this binding, so a second press during an upgrade or a
            // purchase offer is ignored. A redraw binds anew with its own flag.
            auto busy = std::make_shared<bool>(false);
            action = [self, shaft, cardId, busy] {
                if (*busy) {
                    return;
                }
                *busy = true;
                self->Upgrade(shaft, cardId, busy).Forget();
            };
        }
    } else {
        // Created when the click is bound, not when it is pressed, and kept by the closure. If
        // none could be made, a press just closes the popup.
        std::shared_ptr<window::shop::ShopWindowController> shop =
            windows_.CreateController<window::shop::ShopWindowController>();
        action = [self, shop] {
            if (shop != nullptr) {
                detail::OpenShop(shop).Forget();
            }
            if (ShaftAutomatePopupProvider* shown = self->popup_.Get()) {
                shown->Close();
            }
        };
    }
    if (!action) {
        click_.Set({});
        return;
    }
    // Setting a new subscription disposes the one before it; otherwise a press after a redraw
    // would run the old action as well.
    click_.Set(
        popup->Click().Subscribe([action = std::move(action)](platform::reactive::Unit) { action(); }));
    // Binding happens at each redraw but this hook is added once. It clears whichever subscription
    // is current when the view ends, and so releases the controller that the closure holds.
    if (!isBoundToView_) {
        // The binding ends with the view, which holds this controller until then.
        isBoundToView_ = true;
        popup->Owner().Disposables().Add(
            platform::reactive::Disposable::Create([self] { self->click_.Set({}); }));
    }
}

// The flag is set before the dispatch so that listeners find the shaft automated. Closing comes
// last: it can end the view and with it the binding whose closure holds the shaft and this
// controller, and neither is used afterwards.
void ShaftAutomatePopupController::Automate(const std::shared_ptr<field::Shaft>& shaft) {
    shaft->SetIsAutomated(true);
    PlaySound(SoundType::SpecialAction, false);
    entityStateChanged_.Dispatch(shaft);
    if (hooks_.shaftAutomated) {
        hooks_.shaftAutomated(*shaft);
    }
    if (ShaftAutomatePopupProvider* popup = popup_.Get()) {
        popup->Close();
    }
}

// Tries the upgrade first and offers the missing resources if it is refused. The arguments are
// taken by value and the controller is held through self, because the redraw inside replaces the
// closure that made this call.
platform::task::Task<> ShaftAutomatePopupController::Upgrade(std::shared_ptr<field::Shaft> shaft,
                                                             std::string cardId, std::shared_ptr<bool> busy) {
    namespace detail = shaft_automate_controller_detail;
    const auto self = shared_from_this();
    // Clears the flag on every way out, exceptions included, so that a failed attempt does not
    // leave the button dead.
    struct ClearBusy {
        std::shared_ptr<bool> flag;
        ~ClearBusy() { *flag = false; }
    } clear{busy};
    try {
        // Copied before the upgrade, because the level-up animation starts from the old state: for
        // a card going from 3 to 4 it gets the model at 3, after the popup has been redrawn with
        // 4.
        const balance::CardViewModel before = cardInfo_.GetCardViewModel(cardId);
        if (upgradeCards_.TryUpgradeCard(cardId)) {
            PlaySound(SoundType::ShortTap, false);
            co_await ShowForShaftAsync(shaft);
            if (hooks_.showCardLevelUp) {
                hooks_.showCardLevelUp(before);
            }
            co_return;
        }
    } catch (const std::exception& error) {
        detail::Log().Error("The card {} of the shaft {} was not upgraded: {}", cardId,
                            field::Shaft::TypeName(shaft->Type()), error.what());
        co_return;
    }
    // Reached when the upgrade was refused. A purchase does not upgrade the card by itself; it
    // redraws the popup, and the player presses again.
    bool bought = false;
    if (hooks_.buyAbsentResources) {
        platform::task::Task<bool> buy = hooks_.buyAbsentResources(cardId);
        bought = co_await buy;
    }
    if (bought) {
        co_await ShowForShaftAsync(shaft);
    }
}

// A playSound hook replaces the audio system altogether. With neither a hook nor an audio instance
// the call is silent.
void ShaftAutomatePopupController::PlaySound(SoundType sound, bool restart) const {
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

}  // namespace tobrins::ui::popup::shaftautomation
