#pragma once

#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "common/IReloadable.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class IAbTestsDataProvider;
}

namespace tobrins::analytics {

// The AB tests the player takes part in: one event per test that is active for the player,
// "AB_test_<test>_Group<group>", to every back end. Sent at each report, not once only, since the
// groups may have changed in between (a reload, the install campaign found).
class AbTestsEvents : public AnalyticsEventBase, public common::IReloadable {
public:
    static constexpr const char* TestActiveSessionEventTemplate = "AB_test_{}_Group{}";

    AbTestsEvents(IAnalytics& analytics, userdata::IAbTestsDataProvider& abTests)
        : AnalyticsEventBase(analytics), abTests_(abTests) {}

    // Sends the report.
    void Initialize() override { SendAbTestActiveEvent(); }
    // Sends the report again; done when it returns.
    platform::task::Task<> Reload() override;

private:
    void SendAbTestActiveEvent();

    userdata::IAbTestsDataProvider& abTests_;
};

}  // namespace tobrins::analytics
