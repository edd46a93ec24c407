/*
 * Runs the analytics controller over two recording fakes and a real dump adapter that writes to a
 * temporary directory. The fixture puts the fakes among the modules already started, Build passes
 * everything to the constructor and Started also runs initialization, after which tests send
 * through the controller or through the static Instance front. Results are read back from the
 * fakes, the dump file, the captured log and the list of logged error groups. The front's state is
 * shared by whatever uses it in the process, so tests that hold events there also start a
 * controller, which drains it.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsController.h"
#include "analytics/DumpAnalyticsAdapter.h"
#include "common/ErrorReporter.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;
using testing::CountingFiller;
using testing::EmptyProfileSource;
using testing::FakeModule;
using testing::FakeServerData;
using testing::FakeStartedController;

// A file that can't be opened gives an empty vector, not an error, so a missing dump shows up as a
// mismatch in the comparison. The line ends are dropped, and a last line without one still counts.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The mapping replaces AppMetrica with Ostrel for a new player, but steps aside if AppMetrica is
// among the previous back ends or Ostrel is already enabled.
TEST(AnalyticsControllerSwapTest, NewUsersGetTheReplacementUnlessTheyHadTheBackEndOrItIsEnabled) {
    struct Case {
        const char* what;
        std::vector<AnalyticsName> enabled;
        std::vector<AnalyticsName> previous;
        std::vector<AnalyticsName> expected;
    };
    // Vectors are compared with their order, so the replacement has to take the slot of the name
    // it replaces: Dump, Firebase, AppMetrica becomes Dump, Firebase, Ostrel. In the last case a
    // swap would list Ostrel twice, so the list stays as it was.
    const std::vector<Case> cases = {
        {"a new player",
         {AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppMetrica},
         {},
         {AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::Ostrel}},
        {"had it loaded once",
         {AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppMetrica},
         {AnalyticsName::AppMetrica},
         {AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppMetrica}},
        {"replacement enabled anyway",
         {AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Ostrel},
         {},
         {AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Ostrel}},
    };
    for (const Case& test : cases) {
        AnalyticsConfig config;
        config.EnabledAnalytics = test.enabled;
        config.NewUsersSwapMapping = {{AnalyticsName::AppMetrica, AnalyticsName::Ostrel}};
        EXPECT_EQ(AnalyticsController::CorrectedEnabledAnalytics(config, test.previous), test.expected)
            << test.what;
    }
}

// A controller whose early back ends are fakes and whose dump is the real one, in a directory of
// the test's own.
class AnalyticsControllerTest : public ::testing::Test {
protected:
    // The two names in OnInitializeEnabledAnalytics are the ones given a module in started_. The
    // fakes are shared pointers held here as well, so a test can still inspect them after the
    // controller is gone.
    AnalyticsControllerTest() {
        AnalyticsAdaptersFactory::Platform platform;
        platform.PersistentDirectory = directory_.Path();
        factory_ = std::make_unique<AnalyticsAdaptersFactory>(std::move(platform));
        config_.EnabledAnalytics = {AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Firebase,
                                    AnalyticsName::Adjust};
        config_.OnInitializeEnabledAnalytics = {AnalyticsName::AppMetrica, AnalyticsName::Firebase};
        config_.IsPaymentAnalyticsEnabled = true;
        started_.modules.insert_or_assign(AnalyticsName::AppMetrica, metrics_);
        started_.modules.insert_or_assign(AnalyticsName::Firebase, firebase_);
    }
    // The controller goes first, while the fakes, the factory and the directory handed to it still
    // exist.
    ~AnalyticsControllerTest() override { controller_.reset(); }

    // Takes config_ as it stands at the call, so a test changes the settings beforehand. The
    // assignment constructs the new controller before it destroys the old one, so a test that
    // builds several resets controller_ in between to keep two from being alive together.
    AnalyticsController& Build() {
        controller_ = std::make_unique<AnalyticsController>(
            config_, profile_, started_, std::vector<AnalyticsName>{}, filler_, serverData_, *factory_,
            [this](const std::string& group, const std::string&) { logErrors_.push_back(group); });
        return *controller_;
    }
    // Initialization has to be complete by the time the call returns, since nothing here waits for
    // it. The check is an EXPECT because a fatal assertion can't be used in a function that
    // returns a value.
    AnalyticsController& Started() {
        AnalyticsController& controller = Build();
        auto initialized = controller.Initialize();
        EXPECT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
        return controller;
    }
    // Needs a built controller. The result is null when there is no dump adapter or it has another
    // type, and otherwise it points into the controller's own adapters, so it must not be used
    // after controller_ is reset.
    DumpAnalyticsAdapter* Dump() const {
        const auto found = controller_->Adapters().find(AnalyticsName::Dump);
        return found == controller_->Adapters().end()
                   ? nullptr
                   : dynamic_cast<DumpAnalyticsAdapter*>(found->second.get());
    }

    // Declared first and so destroyed last, which keeps the capture in place while the other
    // members are built and torn down. The directory likewise outlives the controller that writes
    // into it.
    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::unique_ptr<AnalyticsAdaptersFactory> factory_;
    AnalyticsConfig config_;
    std::shared_ptr<FakeModule> metrics_ = std::make_shared<FakeModule>();
    std::shared_ptr<FakeModule> firebase_ = std::make_shared<FakeModule>();
    FakeStartedController started_;
    CountingFiller filler_;
    FakeServerData serverData_;
    EmptyProfileSource profile_;
    std::vector<std::string> logErrors_;
    std::unique_ptr<AnalyticsController> controller_;
};

TEST_F(AnalyticsControllerTest, TakesOverTheEarlyBackEndsAndBuildsOnlyTheRest) {
    AnalyticsController& controller = Started();

    // Four names are loaded but only three adapters exist: Adjust stays in the list without having
    // one.
    EXPECT_EQ(controller.LoadedAnalytics(), config_.EnabledAnalytics);
    EXPECT_EQ(controller.Adapters().size(), 3u) << "Dump built, two taken over, Adjust never built";
    EXPECT_EQ(metrics_->initializeCalls, 0) << "an early back end is not started twice";
    ASSERT_NE(Dump(), nullptr);
}

TEST_F(AnalyticsControllerTest, EventsReachTheirTargetsInOrderWithTheCommonFields) {
    AnalyticsController& controller = Started();

    for (const char* name : {"first", "second", "third"}) {
        AnalyticsEventInfo event(name);
        controller.SendEvent(event);
    }
    // The target list narrows the fakes but not the dump, which still writes this event as its
    // fourth line.
    AnalyticsEventInfo metricsOnly("metrics_only", AnalyticsEventInfo::AppMetricaOnly());
    controller.SendEvent(metricsOnly);
    // Adjust has no adapter here, so this event reaches neither fake and, unlike metrics_only,
    // leaves no line in the dump.
    AnalyticsEventInfo toAdjust("adjust_only", AnalyticsEventInfo::Targets({AnalyticsName::Adjust}));
    controller.SendEvent(toAdjust);

    EXPECT_EQ(metrics_->Names(), (std::vector<std::string>{"first", "second", "third", "metrics_only"}));
    EXPECT_EQ(firebase_->Names(), (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_EQ(metrics_->events.size(), 4u);
    // The filler counts from 1, so the third event carries 3. The same number in the fake and in
    // the dump shows that an event is filled once and not again for each back end.
    EXPECT_EQ(metrics_->events[2].Find("event_index")->AsInt64(), 3);

    // The path is taken while the adapter is there to ask, and the file is read only after
    // Dispose, so the test doesn't depend on when lines reach the disk.
    const std::filesystem::path file = Dump()->DumpFilePath();
    controller.Dispose();
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{
                                   R"({"event_index":1,"event_name":"first"})",
                                   R"({"event_index":2,"event_name":"second"})",
                                   R"({"event_index":3,"event_name":"third"})",
                                   R"({"event_index":4,"event_name":"metrics_only"})",
                               }));
}

// The exception thrown by one fake must not leave SendEvent: its text ends up in a warning and the
// other fake still receives the event.
TEST_F(AnalyticsControllerTest, AFailingBackEndIsLoggedAndTheOthersStillGetTheEvent) {
    AnalyticsController& controller = Started();
    metrics_->failSends = true;

    AnalyticsEventInfo event("level_up");
    controller.SendEvent(event);

    EXPECT_EQ(firebase_->Names(), (std::vector<std::string>{"level_up"}));
    EXPECT_TRUE(log_.Contains("back end down", platform::log::LogLevel::Warning));
}

TEST_F(AnalyticsControllerTest, EventsSentBeforeTheControllerExistsAreDeliveredOnceItStarts) {
    AnalyticsEventInfo early("before_start");
    AnalyticsController::Instance().SendEvent(early);
    common::ErrorData error{"EarlyGroup", "early reason", "", {}};
    AnalyticsController::Instance().ReportError(error);
    // Events and error reports share one count, so one of each makes 2. The exact number also
    // needs the front to have been empty when the test began.
    EXPECT_EQ(AnalyticsController::Instance().PendingCount(), 2u);

    Started();

    EXPECT_EQ(AnalyticsController::Instance().PendingCount(), 0u);
    EXPECT_EQ(metrics_->Names(), (std::vector<std::string>{"before_start"}));
    ASSERT_EQ(metrics_->errors.size(), 1u);
    EXPECT_EQ(metrics_->errors[0].Group, "EarlyGroup");
}

TEST_F(AnalyticsControllerTest, PurchasesGoToEveryBackEndUnlessPaymentsAreOffOrTheBuildIsDebug) {
    struct Case {
        bool enabled;
        bool debug;
        std::size_t expected;
    };
    for (const Case test : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        config_.IsPaymentAnalyticsEnabled = test.enabled;
        config_.IsDebug = test.debug;
        // The same fake serves the three rounds, so purchases from the round before would be
        // counted again without this.
        metrics_->purchases.clear();
        AnalyticsController& controller = Started();
        AnalyticsPurchaseEventInfo purchase("purchase");
        controller.SendPurchaseEvent(purchase);
        EXPECT_EQ(metrics_->purchases.size(), test.expected) << test.enabled << test.debug;
        // Ends this round's controller before the next Build makes one with other settings.
        controller_.reset();
    }
}

TEST_F(AnalyticsControllerTest, AnErrorReportCarriesTheCommonFieldsAndTellsTheLogOnce) {
    AnalyticsController& controller = Started();
    // The registered error reporter is the front and not the controller itself, so code that
    // reports through it has the same address before and after a controller starts.
    EXPECT_EQ(common::ErrorReporter::Current(), &AnalyticsController::Instance());
    EXPECT_EQ(AnalyticsController::Instance().Controller(), &controller);

    common::ErrorData error{"IOException", "Disk full", "trace", {}};
    controller.ReportError(error);

    EXPECT_EQ(logErrors_, (std::vector<std::string>{"IOException"}));
    ASSERT_EQ(metrics_->errors.size(), 1u);
    // The test sets no event_name, so the field was added on the way to the back end, as
    // CountingFiller does with the name of the event it fills.
    EXPECT_EQ(metrics_->errors[0].CommonFields.at("event_name").AsString(), "error");
}

TEST_F(AnalyticsControllerTest, HeldEventsAreBoundedAndTheOldestGoFirst) {
    // Three more than fit, so held_0, held_1 and held_2 are dropped and held_3 becomes the oldest
    // one kept.
    const std::size_t sent = AnalyticsController::Front::MaxPending + 3;
    for (std::size_t n = 0; n < sent; ++n) {
        AnalyticsEventInfo event("held_" + std::to_string(n));
        AnalyticsController::Instance().SendEvent(event);
    }
    EXPECT_EQ(AnalyticsController::Instance().PendingCount(), AnalyticsController::Front::MaxPending);
    // Three events are lost but only one warning is logged, so a long wait for the controller
    // doesn't flood the log.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 1u);

    Started();
    // Fatal on purpose: front and back below are undefined on an empty vector.
    ASSERT_EQ(metrics_->events.size(), AnalyticsController::Front::MaxPending);
    EXPECT_EQ(metrics_->events.front().Name, "held_3");
    EXPECT_EQ(metrics_->events.back().Name, "held_" + std::to_string(sent - 1));
}

}  // namespace
}  // namespace tobrins::analytics
