/*
 * Derives local times and day starts from the two virtual conversions, UtcOffset and ToUtc, and
 * holds the current zone as a non-owning pointer.
 */
#include "platform/time/TimeZone.h"

#include "platform/time/SystemTimeZone.h"

namespace tobrins::platform::time {
namespace {

const TimeZone* currentZone = nullptr;

const TimeZone& SystemZone() {
    // Built on first use, so a later change to TZ goes unnoticed.
    static const SystemTimeZone zone;
    return zone;
}

}  // namespace

TimeZone::LocalTime TimeZone::ToLocalTime(Instant instant) const {
    return LocalTime(instant.time_since_epoch() + UtcOffset(instant));
}

std::chrono::local_days TimeZone::LocalMidnight(Instant instant) const {
    return std::chrono::floor<std::chrono::days>(ToLocalTime(instant));
}

TimeZone::Instant TimeZone::StartOfLocalDay(Instant instant) const {
    // Midnight is converted with its own offset, which can differ from the instant's on a day the
    // clocks change.
    return ToUtc(LocalMidnight(instant));
}

const TimeZone& TimeZone::Current() {
    return currentZone != nullptr ? *currentZone : SystemZone();
}

void TimeZone::SetCurrent(const TimeZone* zone) {
    currentZone = zone;
}

}  // namespace tobrins::platform::time
