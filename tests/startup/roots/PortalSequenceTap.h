#pragma once

#include <functional>
#include <memory>
#include <string>

#include "field/Portal.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/surprise/SurprisePopupBottomView.h"
#include "ui/popup/surprise/SurprisePopupProvider.h"
#include "ui/popup/surprise/SurpriseRewardView.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/promotions/PromotionView.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"
#include "vudovorav/view/VudovoravEndPopup.h"

namespace tobrins::startup::test_support {

// What the portal's reward sequence waits for a player to tap now: the button, and the popup it
// stands on ("unlock", "chest" or "rewards"; "surprise" for a box of the surprise, or its button
// that takes what was opened, and "surprise rewards" for the pages that show it; "offer" for an
// offer that pops up on the next level, which the player puts off, once no popup of the sequence is
// open; "vudovorav" for the end popup of the vudovorav drive, once its time is up).
struct PortalSequenceTap {
    platform::ui::Button* button = nullptr;
    std::string popup;
};

// No button while the screen is blocked, the unlock popup still animates or holds its taps, or
// the popup shown has nothing to tap yet.
inline PortalSequenceTap NextPortalSequenceTap(GameContext& game) {
    PortalSequenceTap tap;
    if (game.Parent().Interface().UIBlockerService().IsBlocked()) {
        return tap;
    }
    ui::popup::PopupController& popups = game.Popups().PopupController();
    ui::popup::unlock::UnlockPopupProvider* unlock = nullptr;
    ui::popup::chestopen::ChestOpenPopupProvider* chest = nullptr;
    ui::popup::rewards::IAPRewardsPopupProvider* rewards = nullptr;
    ui::popup::promotions::PromotionPopupProvider* offer = nullptr;
    ui::popup::promotions::MegaPromotionPopupProvider* mega = nullptr;
    ui::popup::eventrewards::EventRewardPopupProvider* surpriseRewards = nullptr;
    ui::popup::surprise::SurprisePopupProvider* surprise = nullptr;
    vudovorav::view::VudovoravEndPopup* drive = nullptr;
    if (popups.TryGetPopupOfType(drive)) {
        platform::engine::GameObject* take = drive->Owner().FindChild("Content/TakeRewardsButton");
        tap = {take != nullptr ? take->GetComponent<platform::ui::Button>() : nullptr, "vudovorav"};
    } else if (popups.TryGetPopupOfType(surpriseRewards)) {
        // Over the surprise popup: what its boxes gave, page after page.
        auto* queue = surpriseRewards->ItemQueueRewardWindow();
        platform::ui::Button* button =
            queue != nullptr && queue->Owner().ActiveInHierarchy() ? queue->FullscreenButton() : nullptr;
        if (button == nullptr && surpriseRewards->ChestRewardWindow() != nullptr) {
            button = surpriseRewards->ChestRewardWindow()->TapButton();
        }
        tap = {button, "surprise rewards"};
    } else if (popups.TryGetPopupOfType(surprise)) {
        // The first box, then its rewards are taken.
        tap.popup = "surprise";
        if (surprise->AcceptsTaps()) {
            for (ui::popup::surprise::SurpriseRewardView* box : surprise->Boxes()) {
                if (box->Button() != nullptr && box->Button()->IsInteractable()) {
                    tap.button = box->Button();
                    break;
                }
            }
        } else if (ui::popup::surprise::SurprisePopupBottomView* bottom = surprise->BottomView()) {
            // Once every box is open the popup offers its continue button instead.
            for (platform::ui::Button* button : {bottom->TakeRewardsButton(), bottom->ContinueButton()}) {
                if (button != nullptr && button->IsInteractable()) {
                    tap.button = button;
                    break;
                }
            }
        }
    } else if (popups.TryGetPopupOfType(unlock)) {
        if (unlock->IsShowAnimationPlaying() || unlock->LockByTap()) {
            return tap;
        }
        tap = {unlock->NextButton(), "unlock"};
    } else if (popups.TryGetPopupOfType(chest)) {
        tap = {chest->ChestRewardWindow() != nullptr ? chest->ChestRewardWindow()->TapButton() : nullptr,
               "chest"};
    } else if (popups.TryGetPopupOfType(rewards)) {
        auto* queue = rewards->ItemQueueRewardWindow();
        platform::ui::Button* button =
            queue != nullptr && queue->Owner().ActiveInHierarchy() ? queue->FullscreenButton() : nullptr;
        if (button == nullptr && rewards->ChestRewardWindow() != nullptr) {
            button = rewards->ChestRewardWindow()->TapButton();
        }
        tap = {button, "rewards"};
    } else if (popups.TryGetPopupOfType(mega)) {
        tap = {mega->LaterButton(), "offer"};
    } else if (popups.TryGetPopupOfType(offer)) {
        tap = {offer->LaterButton(), "offer"};
        // A view that brings its own close button (the VIP offer) hides the later one.
        if ((tap.button == nullptr || !tap.button->Owner().ActiveInHierarchy()) && offer->View() != nullptr) {
            platform::engine::GameObject* close = offer->View()->Owner().FindChild("CloseButton");
            tap.button = close != nullptr ? close->GetComponent<platform::ui::Button>() : nullptr;
        }
    }
    if (tap.button != nullptr && !tap.button->Owner().ActiveInHierarchy()) {
        tap.button = nullptr;
    }
    return tap;
}

// Ends the level through its portal and plays the sequence through, tapping on through its reward
// screens, letting the vudovorav drive's time run out, and putting off the offers as a player
// would, until the next level is shown and the sequence has ended. runUntil runs frames until its condition
// holds, false when it never does.
inline bool PlayPortalSequence(GameContext& game,
                               const std::function<bool(const std::function<bool()>&, int)>& runUntil) {
    bool shown = false;
    platform::reactive::Disposable watch =
        game.Portal().PortalActivationLogic().NewLevelShowedStream().Subscribe(
            [&shown](std::int32_t) { shown = true; });
    game.Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());
    const bool done = runUntil(
        [&game, &shown] {
            if (const PortalSequenceTap tap = NextPortalSequenceTap(game); tap.button != nullptr) {
                tap.button->Press();
            }
            return shown && !game.Portal().PortalActivationLogic().IsActivationLogicActive().Value();
        },
        6000);
    watch.Dispose();
    return done;
}

}  // namespace tobrins::startup::test_support
