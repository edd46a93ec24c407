/*
 * Checks that the player's privacy answers decide whether anything reaches the back ends, with
 * real uploads going to a loopback collector. The fixture registers two sources with
 * AnalyticsPrivacy, one reading consent_ and one reading the stored preferences, and StartRun then
 * builds a client and a controller on top of them. SendAndUpload sends one event, one purchase and
 * one error, drives frames until the upload ends and disposes the controller. Tests then look at
 * the fakes, the dump text, the client's stored messages and the batches the collector received.
 * The sources are static state, so the destructor clears them.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/DumpAnalyticsAdapter.h"
#include "analytics/MessageStorageBase.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/OstrelTestSupport.h"
#include "analytics/collector/LoopbackCollector.h"
#include "common/ErrorReporter.h"
#include "platform/device/FileSystem.h"
#include "platform/http/CurlHttpClient.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;

// Every back end of a run: the dump, two early ones and the own client uploading to a loopback
// collector, behind the privacy answers of the player.
class AnalyticsPrivacyTest : public testing::OstrelFixture {
protected:
    AnalyticsPrivacyTest() {
        // Both sources are functions and not values, so an answer that changes in the middle of a
        // run is seen the next time they are called. They capture the fixture and must not stay
        // registered after it is gone.
        AnalyticsPrivacy::SetSources({[this] { return consent_; },
                                      [this] { return OstrelAnalytics::IsTrackingStopped(*preferences_); }});
        AnalyticsAdaptersFactory::Platform platform;
        platform.PersistentDirectory = dataDirectory_;
        // Looks client_ up at the time of the call, so the one factory hands out the new client
        // after StartRun has replaced it.
        platform.OstrelClient = [this] { return client_.get(); };
        factory_ = std::make_unique<AnalyticsAdaptersFactory>(std::move(platform));
        config_.EnabledAnalytics = {AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Firebase,
                                    AnalyticsName::Ostrel};
        config_.OnInitializeEnabledAnalytics = {AnalyticsName::AppMetrica, AnalyticsName::Firebase};
        config_.IsPaymentAnalyticsEnabled = true;
        started_.modules.insert_or_assign(AnalyticsName::AppMetrica, metrics_);
        started_.modules.insert_or_assign(AnalyticsName::Firebase, firebase_);
        StartRun();
    }
    // The controller goes before the client, because the factory passes the client on as a plain
    // pointer that doesn't keep it alive. The sources are replaced last, as they still refer to
    // this fixture.
    ~AnalyticsPrivacyTest() override {
        controller_.reset();
        client_.reset();
        AnalyticsPrivacy::SetSources({});
    }

    // The client must exist before the controller initializes, or the factory's OstrelClient
    // function would have only null to return. A second run resets both pointers beforehand, so
    // that the old pair is gone before the new one is made.
    void StartRun() {
        client_ = std::make_unique<OstrelAnalytics>(*preferences_, dataDirectory_, &http_);
        client_->StartSdk(collector_.Uri());
        controller_ =
            std::make_unique<AnalyticsController>(config_, profile_, started_, std::vector<AnalyticsName>{},
                                                  filler_, serverData_, *factory_, nullptr);
        auto initialized = controller_->Initialize();
        EXPECT_TRUE(initialized.IsCompleted());
    }

    // Sends an event, a purchase and an error, lets the client upload, and ends the run.
    void SendAndUpload() {
        AnalyticsEventInfo event("level_up");
        controller_->SendEvent(event);
        AnalyticsPurchaseEventInfo purchase("purchase");
        controller_->SendPurchaseEvent(purchase);
        common::ErrorData error;
        error.Group = "group";
        controller_->ReportError(error);
        client_->StartUpload();
        // At least one frame runs even if no upload has begun. The loop ends when the client is
        // idle or after 30 seconds; running out of time is no failure in itself and shows only in
        // what the test checks next. The short sleep gives the transfer real time between frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            RunFrame(0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (client_->IsUploading() && std::chrono::steady_clock::now() < giveUp);
        // The path has to be kept before Dispose, since DumpText is called after the run has
        // ended. Without a dump adapter it stays empty.
        const auto dumps = controller_->GetAdaptersOfType<DumpAnalyticsAdapter>();
        dumpFile_ = dumps.empty() ? std::filesystem::path() : dumps.front()->DumpFilePath();
        controller_->Dispose();
    }
    // A file that yields no text counts as empty, so a check that an event is absent also holds
    // when no dump was written.
    std::string DumpText() const { return platform::device::FileSystem::ReadAllText(dumpFile_).value_or(""); }
    // Adds up both sides of the client's storage, so a message counts whether it waits in the
    // input or in the output. A client without a storage counts as 0.
    std::size_t StoredCount() const {
        MessageStorageBase* storage = client_->MessageStorage();
        return storage == nullptr ? 0 : storage->ReadInput().size() + storage->ReadOutput().size();
    }

    bool consent_ = true;
    testing::LoopbackCollector collector_;
    platform::http::CurlHttpClient http_;
    std::unique_ptr<AnalyticsAdaptersFactory> factory_;
    AnalyticsConfig config_;
    std::shared_ptr<testing::FakeModule> metrics_ = std::make_shared<testing::FakeModule>();
    std::shared_ptr<testing::FakeModule> firebase_ = std::make_shared<testing::FakeModule>();
    testing::FakeStartedController started_;
    testing::CountingFiller filler_;
    testing::FakeServerData serverData_;
    testing::EmptyProfileSource profile_;
    std::unique_ptr<OstrelAnalytics> client_;
    std::unique_ptr<AnalyticsController> controller_;
    std::filesystem::path dumpFile_;
};

TEST_F(AnalyticsPrivacyTest, WithTheConsentAndNoSwitchEveryBackEndGetsTheEvents) {
    SendAndUpload();
    EXPECT_EQ(metrics_->Names(), std::vector<std::string>{"level_up"});
    EXPECT_EQ(firebase_->purchases, std::vector<std::string>{"purchase"});
    EXPECT_EQ(metrics_->errors.size(), 1U);
    EXPECT_NE(DumpText().find("level_up"), std::string::npos);
    // The whole run is uploaded as a single batch.
    EXPECT_EQ(collector_.Batches().size(), 1U);
}

TEST_F(AnalyticsPrivacyTest, BeforeTheConsentAndAfterEachSwitchNoBackEndGetsAnything) {
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    // The first answer flips the flag behind the consent source. The other two go through the
    // client, as a player's choice would, and leave consent_ true, so the second source has to do
    // the blocking.
    const std::vector<Case> cases = {
        {"no consent yet", [this] { consent_ = false; }},
        {"stop tracking", [this] { client_->StopTrackingMe(); }},
        {"forget me", [this] { client_->ForgetMe(); }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case is a run of its own over a fresh install.
        controller_.reset();
        // Both old objects are gone before the preferences and dump files they worked with are
        // wiped, so neither can write to them afterwards.
        client_.reset();
        preferences_->DeleteAll();
        std::filesystem::remove_all(dataDirectory_ / "dump_analytics");
        metrics_->events.clear();
        metrics_->errors.clear();
        firebase_->purchases.clear();
        consent_ = true;
        // The collector lives through the three cases and its batches can't be told apart by case,
        // so the check compares with the count from before this run.
        const std::size_t postsBefore = collector_.Batches().size();
        StartRun();
        // Given after StartRun, so the answer has to take effect on back ends that are already
        // running and not just at their start.
        item.answer();

        SendAndUpload();
        EXPECT_TRUE(metrics_->events.empty());
        EXPECT_TRUE(metrics_->errors.empty());
        EXPECT_TRUE(firebase_->purchases.empty());
        EXPECT_EQ(DumpText().find("level_up"), std::string::npos);
        // Nothing may be kept for later either: a message left in storage could still go out in a
        // following upload.
        EXPECT_EQ(StoredCount(), 0U);
        EXPECT_EQ(collector_.Batches().size(), postsBefore);
    }
}

}  // namespace
}  // namespace tobrins::analytics
