/*
 * Works out the current daily-task day from a start time and a day length, and keeps the day and
 * week in use in the stored record. UpdateTimeIfRequired is the one place that moves them; the
 * tick, the subscription, a first read of the time and outside callers go through it. It writes
 * the record before it announces anything, so listeners find the new day already stored. A stored
 * day of -1 means that none was set yet.
 */
#include "meta/dailytasks/DailyTasksTimeService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/ServerTime.h"
#include "config/ParametersConfig.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"

namespace tobrins::meta::dailytasks {
namespace {

constexpr std::int32_t DaysInDailyTasksWeek = 7;

// Days below 0 become 0, which keeps -1 free to mean that no day is stored, and days too large for
// 32 bits stop at the maximum.
std::int32_t ClampToDayIndex(std::int64_t day) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(day, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

DailyTasksTimeService::DailyTasksTimeService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

DailyTasksTimeService::~DailyTasksTimeService() = default;

const userdata::DailyTasksData::ReadOnly& DailyTasksTimeService::Data() const {
    return deps_.tasksData->ReadOnly();
}

// An override of 0 or less counts as not set.
std::int64_t DailyTasksTimeService::FeatureStartTimeLocal() const {
    const std::int64_t cheat = Data().CheatStartTimeLocal();
    return cheat >= 1 ? cheat : deps_.parameters().DailyTasksStartTimeLocal.Time();
}

// With a day length of 86400, an offset of 2 and 200000 seconds elapsed, 200000 / 86400 gives 2
// and the day is 4. Before the start, or with a length of 0, the result is the offset alone.
std::int32_t DailyTasksTimeService::CurrentDay() const {
    const auto& parameters = deps_.parameters();
    const std::int64_t elapsed =
        std::max<std::int64_t>(common::ServerTime::CurrentLocal() - FeatureStartTimeLocal(), 0);
    const std::int64_t duration = parameters.DailyTasksDurationSeconds;
    const std::int64_t days = duration > 0 ? elapsed / duration : 0;
    return ClampToDayIndex(parameters.DailyTasksStartOffsetDays() + days);
}

bool DailyTasksTimeService::IsDayValid() const {
    const std::int32_t stored = Data().LastUpdateDay();
    // A clock behind the stored day (turned back, or a zone further west) stays on the stored day.
    return stored >= 0 && CurrentDay() <= stored;
}

std::chrono::seconds DailyTasksTimeService::TimeUntilNextDay() const {
    const auto& parameters = deps_.parameters();
    // Reverses the count of CurrentDay: stored day 4 with offset 2 is the third day from the
    // start, so it ends at 3 * 86400 = 259200 seconds, and 59200 remain after 200000.
    const std::int64_t dayFromStart =
        std::int64_t{Data().LastUpdateDay()} - parameters.DailyTasksStartOffsetDays() + 1;
    const std::int64_t end = FeatureStartTimeLocal() + parameters.DailyTasksDurationSeconds * dayFromStart;
    return std::chrono::seconds(std::max<std::int64_t>(end - common::ServerTime::CurrentLocal(), 0));
}

// Stored day 9 is day 9 % 7 + 1 = 3 of its week.
DailyTasksTime DailyTasksTimeService::TimeOfRecord() const {
    const auto& data = Data();
    return dailytasks::DailyTasksTime{
        .Week = data.CurrentWeek(),
        .Day = data.LastUpdateDay() < 0 ? 0 : data.LastUpdateDay() % DaysInDailyTasksWeek + 1};
}

DailyTasksTime DailyTasksTimeService::DailyTasksTime() {
    // While the mechanics are locked the update does nothing, and the result then has day 0.
    if (Data().LastUpdateDay() == -1) {
        UpdateTimeIfRequired();
    }
    return TimeOfRecord();
}

void DailyTasksTimeService::UpdateTimeIfRequired() {
    if (deps_.unlock != nullptr && deps_.unlock->IsMechanicsLocked()) {
        return;
    }
    // Held by value, since the record's day is overwritten below and the week comparison needs the
    // old one.
    const std::int32_t last = Data().LastUpdateDay();
    const std::int32_t day = CurrentDay();
    // The day never moves on while a completed task waits for its claim, and never moves back: a
    // clock behind the stored day keeps the stored day's tasks and their progress.
    if (last == day || Data().HasCompletedTasks() || (last >= 0 && day < last)) {
        return;
    }
    auto& data = deps_.tasksData->ReadWrite();
    data.LastUpdateDay = day;
    // Division toward zero: a first day (last -1) counts from week 0.
    const bool isSameWeek = last / DaysInDailyTasksWeek == day / DaysInDailyTasksWeek;
    // A first day of 3 stores its week but announces no new week; a first day of 9 does both.
    if (last == -1 || !isSameWeek) {
        const auto weeks = static_cast<std::int32_t>(deps_.tasksConfig ? deps_.tasksConfig().size() : 0);
        const std::int32_t week = day / DaysInDailyTasksWeek;
        // Weeks repeat once the config runs out: with 4 weeks, day 30 lies in week 4, and 4 % 4 +
        // 1 starts again at 1.
        data.CurrentWeek = weeks > 0 ? week % weeks + 1 : week + 1;
    }
    deps_.tasksData->RequestSave();
    nextDay_.OnNext(TimeOfRecord());
    if (!isSameWeek) {
        nextWeek_.OnNext(TimeOfRecord());
    }
}

void DailyTasksTimeService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(deps_.secondPassed.Subscribe([this] { OnTick(); }));
    // Runs whether or not the per-second check is active, so the stored day is brought up to date
    // at the start.
    UpdateTimeIfRequired();
}

void DailyTasksTimeService::OnTick() {
    if (isActive_) {
        UpdateTimeIfRequired();
    }
}

}  // namespace tobrins::meta::dailytasks
