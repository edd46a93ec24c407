#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ServerTime.h"
#include "events/EventInfo.h"
#include "events/EventsService.h"
#include "events/IEventCalendar.h"
#include "events/IEventConfigsLoader.h"
#include "events/IEventReloadService.h"
#include "platform/log/Logger.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/Task.h"
#include "userdata/CrownResource.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::events::test_support {

// A calendar the test writes; ordered as given, as the config would be.
class FakeCalendar final : public IEventCalendar {
public:
    const std::vector<EventInfo>& Events() const override { return events; }
    // Goes through TryGetEventInfo, but a miss here also writes an error line, which matters to a
    // test that counts logged errors.
    std::optional<EventInfo> operator[](const std::string& eventId) const override {
        EventInfo info;
        if (TryGetEventInfo(eventId, info)) {
            return info;
        }
        platform::log::Logger::Error("Event not found. Id: {}", eventId);
        return std::nullopt;
    }
    // On a miss `info` keeps whatever the caller had in it. With duplicate ids the first entry in
    // list order wins.
    bool TryGetEventInfo(const std::string& eventId, EventInfo& info) const override {
        for (const EventInfo& entry : events) {
            if (entry.Id == eventId) {
                info = entry;
                return true;
            }
        }
        return false;
    }

    std::vector<EventInfo> events;
};

class FakeCrowns final : public userdata::ICrownResourceProvider {
public:
    userdata::IUserDataProxy<userdata::CrownResource>& CrownResource() override { return crowns; }
    userdata::DetachedUserDataProxy<userdata::CrownResource> crowns;
};

class FakeStatistics final : public userdata::IStatisticsDataProvider {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
};

class FakeConfigsLoader final : public IEventConfigsLoader {
public:
    // Records the request and loads nothing; repeated types are kept, in call order.
    platform::task::Task<> LoadConfigsForEvent(common::EventType eventType) override {
        loaded.push_back(eventType);
        return platform::task::Task<>::FromResult();
    }
    std::vector<common::EventType> loaded;
};

class FakeReloadService final : public IEventReloadService {
public:
    bool IsReloading() const override { return reloading; }
    platform::task::Task<> ReloadWithEventId(std::string eventId, common::EventType eventType,
                                             ReloadEnded reloadEnded) override {
        // The callback is dropped without being called, so code that waits for reloadEnded sees no
        // end of the reload from this fake.
        static_cast<void>(reloadEnded);
        switches.emplace_back(std::move(eventId), eventType);
        return platform::task::Task<>::FromResult();
    }
    platform::task::Task<> VersionUpgradeReload() override { return platform::task::Task<>::FromResult(); }

    bool reloading = false;
    std::vector<std::pair<std::string, common::EventType>> switches;
};

// A fixed game clock the test moves, in the main game, on a frame loop of the test's own.
class EventsClockFixture : public platform::task::FrameLoopFixture {
protected:
    EventsClockFixture() {
        // The source reads now_ at each call, so assigning now_ moves the time at once.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        EventsService::SetEventId("Main", common::EventType::Main);
    }
    ~EventsClockFixture() override {
        EventsService::SetEventId("Main", common::EventType::Main);
        // The installed source captures `this`; replacing it here keeps later tests from calling
        // into a destroyed fixture.
        common::ServerTime::SetCurrentUtcSource({});
    }

    static void Await(platform::task::Task<> task) {
        // A fatal assertion returns from this helper only, so the test body carries on after a
        // task that was still pending.
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    std::int64_t now_ = 1'000'000;
};

}  // namespace tobrins::events::test_support
