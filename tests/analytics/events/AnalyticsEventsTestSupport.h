/*
 * Gives the analytics tests in-memory versions of two interfaces, so that results can be read back
 * as plain data. One keeps the events handed to it in order of arrival, and the tests compare
 * names and parameter keys as vectors, so order counts as well as content. The other holds a
 * single statistics record and counts the save calls.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/IAnalytics.h"
#include "platform/reactive/Subject.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::events::test_support {

// The analytics front of the groups' tests: keeps every event it is handed.
class RecordingAnalytics final : public IAnalytics {
public:
    // Stores a copy, so a later change to the sender's object does not alter what was recorded.
    void SendEvent(AnalyticsEventInfo& eventInfo) override { events.push_back(eventInfo); }
    // Purchase events leave no trace here, so a test cannot assert on them through this class.
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo&) override {}
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.Name);
        }
        return names;
    }
    static std::vector<std::string> Keys(const AnalyticsEventInfo& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.Parameters) {
            keys.push_back(key);
        }
        return keys;
    }

    std::vector<AnalyticsEventInfo> events;
    platform::reactive::Subject<platform::reactive::Unit> initialized;
};

// The statistics record in memory.
class MemoryStatistics final : public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    userdata::StatisticsData& ReadWrite() override { return data; }
    void SetReadWrite(userdata::StatisticsData record) override { data = std::move(record); }
    const userdata::StatisticsData& ReadOnly() const override { return data; }
    // Shares its counter with ForceSave, so a test sees how many saves were asked for but not of
    // which kind.
    void RequestSave() override { ++saveRequests; }
    void ForceSave() override { ++saveRequests; }
    void ForceIsDirty() override {}

    userdata::StatisticsData data;
    int saveRequests = 0;
};

}  // namespace tobrins::analytics::events::test_support
