#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "ads/NotificationData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/NotificationsData.h"

namespace tobrins::ads {

class INotificationScheduleSources;

// Works out which local notifications to send when the game goes to the background, and when.
// The timers of each game mode are kept in the notifications record, so that the reminders of the
// mode the player left are still sent. Times fire in the daytime window, at least four hours
// apart; most kinds are dropped beyond two days after the last visit.
class NotificationScheduler {
public:
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
    static constexpr std::chrono::hours DayTimeMin{9};
    static constexpr std::chrono::hours DayTimeMax{22};
    static constexpr std::chrono::hours TimeLimit{48};
    static constexpr std::chrono::hours CooldownTime{4};
    static constexpr int MaxAdjustRounds = 100;

    NotificationScheduler(INotificationScheduleSources& sources,
                          userdata::IUserDataProxy<userdata::NotificationsData>& record);

    // Stores the current mode's timers and drops the groups of ended events.
    void UpdateNotificationSchedule();
    // The candidates with their times moved into the window and apart, those past the limit left out.
    std::vector<NotificationData> GetNotificationToSchedule() const;
    // Every candidate in the order they claim their times.
    std::vector<NotificationData> GetOrderedNotificationsList() const;

    static std::chrono::local_seconds GetAdjustedTime(std::chrono::local_seconds time,
                                                      const std::vector<std::chrono::local_seconds>& scheduled);
    static bool TryAdjustTime(std::chrono::local_seconds time,
                              const std::vector<std::chrono::local_seconds>& scheduled,
                              std::chrono::local_seconds& adjusted);
    static bool IsTimeLimitValid(NotificationType type, std::chrono::local_seconds notificationTime,
                                 std::chrono::local_seconds lastVisitTimeLocal);

private:
    INotificationScheduleSources& sources_;
    userdata::IUserDataProxy<userdata::NotificationsData>& record_;
};

}  // namespace tobrins::ads
