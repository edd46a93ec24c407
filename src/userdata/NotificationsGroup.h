#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The notification times planned for one game mode, Unix seconds of the server clock. The largest
// 64-bit value stands for "never".
class NotificationsGroup {
public:
    class ReadOnly;

    // When the mode ends: the event's end, or never for a mode without an end.
    std::int64_t ExpirationTimeUtc = 0;
    // When the free-worker spawner reaches the worker limit, if before the mode's end; else never.
    std::int64_t WorkerLimitReachTimeUtc = 0;
    // One hour before the mode's cones line ends, when there is one; else never.
    std::int64_t ConesLineEndedTime = 0;
    // When the next free chests become available, those before the mode's end only, in queue order.
    std::vector<std::int64_t> FreeChestsTimesUtc;

    friend bool operator==(const NotificationsGroup&, const NotificationsGroup&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NotificationsGroup>& type) {
        type.Name("NotificationsGroup")
            .Field("ExpirationTimeUtc", &NotificationsGroup::ExpirationTimeUtc, "expirationTimeUtc")
            .Field("WorkerLimitReachTimeUtc", &NotificationsGroup::WorkerLimitReachTimeUtc,
                   "workerLimitReachTimeUtc")
            .Field("ConesLineEndedTime", &NotificationsGroup::ConesLineEndedTime, "conesLineEndedTime")
            .Field("FreeChestsTimesUtc", &NotificationsGroup::FreeChestsTimesUtc, "freeChestsTimesUtc");
    }
};

// A view over a group inside the notifications record; valid while that record's view is. The
// expiration is the scheduler's own bookkeeping and not offered.
class NotificationsGroup::ReadOnly {
public:
    explicit ReadOnly(const NotificationsGroup& group) : group_(&group) {}

    std::int64_t WorkerLimitReachTimeUtc() const { return group_->WorkerLimitReachTimeUtc; }
    std::int64_t ConesLineEndedTime() const { return group_->ConesLineEndedTime; }
    const std::vector<std::int64_t>& FreeChestsTimeUtc() const { return group_->FreeChestsTimesUtc; }

private:
    const NotificationsGroup* group_;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::NotificationsGroup)
