/*
 * Runs AbTestsEvents on real user data records, kept in a temporary save directory, and collects
 * the event names it sends. The recorder is never cleared, so the final list holds the output of
 * Initialize and of both Reload calls together.
 */
#include "analytics/AbTestsEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AnalyticsPurchaseEventInfo.h"
#include "analytics/AnrManager.h"
#include "analytics/IAnalytics.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/reactive/Subject.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {
namespace {

using config::AbTestGroup;

// Checks each event as it arrives: it must go to all back ends and carry no parameters, so test
// and group travel in the name alone.
class AbTestsRecordingAnalytics final : public IAnalytics {
public:
    void SendEvent(AnalyticsEventInfo& eventInfo) override {
        names.push_back(eventInfo.Name);
        EXPECT_EQ(*eventInfo.AnalyticsToSend, *AnalyticsEventInfo::AllAnalytics());
        EXPECT_TRUE(eventInfo.Parameters.empty());
    }
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo&) override {}
    // Nothing in this test fires this stream, so the expected reports come without it.
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized;
    }
    std::vector<std::string> names;
    platform::reactive::Subject<platform::reactive::Unit> initialized;
};

class AbTestsRecords final : public userdata::IAbTestsDataProvider {
public:
    explicit AbTestsRecords(userdata::UserDataSaver& saver) : abTests(saver) {}
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests; }
    userdata::UserDataProxy<userdata::AbTestData> abTests;
};

TEST(AbTestsEventsTest, EachReportNamesEveryActiveTestWithItsGroup) {
    platform::device::test_support::TemporaryDirectory directory;
    // The save directory is static state, set before the saver is built and reset at the end. The
    // inner block destroys the saver and records before that reset.
    userdata::UserDataSaver::SetSaveDirectoryForTests(directory.Path());
    {
        AnrManager anr;
        userdata::UserDataSaver saver(anr);
        AbTestsRecords records(saver);
        AbTestsRecordingAnalytics analytics;
        AbTestsEvents events(analytics, records);

        events.Initialize();
        EXPECT_TRUE(analytics.names.empty()) << "no calculated tests, no events";

        userdata::AbTestData& data = records.abTests.ReadWrite();
        // A test is reported only when it is marked true in CalculatedTests and has a group in
        // Tests: idle is marked false and gone has no group, which leaves shop and cones.
        data.Tests.insert_or_assign("cones", AbTestGroup::B);
        data.Tests.insert_or_assign("shop", AbTestGroup::H);
        data.Tests.insert_or_assign("idle", AbTestGroup::A);
        data.CalculatedTests.insert_or_assign("shop", true);
        data.CalculatedTests.insert_or_assign("idle", false);
        data.CalculatedTests.insert_or_assign("gone", true);
        data.CalculatedTests.insert_or_assign("cones", true);

        ASSERT_TRUE(events.Reload().IsCompleted());
        events.Reload().GetResult();
        // Shop comes before cones, as CalculatedTests was filled, although Tests received cones
        // first. Each Reload repeats the full pair, hence four names.
        const std::vector<std::string> once{"AB_test_shop_GroupH", "AB_test_cones_GroupB"};
        EXPECT_EQ(analytics.names, (std::vector<std::string>{once[0], once[1], once[0], once[1]}));
    }
    userdata::UserDataSaver::SetSaveDirectoryForTests({});
}

}  // namespace
}  // namespace tobrins::analytics
