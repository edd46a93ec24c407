/*
 * Runs the game's analytics controller, its ad revenue bridge and the stored-event migration
 * against real files in a temporary directory. The controller fixture prepares two back ends as
 * already started and leaves the dump to be loaded by the controller, then the tests compare what
 * each one received. Migration tests share a saver across runs and look at the files left behind.
 * Both fixtures redirect the global save directory and must put it back, or later tests in the
 * process would inherit it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsMigration.h"
#include "analytics/AnrManager.h"
#include "analytics/AppMetricaAnalyticsAdapter.h"
#include "analytics/DumpAnalyticsAdapter.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;

// Serves both provider interfaces from one saver, which is why the fixture passes the same object
// twice to the controller.
class GameAnalyticsRecords final : public userdata::IStatisticsDataProvider,
                                   public userdata::IAbTestsDataProvider {
public:
    explicit GameAnalyticsRecords(userdata::UserDataSaver& saver) : statistics_(saver), abTests_(saver) {}
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics_; }
    userdata::IUserDataProxy<userdata::AbTestData>& AbTestData() override { return abTests_; }

private:
    userdata::UserDataProxy<userdata::StatisticsData> statistics_;
    userdata::UserDataProxy<userdata::AbTestData> abTests_;
};

// The game's analytics over a save directory of its own, with a real dump, a real metrics
// adapter over a recording SDK and a fake app analytics back end started early.
class GameAnalyticsTest : public ::testing::Test {
protected:
    GameAnalyticsTest() {
        // This has to come before the first ReadWrite() on the records below, so that their data
        // belongs to the temporary directory.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        AnalyticsAdaptersFactory::Platform platform;
        platform.PersistentDirectory = directory_.Path();
        platform.AppMetrica = &sdk_;
        factory_ = std::make_unique<AnalyticsAdaptersFactory>(std::move(platform));
        // Dump is enabled but is missing from the early list and from started_, so it is the one
        // back end that still has to be created during Start().
        config_->EnabledAnalytics = {AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Firebase};
        config_->OnInitializeEnabledAnalytics = {AnalyticsName::AppMetrica, AnalyticsName::Firebase};
        started_.modules.insert_or_assign(
            AnalyticsName::AppMetrica,
            std::make_shared<AppMetricaAnalyticsAdapter>(sdk_, AppMetricaProfileIdType::UseDeviceId, false));
        started_.modules.insert_or_assign(AnalyticsName::Firebase, firebase_);
        // Firebase counts as loaded in an earlier session, which leaves Dump and AppMetrica as the
        // new ones.
        records_.Statistics().ReadWrite().PreviousLoadedAnalytics = {AnalyticsName::Firebase};
        analytics_ = std::make_unique<TobrinsAnalyticsController>(
            started_, records_, records_, filler_, serverData_, *factory_, [] { return std::int64_t{0}; },
            nullptr);
    }
    // The controller is destroyed while the save directory still points at the temporary one, so
    // anything it writes on the way out stays there. The members it refers to are destroyed later.
    ~GameAnalyticsTest() override {
        analytics_.reset();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // Expects initialization to finish synchronously. A failed ASSERT leaves just this helper, and
    // the test body carries on.
    void Start() {
        auto initialized = analytics_->Initialize(std::make_shared<TobrinsAnalyticsArguments>(config_));
        ASSERT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
    }
    // Returns the path of the first dump adapter, or an empty path if there is none. Call it after
    // Start() and before Dispose(), while the controller's adapters can still be asked.
    std::filesystem::path DumpFile() const {
        for (DumpAnalyticsAdapter* dump :
             analytics_->Controller()->GetAdaptersOfType<DumpAnalyticsAdapter>()) {
            return dump->DumpFilePath();
        }
        return {};
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    GameAnalyticsRecords records_{saver_};
    testing::RecordingAppMetricaSdk sdk_;
    std::shared_ptr<testing::FakeModule> firebase_ = std::make_shared<testing::FakeModule>();
    testing::FakeStartedController started_;
    testing::CountingFiller filler_;
    testing::FakeServerData serverData_;
    std::shared_ptr<AnalyticsConfig> config_ = std::make_shared<AnalyticsConfig>();
    std::unique_ptr<AnalyticsAdaptersFactory> factory_;
    std::unique_ptr<TobrinsAnalyticsController> analytics_;
};

// The first event is sent with no controller running and must neither throw nor get lost. It
// arrives ahead of the later one in both back ends, and the dump numbers them 1 and 2.
TEST_F(GameAnalyticsTest, AnEventBeforeTheStartIsKeptAndReachesTheBackEndsOnceItStarts) {
    AnalyticsEventInfo early("level_achieved");
    EXPECT_NO_THROW(analytics_->SendEvent(early));
    Start();
    AnalyticsEventInfo later("later");
    analytics_->SendEvent(later);

    EXPECT_EQ(firebase_->Names(), (std::vector<std::string>{"level_achieved", "later"}));
    // The path is taken before Dispose() and the file is read after it, when the adapter is done
    // with its output.
    const std::filesystem::path dump = DumpFile();
    analytics_->Dispose();
    EXPECT_EQ(platform::device::FileSystem::ReadAllText(dump).value_or(""),
              "{\"event_index\":1,\"event_name\":\"level_achieved\"}\n{\"event_index\":2,\"event_name\":"
              "\"later\"}\n");
}

// The earlier entry stays in front and the new names follow in the order of EnabledAnalytics.
// Firebase is enabled again but must not appear twice.
TEST_F(GameAnalyticsTest, RecordsTheNewlyLoadedBackEndsOnceEach) {
    Start();
    EXPECT_EQ(records_.Statistics().ReadOnly().PreviousLoadedAnalytics,
              (std::vector<AnalyticsName>{AnalyticsName::Firebase, AnalyticsName::Dump,
                                          AnalyticsName::AppMetrica}));
}

// Three impressions are sent: a banner of 0.02, a rewarded one of -1.0, and the same rewarded one
// after Dispose(). The first two are republished and reach Firebase as game events, but just the
// positive one yields a revenue record. The third must leave no trace.
TEST_F(GameAnalyticsTest, AdRevenueGivesTheGameEventAndTheRevenueRecordsUnlessItIsNegative) {
    Start();
    platform::reactive::Subject<ads::AdRevenueInfo> rewarded;
    platform::reactive::Subject<ads::AdRevenueInfo> banner;
    platform::reactive::Subject<ads::AdRevenueInfo> interstitial;
    TobrinsAdRevenueBridge bridge(*analytics_, rewarded, banner, interstitial);
    std::vector<double> republished;
    // Subscribes before the bridge starts so that no impression is missed. The lambda holds a
    // reference to republished, which therefore has to outlive the subscription.
    auto listening = bridge.AdRevenuePaidStream().Subscribe(
        [&](const ads::AdRevenueInfo& info) { republished.push_back(info.Info.Revenue); });
    bridge.Initialize();

    ads::AdRevenueInfo impression{ads::AdRevenueSource::Banner,
                                  {.AdUnitIdentifier = "unit",
                                   .AdFormat = "BANNER",
                                   .NetworkName = "net",
                                   .NetworkPlacement = "np",
                                   .CreativeIdentifier = "c",
                                   .Placement = "home",
                                   .Revenue = 0.02,
                                   .RevenuePrecision = "exact",
                                   .DspName = ""}};
    banner.OnNext(impression);
    impression.Type = ads::AdRevenueSource::Rewarded;
    impression.Info.Revenue = -1.0;
    rewarded.OnNext(impression);
    bridge.Dispose();
    rewarded.OnNext(impression);

    EXPECT_EQ(republished, (std::vector<double>{0.02, -1.0}));
    EXPECT_EQ(firebase_->Names(), (std::vector<std::string>{"ad_revenue_watched", "ad_revenue_watched"}));
    // ASSERT rather than EXPECT, because the lines below index the first element.
    ASSERT_EQ(sdk_.adRevenues.size(), 1u)
        << "the banner's record goes to the metrics back end; the negative one not";
    EXPECT_EQ(sdk_.adRevenues[0].AdType, "Rewarded");
    EXPECT_EQ(sdk_.adRevenues[0].Currency, "USD");
    // Counts by prefix, name plus opening brace, so other events recorded by the SDK do not affect
    // the result.
    const auto metricsEvents =
        std::count_if(sdk_.events.begin(), sdk_.events.end(),
                      [](const std::string& event) { return event.starts_with("ad_revenue_watched {"); });
    EXPECT_EQ(metricsEvents, 1) << "only the rewarded impression's event reaches the metrics back end";
    listening.Dispose();
}

class MigrationTest : public ::testing::Test {
protected:
    MigrationTest() { userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path()); }
    ~MigrationTest() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    // Acts as one application start: a new migration object runs to completion, then ForceSave()
    // puts its record on disk, where the test reads it.
    void Run() {
        AnalyticsMigration migration(
            saver_, [] { return nullptr; }, directory_.Path());
        auto done = migration.Initialize(nullptr);
        ASSERT_TRUE(done.IsCompleted());
        done.GetResult();
        saver_.ForceSave();
    }
    void StoreAnEvent() {
        std::filesystem::create_directories(directory_ / "OstrelAnalytics");
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before Run() starts.
        std::ofstream(directory_ / "OstrelAnalytics" / "A") << "event";
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
};

// Each round starts from a different record: no file at all for the empty string, unparsable JSON,
// and a valid record that lists another version. In all three the first run must delete the events
// and write "2.29.0" into the record, and the second must leave new events alone.
TEST_F(MigrationTest, WipesTheStoredEventsOncePerInstallEvenAfterABrokenRecord) {
    for (const char* record : {"", "{broken", R"({"dumpVersions":["1.0.0"]})"}) {
        if (*record != '\0') {
            ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
                directory_ / "dumpOstrelAnalyticsData.json", record));
        }
        StoreAnEvent();
        Run();
        EXPECT_FALSE(std::filesystem::exists(directory_ / "OstrelAnalytics")) << record;
        const std::string saved =
            platform::device::FileSystem::ReadAllText(directory_ / "dumpOstrelAnalyticsData.json")
                .value_or("");
        EXPECT_NE(saved.find("2.29.0"), std::string::npos) << record;

        // New events are stored because the first run removed the directory. If the second run
        // wiped again, events collected between two starts would be lost.
        StoreAnEvent();
        Run();
        EXPECT_TRUE(std::filesystem::exists(directory_ / "OstrelAnalytics" / "A"))
            << "the second start keeps them";
        std::filesystem::remove(directory_ / "dumpOstrelAnalyticsData.json");
    }
}

}  // namespace
}  // namespace tobrins::analytics
