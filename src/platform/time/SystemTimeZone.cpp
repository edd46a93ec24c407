/*
 * Looks a zone up once, at construction, and keeps a pointer into the time-zone database for the
 * later conversions. A null zone_ means UTC, whether UTC was asked for or the lookup threw;
 * resolved_ tells the two apart. A TZ value and an explicit name both go through Resolve, while an
 * unset TZ asks the library for the device's zone.
 */
#include "platform/time/SystemTimeZone.h"

#include <cstdlib>
#include <exception>

#include <date/tz.h>

#include "platform/log/Logger.h"

namespace tobrins::platform::time {
namespace {

using log::Logger;

constexpr std::string_view kUtcName = "UTC";

// TZ may name a zone as ":Area/City" or by the path of its database file.
std::string_view ZoneNameFromTzVariable(std::string_view value) {
    // The colon goes first so that ":/usr/share/zoneinfo/Europe/Berlin" still reaches the path
    // branch and ends as "Europe/Berlin".
    if (!value.empty() && value.front() == ':') {
        value.remove_prefix(1);
    }
    if (!value.empty() && value.front() == '/') {
        constexpr std::string_view kDatabaseDir = "zoneinfo/";
        const auto at = value.rfind(kDatabaseDir);
        if (at != std::string_view::npos) {
            value.remove_prefix(at + kDatabaseDir.size());
        }
    }
    return value;
}

}  // namespace

SystemTimeZone::SystemTimeZone() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        const std::string_view name = ZoneNameFromTzVariable(tz);
        if (name.empty()) {
            // An empty TZ means UTC by convention.
            resolved_ = true;
            return;
        }
        Resolve(name);
        return;
    }
    try {
        zone_ = date::current_zone();
        resolved_ = true;
    } catch (const std::exception& e) {
        Logger::Warning("TimeZone> the device's time zone is unknown ({}), using UTC", e.what());
    }
}

SystemTimeZone::SystemTimeZone(std::string_view name) {
    Resolve(name);
}

void SystemTimeZone::Resolve(std::string_view name) {
    // UTC is answered without the database, so it resolves even where the database cannot be
    // loaded.
    if (name == kUtcName) {
        resolved_ = true;
        return;
    }
    try {
        zone_ = date::locate_zone(name);
        resolved_ = true;
    } catch (const std::exception& e) {
        Logger::Warning("TimeZone> unknown time zone '{}' ({}), using UTC", name, e.what());
    }
}

std::string SystemTimeZone::Name() const {
    return zone_ != nullptr ? std::string(zone_->name()) : std::string(kUtcName);
}

std::chrono::seconds SystemTimeZone::UtcOffset(Instant instant) const {
    if (zone_ == nullptr) {
        return std::chrono::seconds::zero();
    }
    return zone_->get_info(instant).offset;
}

TimeZone::Instant SystemTimeZone::ToUtc(LocalTime local) const {
    if (zone_ == nullptr) {
        return Instant(local.time_since_epoch());
    }
    const date::local_time<LocalTime::duration> dateLocal(local.time_since_epoch());
    // Without a choice argument to_sys throws for a local time that occurs twice or is skipped.
    return zone_->to_sys(dateLocal, date::choose::earliest);
}

}  // namespace tobrins::platform::time
