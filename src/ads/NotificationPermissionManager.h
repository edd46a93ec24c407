#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

// Asks for the permission to notify at the levels the notification config names.
//
// Declared here with what the portal sequence calls; the dialog comes with the notifications.
// Until then it asks nothing.
class NotificationPermissionManager {
public:
    NotificationPermissionManager() = default;
    NotificationPermissionManager(const NotificationPermissionManager&) = delete;
    NotificationPermissionManager& operator=(const NotificationPermissionManager&) = delete;
    virtual ~NotificationPermissionManager() = default;

    // Starts the dialog without waiting when the level asks for it.
    virtual void OnLevelStartShowNotificationPermissionDialogIfRequired() {}

    // Each time the system's permission dialog is shown.
    platform::reactive::Observable<platform::reactive::Unit> NativeWindowShowed() const {
        return nativeWindowShowed_.AsObservable();
    }

protected:
    void PublishNativeWindowShowed() { nativeWindowShowed_.OnNext(platform::reactive::Unit{}); }

private:
    platform::reactive::Subject<platform::reactive::Unit> nativeWindowShowed_;
};

}  // namespace tobrins::ads
