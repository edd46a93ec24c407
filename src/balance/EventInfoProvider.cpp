/*
 * Turns the events config into a map of records by key, plus a vector of the same records sorted
 * by start date, which is rebuilt from the map after every change. Lookups go to the map; the
 * vector serves ordered listing and the list in the error text. The device's end offset has to be
 * set before the records are built, since every end date taken from the config includes it. The
 * AB-test group is read at that moment too, so a group that changes later leaves stored levels as
 * they are.
 */
#include "balance/EventInfoProvider.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "balance/IEventsConfigProvider.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/IEnumerableExtensions.h"
#include "config/AbTestGroup.h"
#include "platform/codec/StringHash32.h"
#include "platform/log/Logger.h"
#include "userdata/IAbTestsDataProvider.h"

namespace tobrins::balance {
namespace {

const platform::log::FeatureLog& EventInfoProviderLog() {
    static const platform::log::FeatureLog log("EventInfo");
    return log;
}

}  // namespace

EventInfoProvider::EventInfoProvider(const IEventsConfigProvider& appConfigs,
                                     userdata::IAbTestsDataProvider& abTests)
    : appConfigs_(appConfigs), abTests_(abTests) {}

std::int32_t EventInfoProvider::EndOffsetSecondsFor(const std::string& deviceId) {
    static constexpr std::array<std::int32_t, 9> offsets = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    // Widened first, so that the most negative hash has an absolute value too.
    const std::int64_t hash = platform::codec::StringHash32(deviceId);
    // With nine offsets the remainder is 0 to 8, so the index always fits: a hash of -13 becomes
    // 13, 13 % 9 is 4, and the offset is 50 seconds.
    return offsets[static_cast<std::size_t>(std::llabs(hash) % static_cast<std::int64_t>(offsets.size()))];
}

void EventInfoProvider::Initialize() {
    EventEndOffsetSeconds =
        EndOffsetSecondsFor(common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier());
    if (const auto& events = appConfigs_.Events()) {
        for (const auto& [key, config] : *events) {
            // The map key is the config's key, while the record carries the config's Id; lookups
            // go by the former.
            byKey_.insert_or_assign(
                key, EventInfo{config.Id, config.ResourceId, GetAvailabilityLevel(config.AvailabilityLevel),
                               config.StartDate, config.EndDate + EventEndOffsetSeconds});
        }
    } else {
        EventInfoProviderLog().Error("The events config is not loaded; no live events are known");
    }
    RebuildEvents();
}

std::optional<EventInfo> EventInfoProvider::operator[](const std::string& eventId) const {
    const auto found = byKey_.find(eventId);
    if (found == byKey_.end()) {
        EventInfoProviderLog().Error("Event not found. Id: {} EventsList: {}", eventId,
                                     common::IEnumerableExtensions::JoinWithComma(
                                         events_, [](const EventInfo& info) { return info.Id; }));
        return std::nullopt;
    }
    return found->second;
}

void EventInfoProvider::Set(const std::string& eventId, EventInfo info) {
    byKey_.insert_or_assign(eventId, std::move(info));
    RebuildEvents();
}

bool EventInfoProvider::TryGetEventInfo(const std::string& eventId, EventInfo& info) const {
    const auto found = byKey_.find(eventId);
    if (found == byKey_.end()) {
        return false;
    }
    // Written only on a hit: on a miss the caller's record stays untouched and, unlike with
    // operator[], nothing is logged.
    info = found->second;
    return true;
}

void EventInfoProvider::Clear() {
    byKey_.clear();
    RebuildEvents();
}

std::int32_t EventInfoProvider::GetAvailabilityLevel(std::int32_t defaultAvailabilityLevel) const {
    const auto& tests = abTests_.AbTestData().ReadOnly().Tests();
    const auto found = tests.find(UnlockLevelsAbTest);
    // A player without an entry for the test counts as group A, which falls to the default branch
    // and keeps the given level.
    const config::AbTestGroup group = found != tests.end() ? found->second : config::AbTestGroup::A;
    switch (group) {
        case config::AbTestGroup::B:
            return 6;
        case config::AbTestGroup::C:
            return 5;
        default:
            return defaultAvailabilityLevel;
    }
}

void EventInfoProvider::RebuildEvents() {
    events_.clear();
    events_.reserve(byKey_.size());
    for (const auto& [key, info] : byKey_) {
        events_.push_back(info);
    }
    // The vector was just filled in map order, and only a stable sort keeps that order between
    // events that start together.
    std::stable_sort(events_.begin(), events_.end(), [](const EventInfo& left, const EventInfo& right) {
        return left.StartDate < right.StartDate;
    });
}

}  // namespace tobrins::balance
