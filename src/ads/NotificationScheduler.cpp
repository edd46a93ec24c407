/*
 * Keeps the reminder timers of each game mode in a saved record and turns them into a list of
 * notifications with firing times. UpdateNotificationSchedule writes the current mode's group, and
 * the const methods read all groups, so it should run first when fresh timers matter. Candidates
 * are placed one after another: each is moved into the day window and away from the slots already
 * taken, then checked against the time limit. Timers are UTC seconds in the record and become
 * local times when the candidates are built.
 */
#include "ads/NotificationScheduler.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "ads/INotificationScheduleSources.h"
#include "common/LongExtensions.h"
#include "common/ServerTime.h"

namespace tobrins::ads {

namespace {

// Both delays count from the moment the list is built, not from the last visit.
constexpr std::chrono::days SchedulerComeBackShort{3};
constexpr std::chrono::days SchedulerComeBackLong{7};

// Flooring to whole days gives local midnight, so the difference is the time since then: 22:30
// gives 22 and a half hours.
std::chrono::seconds SchedulerTimeOfDay(std::chrono::local_seconds time) {
    return time - std::chrono::floor<std::chrono::days>(time);
}

// Never is the largest 64-bit value and would pass as a future time, hence the second test. A
// timer due exactly now no longer counts as pending.
bool SchedulerIsPending(std::int64_t timeUtc, std::int64_t nowUtc) {
    return timeUtc > nowUtc && timeUtc != NotificationScheduler::Never;
}

}  // namespace

NotificationScheduler::NotificationScheduler(INotificationScheduleSources& sources,
                                             userdata::IUserDataProxy<userdata::NotificationsData>& record)
    : sources_(sources), record_(record) {}

void NotificationScheduler::UpdateNotificationSchedule() {
    userdata::NotificationsData& data = record_.ReadWrite();
    userdata::NotificationsGroup& group = data.NotificationsGroups[sources_.CurrentEventId()];

    // An event without an end gets Never, so its timers pass the comparisons below and the
    // clean-up does not remove its group.
    group.ExpirationTimeUtc = sources_.EventEndTimeUtc(sources_.CurrentEventId()).value_or(Never);
    const std::int64_t expiration = group.ExpirationTimeUtc;

    const std::optional<std::int64_t> workerLimit = sources_.WorkerLimitReachTimeUtc();
    // The timer must lie strictly before the end: with an end at 1000, a limit reached at 999 is
    // kept and one at 1000 becomes Never.
    group.WorkerLimitReachTimeUtc = workerLimit.has_value() && *workerLimit < expiration ? *workerLimit : Never;

    // The list is rebuilt from empty, otherwise each update would add the same chests again.
    group.FreeChestsTimesUtc.clear();
    for (const std::int64_t chest : sources_.NextFreeChestTimesUtc()) {
        if (chest < expiration) {
            group.FreeChestsTimesUtc.push_back(chest);
        }
    }

    // Zero or less means there is no time to remind of; it is stored as Never, which
    // SchedulerIsPending rejects.
    const std::int64_t conesEnd = sources_.ConesLineEndedTime();
    group.ConesLineEndedTime = conesEnd > 0 ? conesEnd : Never;

    const std::int64_t now = common::ServerTime::CurrentUtc();
    // The ids are collected first and erased afterwards, because erasing inside the loop would
    // disturb the iteration. The current mode's group can be among them if its event has ended;
    // group is not used past this point.
    std::vector<std::string> ended;
    for (const auto& [modeId, modeGroup] : data.NotificationsGroups) {
        if (modeGroup.ExpirationTimeUtc < now) {
            ended.push_back(modeId);
        }
    }
    for (const std::string& modeId : ended) {
        data.NotificationsGroups.erase(modeId);
    }
    record_.ForceSave();
}

// The order is a priority, since earlier entries claim their times first. Each kind has its own
// loop over the groups, so the worker limits of all modes come before the first chest of any mode.
std::vector<NotificationData> NotificationScheduler::GetOrderedNotificationsList() const {
    std::vector<NotificationData> list;
    if (const std::optional<EventNotificationInfo> event = sources_.NextEventNotification()) {
        list.push_back({NotificationType::Event, event->Time, event->EventId, *event});
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    const auto& groups = record_.ReadOnly().Data().NotificationsGroups;
    for (const auto& [modeId, group] : groups) {
        if (SchedulerIsPending(group.WorkerLimitReachTimeUtc, now)) {
            list.push_back({NotificationType::WorkerLimit,
                            common::LongExtensions::ToLocalDateTime(group.WorkerLimitReachTimeUtc), modeId,
                            std::nullopt});
        }
    }
    for (const auto& [modeId, group] : groups) {
        for (const std::int64_t chest : group.FreeChestsTimesUtc) {
            if (SchedulerIsPending(chest, now)) {
                list.push_back({NotificationType::FreeChest, common::LongExtensions::ToLocalDateTime(chest), modeId,
                                std::nullopt});
            }
        }
    }
    for (const auto& [modeId, group] : groups) {
        if (SchedulerIsPending(group.ConesLineEndedTime, now)) {
            list.push_back({NotificationType::PineConesLineEnd,
                            common::LongExtensions::ToLocalDateTime(group.ConesLineEndedTime), modeId,
                            std::nullopt});
        }
    }
    const std::chrono::local_seconds localNow = common::LongExtensions::ToLocalDateTime(now);
    list.push_back({NotificationType::ThreeDays, localNow + SchedulerComeBackShort, std::string(), std::nullopt});
    list.push_back({NotificationType::SevenDays, localNow + SchedulerComeBackLong, std::string(), std::nullopt});
    return list;
}

std::vector<NotificationData> NotificationScheduler::GetNotificationToSchedule() const {
    const std::chrono::local_seconds lastVisit = common::LongExtensions::ToLocalDateTime(sources_.LastVisitTimeUtc());
    std::vector<std::chrono::local_seconds> scheduled;
    std::vector<NotificationData> result;
    for (NotificationData candidate : GetOrderedNotificationsList()) {
        const std::chrono::local_seconds adjusted = GetAdjustedTime(candidate.LocalTime, scheduled);
        // The limit applies to the moved time. With a last visit on Monday at 20:00, a chest due
        // on Wednesday at 19:00 is within 47 hours, but if a taken slot pushes it to 21:00 it is
        // 49 hours away and dropped.
        if (!IsTimeLimitValid(candidate.Type, adjusted, lastVisit)) {
            continue;
        }
        // Only accepted times are recorded, so a dropped candidate does not push later ones back.
        scheduled.push_back(adjusted);
        candidate.LocalTime = adjusted;
        result.push_back(std::move(candidate));
    }
    return result;
}

// Repeats the single step, as one move can cause the next. With 09:00 tomorrow taken, 23:00 first
// becomes 09:00 tomorrow, then 13:00, and the third round finds nothing to change. Each move goes
// forward in time; after MaxAdjustRounds the time reached so far is returned.
std::chrono::local_seconds NotificationScheduler::GetAdjustedTime(
    std::chrono::local_seconds time, const std::vector<std::chrono::local_seconds>& scheduled) {
    for (int round = 0; round < MaxAdjustRounds; ++round) {
        std::chrono::local_seconds adjusted{};
        if (!TryAdjustTime(time, scheduled, adjusted)) {
            break;
        }
        time = adjusted;
    }
    return time;
}

// Makes at most one move per call and returns whether it did; adjusted equals time when it returns
// false. The taken slots are looked at only for a time already inside the window.
bool NotificationScheduler::TryAdjustTime(std::chrono::local_seconds time,
                                          const std::vector<std::chrono::local_seconds>& scheduled,
                                          std::chrono::local_seconds& adjusted) {
    const std::chrono::local_seconds midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::seconds timeOfDay = SchedulerTimeOfDay(time);
    adjusted = time;
    // Both bounds belong to the window: 09:00:00 and 22:00:00 stay, while 22:00:01 moves to 09:00
    // the next day.
    if (timeOfDay < DayTimeMin) {
        adjusted = midnight + DayTimeMin;
    } else if (timeOfDay > DayTimeMax) {
        adjusted = midnight + std::chrono::days(1) + DayTimeMin;
    } else {
        // A slot exactly the spacing before is no clash: the search goes on to the older slots, so
        // that a time moved behind one slot cannot stop on another.
        const auto clash = std::find_if(scheduled.rbegin(), scheduled.rend(), [time](std::chrono::local_seconds s) {
            // Both comparisons are strict. For 13:00, a slot at 09:00 is no clash, while one at
            // 10:00 is and moves the time to 14:00.
            return time - CooldownTime < s && s < time + CooldownTime;
        });
        if (clash != scheduled.rend()) {
            adjusted = *clash + CooldownTime;
        }
    }
    return adjusted != time;
}

// Exactly 48 hours after the last visit is already too late. The come-back reminders are exempt,
// as they lie three and seven days ahead and could not pass.
bool NotificationScheduler::IsTimeLimitValid(NotificationType type, std::chrono::local_seconds notificationTime,
                                             std::chrono::local_seconds lastVisitTimeLocal) {
    switch (type) {
        case NotificationType::Event:
        case NotificationType::WorkerLimit:
        case NotificationType::FreeChest:
        case NotificationType::PineConesLineEnd:
            return notificationTime - lastVisitTimeLocal < TimeLimit;
        case NotificationType::Undefined:
        case NotificationType::ThreeDays:
        case NotificationType::SevenDays:
            break;
    }
    return true;
}

}  // namespace tobrins::ads
