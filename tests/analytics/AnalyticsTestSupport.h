/*
 * Stands in for the analytics back ends, the common fields filler, the early start controller, the
 * server data, the user profile and the metrics SDK, so that tests run without any of the real
 * ones. The fakes store what they receive in public members that a test reads or sets directly,
 * and FakeModule can also be told to fail.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IAnalyticsModule.h"
#include "analytics/IAppMetricaSdk.h"
#include "analytics/ICommonFieldsFiller.h"
#include "analytics/IErrorAnalytics.h"
#include "analytics/IInitializeAnalyticsController.h"
#include "analytics/IServerAnalyticsData.h"
#include "platform/reactive/Subject.h"
#include "userdata/IAnalyticsUserProfileSource.h"

namespace tobrins::analytics::testing {

// A back end that keeps what it is given and can be told to fail.
class FakeModule final : public IAnalyticsModule, public IErrorAnalytics {
public:
    // A call is counted even when it fails. The failure travels inside the returned task and isn't
    // thrown from the call, and the stream emits only on success.
    platform::task::Task<> Initialize() override {
        ++initializeCalls;
        if (failInitialize) {
            return platform::task::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error("no start")));
        }
        initialized_.OnNext();
        return platform::task::Task<>::FromResult();
    }
    // Keeps a copy, so later changes to the caller's event don't alter what was recorded. A failed
    // send records nothing.
    void SendEvent(AnalyticsEventInfo& eventInfo) override {
        if (failSends) {
            throw std::runtime_error("back end down");
        }
        events.push_back(eventInfo);
    }
    // Keeps just the name. failSends has no effect here or in ReportError, so a fake that fails
    // its events still takes purchases and errors.
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override {
        purchases.push_back(eventInfo.Name);
    }
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override { ++disposeCalls; }
    void ReportError(common::ErrorData& errorData) override { errors.push_back(errorData); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.Name);
        }
        return names;
    }

    bool failSends = false;
    bool failInitialize = false;
    int initializeCalls = 0;
    int disposeCalls = 0;
    std::vector<AnalyticsEventInfo> events;
    std::vector<std::string> purchases;
    std::vector<common::ErrorData> errors;

private:
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

// Numbers the events it fills, as the game's filler does.
class CountingFiller final : public ICommonFieldsFiller {
public:
    // Numbers start at 1 and go up with each call, not with each event: filling one event twice
    // overwrites its index 1 with 2. Tests rely on this to notice a second filling.
    void FillCommonFields(AnalyticsEventInfo& eventInfo) override {
        eventInfo.Parameters.insert_or_assign("event_index", platform::json::Value(++count));
        eventInfo.Parameters.insert_or_assign("event_name", platform::json::Value(eventInfo.Name));
    }
    int count = 0;
};

class FakeStartedController final : public IInitializeAnalyticsController {
public:
    // Returns the member itself, so modules a test inserts later are visible to whoever asks next.
    const Modules& EnabledModules() const override { return modules; }
    analytics::AppMetricaProfileIdType AppMetricaProfileIdType() const override {
        return AppMetricaProfileIdType::UseDeviceId;
    }
    Modules modules;
};

class FakeServerData final : public IServerAnalyticsData {
public:
    // The id stays 0. Pushing a value into changed notifies subscribers but doesn't alter what
    // this returns.
    std::int32_t ServerUid() const override { return 0; }
    platform::reactive::Observable<std::int32_t> ServerIdValueChanged() const override { return changed; }
    platform::reactive::Subject<std::int32_t> changed;
};

class EmptyProfileSource final : public userdata::IAnalyticsUserProfileSource {
public:
    // No A/B test data, so nothing from a profile mixes with the fields a test expects.
    platform::json::OrderedMap<std::string, std::string> GetAbTestData() const override { return {}; }
};

// The metrics SDK's calls, kept.
class RecordingAppMetricaSdk final : public IAppMetricaSdk {
public:
    void Activate(const AppMetricaActivationSettings& settings) override { activations.push_back(settings); }
    // Name and JSON are joined by a space so that one string comparison covers both: level_up with
    // {} is kept as "level_up {}".
    void ReportEvent(const std::string& name, const std::string& json) override {
        events.push_back(name + " " + json);
    }
    void ReportError(const std::string& identifier, const std::string& message) override {
        errors.emplace_back(identifier, message);
    }
    void ReportRevenue(const AppMetricaRevenue& revenue) override { revenues.push_back(revenue); }
    void ReportAdRevenue(const AppMetricaAdRevenue& revenue) override { adRevenues.push_back(revenue); }
    // Only the number of profile reports is kept; the attributes are dropped.
    void ReportUserProfile(const AppMetricaProfileAttributes&) override { ++profiles; }
    void SetUserProfileID(const std::string& id) override { profileIds.push_back(id); }
    // Source and data are joined by a colon, so a source that contains one can't be told apart
    // from its data.
    void ReportExternalAttribution(const std::string& source, const std::string& data) override {
        attributions.push_back(source + ":" + data);
    }

    std::vector<AppMetricaActivationSettings> activations;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> errors;
    std::vector<AppMetricaRevenue> revenues;
    std::vector<AppMetricaAdRevenue> adRevenues;
    int profiles = 0;
    std::vector<std::string> profileIds;
    std::vector<std::string> attributions;
};

}  // namespace tobrins::analytics::testing
