/*
 * Shows the activation offer for a shaft, with the chest the player's level gives, and starts the
 * activation when the button is pressed. Show passes a copy of the services to a free coroutine,
 * which opens the popup, picks the chest, fills the view and then subscribes to the button. The
 * chest id settled before filling is the one the click handler later passes to the activation
 * service, so what is shown and what is handed over agree.
 */
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"

#include <utility>

#include "common/ShaftTypeExtensions.h"
#include "field/Shaft.h"
#include "field/ShaftActivationChestRewardsConfig.h"
#include "field/unlock/ShaftActivationService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::shaftactivate {

namespace shaft_activate_popup_detail {

// Free of the controller, which its caller drops as soon as the show has started.
platform::task::Task<> ShowShaft(ShaftActivatePopupController::Services services,
                                 std::shared_ptr<field::Shaft> shaft) {
    if (services.Popups == nullptr || shaft == nullptr) {
        co_return;
    }
    ShaftActivatePopupProvider* popup =
        co_await services.Popups->ShowPopupOfType<ShaftActivatePopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // Without a level source the level counts as 0, which ChestToGive looks up as level number 1.
    const std::int32_t level = services.PlayerLevel ? services.PlayerLevel() : 0;
    std::string chestToGive = ShaftActivatePopupController::ChestToGive(services.ChestRewards, level);

    ShaftActivatePopupProvider::ViewData data;
    if (!chestToGive.empty()) {
        data.Chest = services.Chests.Describe(chestToGive, chestinfo::ChestInfoSources::Level::Current);
        // An id that cannot be described is dropped, so the view hides its chest parts and the
        // service receives an empty id.
        if (!data.Chest.has_value()) {
            // Nothing could be paid for it either: the activation goes on without a chest.
            chestToGive.clear();
        }
    }
    data.HeaderToken = ::tobrins::common::ShaftTypeExtensions::LocaleToken(shaft->Type());
    data.IsFilled = shaft->IsFilled();
    data.Shaft = shaft;
    if (services.Picture) {
        data.Picture = services.Picture(*shaft);
    }
    popup->SetValue(data);

    platform::ui::Button* activate = popup->ActivateButton();
    // The popup is already filled here, so without a button it stays open as a plain display. For
    // an unfilled shaft the button is merely hidden, and the subscription below is still made.
    if (activate == nullptr) {
        co_return;
    }
    // The view owns the subscription: it ends with the popup object.
    activate->OnClick()
        .Subscribe([popup, activate, shaft, chestToGive,
                    service = services.Activation](const platform::reactive::Unit&) {
            // The first press turns the button off, and later presses stop here, so the service is
            // called at most once per showing.
            if (!activate->Interactable()) {
                return;
            }
            // One activation per popup, however often the button is pressed while it closes.
            activate->SetInteractable(false);
            popup->Close();
            if (service == nullptr) {
                platform::log::Logger::Error("ShaftActivation> No shaft activation to hand the shaft {} to",
                                             shaft->Id());
                return;
            }
            // The activation is started without waiting for it; the handler returns while it may
            // still be running.
            service->OnActivateClicked(shaft, chestToGive).Forget();
        })
        .AddTo(popup->Owner());
}

}  // namespace shaft_activate_popup_detail

ShaftActivatePopupController::ShaftActivatePopupController(Services services)
    : services_(std::move(services)) {}

platform::task::Task<> ShaftActivatePopupController::Show(std::shared_ptr<field::Shaft> shaft) {
    // Not a coroutine itself: both arguments are passed by value and live in the coroutine's own
    // frame, so the task never reads this controller after the call.
    return shaft_activate_popup_detail::ShowShaft(services_, std::move(shaft));
}

std::string ShaftActivatePopupController::ChestToGive(const field::ShaftActivationChestRewardsConfig* rewards,
                                                      std::int32_t playerLevel) {
    // The saved level counts from 0 and the config keys from 1: a saved level of 4 looks up key 5.
    const std::int32_t levelNumber = playerLevel + 1;
    if (rewards != nullptr) {
        const auto found = rewards->find(levelNumber);
        // An entry with an empty chest id is treated like a missing one: both are logged and give
        // an empty result.
        if (found != rewards->end() && !found->second.empty()) {
            return found->second;
        }
    }
    platform::log::Logger::Error(
        "ShaftActivation> No chest for the level {} in \"shaftActivationChestRewards\"; the shaft gives none",
        levelNumber);
    return {};
}

}  // namespace tobrins::ui::popup::shaftactivate
