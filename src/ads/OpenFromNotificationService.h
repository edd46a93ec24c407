#pragma once

#include <string>

#include "platform/task/Task.h"

namespace tobrins::ads {

class IOpenFromNotificationInputs;
class NotificationManager;

// Enters the live event whose notification opened the game, once the game scene is ready; at most
// once per run. The loading window it shows meanwhile is hidden again however the opening ends.
class OpenFromNotificationService {
public:
    static constexpr double HideDelaySeconds = 1.5;

    OpenFromNotificationService(NotificationManager& notifications, IOpenFromNotificationInputs& inputs);
    OpenFromNotificationService(const OpenFromNotificationService&) = delete;
    OpenFromNotificationService& operator=(const OpenFromNotificationService&) = delete;
    ~OpenFromNotificationService();

    // Starts the opening without waiting for it.
    void Initialize();
    // Ends an opening still waiting for the scene.
    void Dispose();

    platform::task::Task<> RunAction(std::string intentData);
    platform::task::Task<> LoadEvent(std::string intentData);

private:
    platform::task::Task<> Open();

    NotificationManager& notifications_;
    IOpenFromNotificationInputs& inputs_;
    platform::task::Task<> opening_;
};

}  // namespace tobrins::ads
