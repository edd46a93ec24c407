/*
 * Tests a whole start of the analytics: a controller is built over a temporary directory and an
 * adapters factory whose metrics back end writes into a recording SDK. Each start reads and
 * rewrites initAnalytics.json in that directory, so runs within one test build on each other,
 * while every test gets its own fixture. The factory is initialized once, in the fixture's
 * constructor, before a controller is made. The tests then look at the exact text of the file, the
 * enabled modules and what reached the recording SDK.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;

// Runs of the start-up analytics over one save directory, with the metrics back end over a
// recording SDK.
class InitializeAnalyticsTest : public ::testing::Test {
protected:
    // The configuration enables two back ends while the platform is given an SDK for AppMetrica
    // alone, which is why the tests count one enabled module.
    InitializeAnalyticsTest() {
        AnalyticsAdaptersFactory::Platform platform;
        platform.AppMetrica = &sdk_;
        platform.PersistentDirectory = directory_.Path();
        factory_ = std::make_unique<AnalyticsAdaptersFactory>(std::move(platform));
        config_->OnInitializeEnabledAnalytics = {AnalyticsName::AppMetrica, AnalyticsName::Adjust};
        factory_->Initialize(*config_, nullptr, false);
    }

    // One start of the given version; the controller stays for the test to use.
    TobrinsInitializeAnalyticsController& Run(const std::string& version) {
        // The old controller is destroyed before the next is built; assigning directly would keep
        // both alive for a moment over the same file and factory.
        controller_.reset();
        controller_ = std::make_unique<TobrinsInitializeAnalyticsController>(filler_, *factory_,
                                                                             directory_.Path(), version);
        auto initialized = controller_->Initialize(std::make_shared<InitialAnalyticsArguments>(config_));
        // Nothing here waits or pumps a scheduler, so the start has to be complete by the time
        // Initialize returns.
        EXPECT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
        return *controller_;
    }
    // A file that cannot be read gives an empty string, so the comparison with the expected JSON
    // fails instead of the test reading an empty optional.
    std::string File() const {
        return platform::device::FileSystem::ReadAllText(directory_ / "initAnalytics.json").value_or("");
    }

    // The order of these members matters, since they are destroyed in reverse: the controller goes
    // before the factory and filler it was given, and the factory before the SDK whose address it
    // holds.
    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    testing::RecordingAppMetricaSdk sdk_;
    testing::CountingFiller filler_;
    std::shared_ptr<AnalyticsConfig> config_ = std::make_shared<AnalyticsConfig>();
    std::unique_ptr<AnalyticsAdaptersFactory> factory_;
    std::unique_ptr<TobrinsInitializeAnalyticsController> controller_;
};

TEST_F(InitializeAnalyticsTest, CountsTheStartsOfOneVersionAndStartsAgainAfterAnUpdate) {
    // The first start of a version writes 0, so the count is that of the repeats: three starts of
    // 1.0 give 2, and the first start of 1.1 gives 0 again.
    Run("1.0");
    EXPECT_EQ(File(), R"({"PreviousVersion":"1.0","InitializationCount":0,"AppMetricaIdType":1})");
    Run("1.0");
    Run("1.0");
    EXPECT_EQ(File(), R"({"PreviousVersion":"1.0","InitializationCount":2,"AppMetricaIdType":1})");
    Run("1.1");
    EXPECT_EQ(File(), R"({"PreviousVersion":"1.1","InitializationCount":0,"AppMetricaIdType":1})");
    EXPECT_EQ(controller_->EnabledModules().size(), 1u) << "Adjust has no adapter";
}

TEST_F(InitializeAnalyticsTest, TheProfileIdKindIsReadFromTheFileOnEveryStart) {
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
        directory_ / "initAnalytics.json",
        R"({"PreviousVersion":"1.0","InitializationCount":4,"AppMetricaIdType":0})"));
    // The factory is set to the other kind first, so the device id expected below can only come
    // from the 0 in the file, and the start must pass it on to the factory.
    factory_->SetAppMetricaProfileIdType(AppMetricaProfileIdType::UseExternalId);
    const TobrinsInitializeAnalyticsController& controller = Run("1.0");
    EXPECT_EQ(controller.AppMetricaProfileIdType(), AppMetricaProfileIdType::UseDeviceId);
    EXPECT_EQ(factory_->AppMetricaProfileIdType(), AppMetricaProfileIdType::UseDeviceId);
}

TEST_F(InitializeAnalyticsTest, AnUnreadableFileIsPutAsideAndTheStartGoesOn) {
    // The inputs fail at different stages, among them text that does not parse, valid JSON that is
    // an array, and an object whose count is a string.
    for (const char* broken : {"{not json", "[1,2]", R"({"InitializationCount":"many"})", ""}) {
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(directory_ / "initAnalytics.json", broken));
        Run("2.0");
        // The version is the same on every pass, yet the count stays 0, because the broken text
        // replaced the good file left by the pass before.
        EXPECT_EQ(File(), R"({"PreviousVersion":"2.0","InitializationCount":0,"AppMetricaIdType":1})")
            << broken;
        EXPECT_EQ(controller_->EnabledModules().size(), 1u);
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
            keptAside =
                keptAside || entry.path().filename().string().starts_with("initAnalytics.json.broken-");
            // The copy is deleted so that the next pass cannot take it for its own, and the loop
            // ends at once because the directory has just changed under the iterator.
            if (keptAside) {
                std::filesystem::remove(entry.path());
                break;
            }
        }
        EXPECT_TRUE(keptAside) << broken;
    }
    EXPECT_TRUE(log_.Contains("started anew", platform::log::LogLevel::Warning));
}

TEST_F(InitializeAnalyticsTest, EveryStartedBackEndGetsTheEventWhateverItsTargets) {
    TobrinsInitializeAnalyticsController& controller = Run("1.0");
    AnalyticsEventInfo event("only_for_ostrel", AnalyticsEventInfo::OstrelOnly());
    controller.SendEvent(event);
    ASSERT_EQ(sdk_.events.size(), 1u);
    // The index and the name among the parameters were not set by the test; the first event sent
    // gets index 1.
    EXPECT_EQ(sdk_.events[0], R"(only_for_ostrel {"event_index":1,"event_name":"only_for_ostrel"})");
}

TEST_F(InitializeAnalyticsTest, LogErrorsGoToTheMetricsBackEndWithAKnownFragmentOnlyOnce) {
    Run("1.0");
    platform::log::Logger::Error("Screen position out of view frustum (x 1)");
    platform::log::Logger::Error("Screen position out of view frustum (x 2)");
    platform::log::Logger::Error("Something else");
    platform::log::Logger::Error("Something else");
    platform::log::Logger::Warning("A warning");
    // Five log calls give three errors: the two frustum messages collapse into one without their
    // differing tails, both copies of the other message pass, and the warning is left out.
    ASSERT_EQ(sdk_.errors.size(), 3u);
    EXPECT_EQ(sdk_.errors[0].first, "Error: Screen position out of view frustum");
    EXPECT_EQ(sdk_.errors[1].first, "Error: Something else");
    EXPECT_EQ(sdk_.errors[2].first, "Error: Something else");

    controller_->Dispose();
    platform::log::Logger::Error("After the end");
    EXPECT_EQ(sdk_.errors.size(), 3u);
}

TEST_F(InitializeAnalyticsTest, WithoutAConfigurationNothingStarts) {
    config_ = nullptr;
    controller_ =
        std::make_unique<TobrinsInitializeAnalyticsController>(filler_, *factory_, directory_.Path(), "1.0");
    // The fixture has already initialized the factory with a real configuration, so the empty
    // module list below comes from the null handed over here.
    auto initialized = controller_->Initialize(std::make_shared<InitialAnalyticsArguments>(nullptr));
    initialized.GetResult();
    EXPECT_TRUE(controller_->EnabledModules().empty());
    AnalyticsEventInfo event("nowhere");
    controller_->SendEvent(event);
    EXPECT_TRUE(sdk_.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics
