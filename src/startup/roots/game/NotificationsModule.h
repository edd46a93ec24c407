#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class NotificationManager;
class NotificationPermissionManager;
class NotificationScheduler;
class OpenFromNotificationService;
}  // namespace tobrins::ads

namespace tobrins::startup {

class GameContext;
class TeardownSequence;

namespace game {

// The local notifications of the game scene: the scheduler over the notifications record, the
// manager with its permission flow, and the opening of an event from the notification that
// launched the game; also what the scene hands the run's playable.
class NotificationsModule final {
public:
    explicit NotificationsModule(GameContext& ctx);
    ~NotificationsModule();
    NotificationsModule(const NotificationsModule&) = delete;
    NotificationsModule& operator=(const NotificationsModule&) = delete;

    // After the popups; before the portal, which offers the permission at a level's start.
    void BindNotifications();
    // In the start order: the manager; later the opening, then the playable's reward giver.
    void InitializeNotificationManager();
    void InitializeOpenFromNotification();
    void SetPlayableLateDependencies();
    void DisposeNotifications(TeardownSequence& teardown);

    ads::NotificationManager& NotificationManager() const {
        return SceneService(notificationManager_, "NotificationManager");
    }
    ads::NotificationPermissionManager& NotificationPermissionManager() const;

private:
    struct Inputs;

    GameContext& ctx_;
    std::unique_ptr<Inputs> inputs_;
    std::unique_ptr<ads::NotificationScheduler> scheduler_;
    std::unique_ptr<ads::NotificationManager> notificationManager_;
    std::unique_ptr<ads::OpenFromNotificationService> openFromNotification_;
    // The run's playable holds the scene's reward giver until the teardown takes it back.
    bool playableLinked_ = false;
};

}  // namespace game
}  // namespace tobrins::startup
