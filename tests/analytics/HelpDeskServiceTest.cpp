/*
 * Tests the remote switch that turns the help desk on, and what HelpDeskService hands over when a
 * screen opens. Real remote config classes run on a fake client: Serve puts a value there, fetches
 * and activates it, and the service reacts to the update. The fake desk counts its starts and logs
 * its calls, while the consent record and the user id belong to the fixture and can be changed
 * between calls.
 */
#include "analytics/HelpDeskService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/IHelpDesk.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteConfigTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"
#include "ui/SupportDeskFakes.h"
#include "userdata/GdprData.h"

namespace tobrins::analytics {
namespace {

// The desk's calls, one line each, with the arguments as the desk got them.
class HelpDeskTestDesk final : public IHelpDesk {
public:
    // Counts the attempt before it may throw, so failed starts are included in initializations.
    // With failures at 1 the first attempt throws and the second succeeds.
    void Initialize() override {
        ++initializations;
        if (failures > 0) {
            --failures;
            throw std::runtime_error("the desk is not reachable");
        }
    }
    void ShowFAQ(bool fullPrivacy, const std::string& userId, const std::string& deviceId) override {
        calls.push_back(Line("FAQ", fullPrivacy, userId, deviceId));
    }
    void ShowConversation(const std::string& initialMessage, bool fullPrivacy, const std::string& userId,
                          const std::string& deviceId) override {
        calls.push_back(Line("Conversation " + initialMessage, fullPrivacy, userId, deviceId));
    }
    void ShowTechIssuesFAQ(bool fullPrivacy, const std::string& userId,
                           const std::string& deviceId) override {
        calls.push_back(Line("TechIssues", fullPrivacy, userId, deviceId));
    }

    // Static, so the expectations build their lines with the same code as the fake, and the format
    // lives in one place.
    static std::string Line(const std::string& what, bool fullPrivacy, const std::string& userId,
                            const std::string& deviceId) {
        return what + (fullPrivacy ? " private" : " open") + " user=" + userId + " device=" + deviceId;
    }

    int initializations = 0;
    int failures = 0;
    std::vector<std::string> calls;
};

class HelpDeskServiceTest : public platform::task::FrameLoopFixture {
protected:
    // The container is started before a test serves values, and the subscription precedes
    // service_.Initialize(), so a desk enabled right at the start is counted too.
    HelpDeskServiceTest() {
        container_.Initialize(nullptr).GetResult();
        service_.EnabledStream().Subscribe([this] { ++enabledFired_; });
    }
    // Disposes the service while the desk, the remote config and the counter used by the
    // subscription still exist.
    ~HelpDeskServiceTest() override { service_.Dispose(); }

    // A fetched and activated remote value of the desk's switch ("" serves none).
    void Serve(const std::string& value) {
        // Cleared first, so that a value from an earlier call cannot remain when the new one is
        // empty.
        client_.served.clear();
        if (!value.empty()) {
            client_.served["helpDesk_remote_config"] = value;
        }
        auto activation = remote_.FetchAndActivate(true);
        // The fetch moves forward with the frame loop and is finished within three frames here.
        // The check after it keeps GetResult from being asked of a pending task.
        RunFrames(3);
        ASSERT_TRUE(activation.IsCompleted());
        activation.GetResult();
    }

    platform::log::ScopedLogCapture log_;
    config::test_support::AppConfigFiles files_{config::test_support::AppConfigFiles::Document()};
    config::AppConfigProvider provider_ = files_.Make();
    config::test_support::SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    config::test_support::FakeRemoteConfigClient client_;
    // The order of these members matters: remote_ is built from the network, pause event, provider
    // and client above it, and container_ from remote_. Destruction runs the other way round.
    config::FirebaseRemoteConfigsService remote_{network_, pause_, provider_, client_};
    config::FirebaseRemoteConfigContainer container_{remote_};
    HelpDeskTestDesk desk_;
    ui::testsupport::MemoryGdpr consent_;
    std::string userId_ = "0";
    // The user id is passed as a function, not as a text, so the service can see a later change of
    // userId_.
    HelpDeskService service_{desk_, container_, consent_, [this] { return userId_; }};
    int enabledFired_ = 0;
};

TEST_F(HelpDeskServiceTest, TheRemoteSwitchTurnsTheDeskOnOnceAndForTheRun) {
    service_.Initialize();
    EXPECT_FALSE(service_.IsEnabled()) << "no remote value: off";
    EXPECT_EQ(desk_.initializations, 0);

    Serve(R"({"isHelpDeskEnabled": false})");
    EXPECT_FALSE(service_.IsEnabled());
    EXPECT_EQ(desk_.initializations, 0);

    Serve(R"({"isHelpDeskEnabled": true})");
    EXPECT_TRUE(service_.IsEnabled());
    EXPECT_EQ(enabledFired_, 1);

    // Neither a repeated on nor a later off has an effect: the desk is started once, the stream
    // fires once, and the service stays enabled.
    Serve(R"({"isHelpDeskEnabled": true})");
    Serve(R"({"isHelpDeskEnabled": false})");
    EXPECT_TRUE(service_.IsEnabled()) << "once on, a later switch does not turn it off";
    EXPECT_EQ(desk_.initializations, 1);
    EXPECT_EQ(enabledFired_, 1);
}

// Initialize reads the value that is already active. Waiting for the next update would leave the
// desk off until another fetch.
TEST_F(HelpDeskServiceTest, ASwitchAlreadyOnAtStartEnablesTheDeskAtInitialize) {
    Serve(R"({"isHelpDeskEnabled": true})");
    EXPECT_FALSE(service_.IsEnabled()) << "nothing before Initialize";
    service_.Initialize();
    EXPECT_TRUE(service_.IsEnabled());
    EXPECT_EQ(enabledFired_, 1);
}

TEST_F(HelpDeskServiceTest, AFailedInitialisationIsLoggedAndRetriedAtTheNextUpdate) {
    desk_.failures = 1;
    Serve(R"({"isHelpDeskEnabled": true})");
    service_.Initialize();
    // The exception stops inside the service: it is logged, the desk stays disabled and the
    // enabled stream does not fire.
    EXPECT_FALSE(service_.IsEnabled());
    EXPECT_EQ(enabledFired_, 0);
    EXPECT_TRUE(log_.Contains("the desk is not reachable", platform::log::LogLevel::Error));
    service_.ShowFAQ();
    EXPECT_TRUE(desk_.calls.empty()) << "a disabled desk opens nothing";

    // The same value is served again. Its update alone is enough for a second attempt, which
    // brings initializations to 2.
    Serve(R"({"isHelpDeskEnabled": true})");
    EXPECT_TRUE(service_.IsEnabled());
    EXPECT_EQ(desk_.initializations, 2);
    EXPECT_EQ(enabledFired_, 1);
}

// A text that cannot be parsed counts as off, and the desk is not started.
TEST_F(HelpDeskServiceTest, ABrokenRemoteValueKeepsTheDeskOff) {
    Serve("not json");
    service_.Initialize();
    EXPECT_FALSE(service_.IsEnabled());
    EXPECT_EQ(desk_.initializations, 0);
}

TEST_F(HelpDeskServiceTest, EachScreenCarriesThePrivacyAndTheIdsReadWhenItOpens) {
    Serve(R"({"isHelpDeskEnabled": true})");
    service_.Initialize();
    // The identifier depends on the machine, so it is read from its manager and not written out as
    // a literal.
    const std::string device = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();

    service_.ShowFAQ();
    service_.ShowTechIssuesFAQ();
    service_.ShowFeedbackConversation();
    // Consent is turned into its opposite for the desk: not accepted means full privacy, accepted
    // means an open call. The change needs no new Initialize, as the next screen reads it.
    consent_.record.ReadWrite().IsGdprAccepted = true;
    userId_ = "42";
    service_.ShowFAQ();
    // An empty user id is passed on as "0", so the last line shows 0 even though the id before it
    // was 42.
    userId_.clear();
    service_.ShowFAQ();

    EXPECT_EQ(desk_.calls, (std::vector<std::string>{
                               HelpDeskTestDesk::Line("FAQ", true, "0", device),
                               HelpDeskTestDesk::Line("TechIssues", true, "0", device),
                               HelpDeskTestDesk::Line("Conversation General feedback", true, "0", device),
                               HelpDeskTestDesk::Line("FAQ", false, "42", device),
                               HelpDeskTestDesk::Line("FAQ", false, "0", device),
                           }));
}

}  // namespace
}  // namespace tobrins::analytics
