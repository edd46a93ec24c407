#pragma once

#include <cstdint>

#include "common/ShaftType.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"

namespace tobrins::config {
struct NotificationsConfig;
}

namespace tobrins::ads {

// What the notification permission flow reads and shows of the game scene.
class INotificationPermissionInputs {
public:
    virtual ~INotificationPermissionInputs() = default;

    // The player's first entry into the game.
    virtual bool IsFirstEnter() const = 0;
    virtual bool IsMainMode() const = 0;
    // The player's level index + 1.
    virtual std::int32_t LevelNumber() const = 0;
    // The moments of progress that offer the permission.
    virtual const config::NotificationsConfig& Config() const = 0;
    // The type of each shaft on the field whose activation changes.
    virtual platform::reactive::Observable<common::ShaftType> ShaftActivationChanged() = 0;
    virtual bool IsAnyPopupOpen() const = 0;
    // The permission popup's first answer: true for its yes button.
    virtual platform::task::Task<bool> ShowPermissionPopup() = 0;
    // The instructions popup's first answer: true for its ok button.
    virtual platform::task::Task<bool> ShowInstructionsPopup() = 0;
    // Opens the system's notification settings of the application.
    virtual void GoToNotificationSettings() = 0;
};

}  // namespace tobrins::ads
