/*
 * Decides when to ask the player for the notification permission and runs the dialogs for it as
 * coroutines. Level starts and shaft activations are checked against the config, and a match
 * starts an offer that leads through two popups to the system settings, as long as the permission
 * is still missing. Offers started without a waiting caller go through Run, which keeps their
 * unfinished tasks in running_ until they complete or Dispose drops them.
 */
#include "ads/NotificationPermissionManager.h"

#include <algorithm>
#include <utility>

#include "ads/DeviceNotificationService.h"
#include "ads/INotificationPermissionInputs.h"
#include "config/NotificationsConfig.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::ads {

NotificationPermissionManager::NotificationPermissionManager(INotificationPermissionInputs& inputs,
                                                             DeviceNotificationService& device)
    : inputs_(&inputs), device_(&device) {}

NotificationPermissionManager::~NotificationPermissionManager() = default;

// A default-built manager has no inputs and stays idle: no request is made and nothing is
// subscribed.
void NotificationPermissionManager::Initialize() {
    if (inputs_ == nullptr) {
        return;
    }
    if (inputs_->IsFirstEnter()) {
        // The answer is not needed: a player without the permission is later sent to the settings.
        Run([](NotificationPermissionManager& self) -> platform::task::Task<> {
            // The manager comes in as a parameter and not as a capture: the lambda object is gone
            // once the statement ends, while a parameter lives in the coroutine's own frame across
            // the suspension.
            const PermissionState state = co_await self.RequestPermission();
            platform::log::Logger::Log("Notifications> Permission at the first entry: {}", PermissionStateName(state));
        }(*this));
    }
    disposables_.Add(inputs_->ShaftActivationChanged().Subscribe(
        [this](common::ShaftType shaftType) { OnShaftActivated(shaftType); }));
}

// The subscription goes first, so that no shaft activation can add a task after the list is
// emptied.
void NotificationPermissionManager::Dispose() {
    disposables_.Clear();
    running_.clear();
}

platform::task::Task<PermissionState> NotificationPermissionManager::RequestPermission() {
    // Without a device there is nobody to ask, so the answer is Denied.
    if (device_ == nullptr) {
        co_return PermissionState::Denied;
    }
    if (device_->State() == PermissionState::Allowed) {
        co_return PermissionState::Allowed;
    }
    co_return co_await device_->RequestPermission();
}

// With Levels holding 5 and 12, the offer starts at level 5 and not at level 6.
void NotificationPermissionManager::OnLevelStartShowNotificationPermissionDialogIfRequired() {
    if (inputs_ == nullptr || !inputs_->IsMainMode()) {
        return;
    }
    const auto& levels = inputs_->Config().Levels;
    if (std::find(levels.begin(), levels.end(), inputs_->LevelNumber()) != levels.end()) {
        ShowNotificationPermissionDialogIfRequired();
    }
}

// One config entry must match both the level and the shaft type; the same shaft activated at
// another level starts nothing. The level is read at the activation, not after the wait for
// popups.
void NotificationPermissionManager::OnShaftActivated(common::ShaftType shaftType) {
    const std::int32_t level = inputs_->LevelNumber();
    const auto& shafts = inputs_->Config().Shafts;
    const bool configured = std::any_of(shafts.begin(), shafts.end(), [&](const config::NotificationShaftConfig& entry) {
        return entry.Level == level && entry.ShaftType == shaftType;
    });
    if (configured) {
        Run(OfferWhenNoPopup());
    }
}

// The permission is checked after the wait, so an offer that became needless while another popup
// was open is not shown.
platform::task::Task<> NotificationPermissionManager::OfferWhenNoPopup() {
    co_await platform::task::WaitUntil([this] { return !inputs_->IsAnyPopupOpen(); });
    co_await OfferIfRequired();
}

void NotificationPermissionManager::ShowNotificationPermissionDialogIfRequired() {
    if (inputs_ != nullptr) {
        Run(OfferIfRequired());
    }
}

// It uses device_ unchecked: its callers run only with inputs_ set, and the constructor that sets
// inputs_ sets device_ too.
platform::task::Task<> NotificationPermissionManager::OfferIfRequired() {
    if (device_->IsRequireToRequestPermission() && device_->State() != PermissionState::Allowed) {
        co_await ShowNotificationPermissionDialog();
    }
}

// The task completes only after the instructions popup has been answered as well; a refusal here
// ends it without that second popup.
platform::task::Task<> NotificationPermissionManager::ShowNotificationPermissionDialog() {
    if (inputs_ == nullptr) {
        co_return;
    }
    const bool agreed = co_await inputs_->ShowPermissionPopup();
    if (agreed) {
        co_await ShowNotificationsInstructionsDialog();
    }
}

platform::task::Task<> NotificationPermissionManager::ShowNotificationsInstructionsDialog() {
    if (inputs_ == nullptr) {
        co_return;
    }
    const bool toSettings = co_await inputs_->ShowInstructionsPopup();
    // Declining ends the flow without publishing anything, so subscribers hear only of a real
    // departure to the settings.
    if (toSettings) {
        PublishNativeWindowShowed();
        inputs_->GoToNotificationSettings();
    }
}

// Completed tasks are swept out at each call, so the list does not grow with every offer made.
void NotificationPermissionManager::Run(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& each) { return each.IsCompleted(); });
    // A finished task is let go; a failure nobody awaited is logged as it goes.
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

}  // namespace tobrins::ads
