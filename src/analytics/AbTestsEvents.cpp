/*
 * Turns the player's calculated AB tests into one analytics event each. Start-up and reload share
 * the same synchronous send, so Reload hands back a task that is already completed.
 */
#include "analytics/AbTestsEvents.h"

#include <cstdint>

#include <fmt/format.h>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/reflect/Registry.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"

namespace tobrins::analytics {

platform::task::Task<> AbTestsEvents::Reload() {
    SendAbTestActiveEvent();
    return platform::task::Task<>::FromResult();
}

void AbTestsEvents::SendAbTestActiveEvent() {
    const userdata::AbTestData::ReadOnly& data = abTests_.AbTestData().ReadOnly();
    const platform::reflect::EnumInfo& groups = platform::reflect::EnumInfoOf<config::AbTestGroup>();
    for (const auto& [test, calculated] : data.CalculatedTests()) {
        if (!calculated) {
            continue;
        }
        // The calculated flag and the group come from two separate collections; a flagged test
        // without a group entry sends nothing.
        const auto found = data.Tests().find(test);
        if (found == data.Tests().end()) {
            continue;
        }
        // A group value the enum does not name is reported as "?": test "Shop" then gives
        // "AB_test_Shop_Group?".
        const std::string* group = groups.NameOf(static_cast<std::int64_t>(found->second));
        AnalyticsEventInfo eventInfo(fmt::format(fmt::runtime(TestActiveSessionEventTemplate), test,
                                                 group != nullptr ? *group : std::string("?")),
                                     AnalyticsEventInfo::AllAnalytics());
        Send(eventInfo);
    }
}

}  // namespace tobrins::analytics
