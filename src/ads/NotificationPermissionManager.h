#pragma once

#include <memory>
#include <vector>

#include "ads/PermissionState.h"
#include "common/ShaftType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

class DeviceNotificationService;
class INotificationPermissionInputs;

// Asks for the permission to notify: the system's request at the first entry, later the game's
// own popup at the levels and shaft activations the notification config names, which leads the
// player through an instructions popup to the system's notification settings.
class NotificationPermissionManager {
public:
    // Asks nothing and offers nothing: for a scene without local notifications.
    NotificationPermissionManager() = default;
    NotificationPermissionManager(INotificationPermissionInputs& inputs, DeviceNotificationService& device);
    NotificationPermissionManager(const NotificationPermissionManager&) = delete;
    NotificationPermissionManager& operator=(const NotificationPermissionManager&) = delete;
    virtual ~NotificationPermissionManager();

    void Initialize();
    void Dispose();

    // Allowed at once when it already is; else the platform's request and its answer.
    platform::task::Task<PermissionState> RequestPermission();
    // Starts the offer without waiting when the level the main game starts asks for it.
    virtual void OnLevelStartShowNotificationPermissionDialogIfRequired();
    void ShowNotificationPermissionDialogIfRequired();
    platform::task::Task<> ShowNotificationPermissionDialog();
    platform::task::Task<> ShowNotificationsInstructionsDialog();

    // Right before the system's notification settings are opened.
    platform::reactive::Observable<platform::reactive::Unit> NativeWindowShowed() const {
        return nativeWindowShowed_.AsObservable();
    }

protected:
    void PublishNativeWindowShowed() { nativeWindowShowed_.OnNext(platform::reactive::Unit{}); }

private:
    platform::task::Task<> OfferIfRequired();
    platform::task::Task<> OfferWhenNoPopup();
    void OnShaftActivated(common::ShaftType shaftType);
    void Run(platform::task::Task<> task);

    INotificationPermissionInputs* inputs_ = nullptr;
    DeviceNotificationService* device_ = nullptr;
    platform::reactive::Subject<platform::reactive::Unit> nativeWindowShowed_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::ads
