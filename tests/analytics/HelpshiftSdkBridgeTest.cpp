/*
 * Checks the option objects that HelpshiftSdkBridge builds for its provider, and what the bridge
 * does without one. With a provider factory, Initialize creates the provider and a recorder notes
 * the calls and options it gets. Without a factory, the bridge logs that the desk is absent and
 * keeps personal data out of the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/HelpshiftSdkBridge.h"
#include "analytics/IHelpShiftProvider.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

// Lives outside the provider because the factory gives the provider away to the bridge. The two
// lists do not run in step: SetLanguage adds a call but no options, so an index into one does not
// fit the other.
struct HelpShiftTestRecord {
    std::vector<std::string> calls;
    std::vector<platform::json::Value> options;
};

class HelpShiftTestProvider final : public IHelpShiftProvider {
public:
    explicit HelpShiftTestProvider(HelpShiftTestRecord& record) : record_(record) {}
    void Initialize(const platform::json::Value& options) override { Record("Initialize", options); }
    void ShowFAQs(const platform::json::Value& options) override { Record("ShowFAQs", options); }
    void SetLanguage(const std::string& language) override {
        record_.calls.push_back("SetLanguage " + language);
    }
    void ShowConversation(const platform::json::Value& options) override {
        Record("ShowConversation", options);
    }
    void ShowFAQSection(const platform::json::Value& options, const std::string& sectionId) override {
        Record("ShowFAQSection " + sectionId, options);
    }

private:
    void Record(std::string call, const platform::json::Value& options) {
        record_.calls.push_back(std::move(call));
        record_.options.push_back(options);
    }
    HelpShiftTestRecord& record_;
};

class HelpshiftSdkBridgeTest : public ::testing::Test {
protected:
    // Initialize runs before each test body, so calls already holds two entries and options holds
    // one.
    HelpshiftSdkBridgeTest() { bridge_.Initialize(); }

    // The list must not be empty, which the start in the constructor ensures. Comparing dumped
    // text makes the order of the keys part of the check.
    std::string LastOptions() const { return platform::json::Dump(record_.options.back()); }

    HelpShiftTestRecord record_;
    // The factory captures the fixture and hands the provider a reference to record_, which is
    // declared first and therefore outlives the bridge.
    HelpshiftSdkBridge bridge_{[this] { return std::make_unique<HelpShiftTestProvider>(record_); }};
};

TEST_F(HelpshiftSdkBridgeTest, StartsTheSdkInEnglishWithItsOwnLoggingOff) {
    EXPECT_EQ(record_.calls, (std::vector<std::string>{"Initialize", "SetLanguage en"}));
    // These are still the options of Initialize, since SetLanguage records none.
    EXPECT_EQ(LastOptions(), R"({"enableLogging":false,"screenOrientation":1})");
}

// Full privacy sends the flag and leaves the ids out, although the caller passes them. Otherwise
// customMetadata carries both ids and the flag is absent. A conversation adds initiateChatOnLoad,
// and initialUserMessage as well if the message is not empty.
TEST_F(HelpshiftSdkBridgeTest, EachShowCarriesThePrivacyOrTheIdsAndOpensItsPlace) {
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* call;
        const char* options;
    };
    const Case cases[] = {
        {"FAQ, full privacy", [&] { bridge_.ShowFAQ(true, "77", "dev"); }, "ShowFAQs",
         R"({"fullPrivacy":true})"},
        {"FAQ with ids", [&] { bridge_.ShowFAQ(false, "77", "dev"); }, "ShowFAQs",
         R"({"customMetadata":{"UserId":"77","DeviceId":"dev"}})"},
        {"technical issues", [&] { bridge_.ShowTechIssuesFAQ(true, "77", "dev"); }, "ShowFAQSection 12",
         R"({"fullPrivacy":true})"},
        {"conversation without a message", [&] { bridge_.ShowConversation("", true, "77", "dev"); },
         "ShowConversation", R"({"fullPrivacy":true,"initiateChatOnLoad":true})"},
        {"conversation with a message", [&] { bridge_.ShowConversation("Help", false, "77", "dev"); },
         "ShowConversation",
         R"({"customMetadata":{"UserId":"77","DeviceId":"dev"},"initiateChatOnLoad":true,"initialUserMessage":"Help"})"},
    };
    // The rows share one bridge and switch between private and open, so options left over from an
    // earlier call would show up in a later row.
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(record_.calls.back(), c.call) << c.what;
        EXPECT_EQ(LastOptions(), c.options) << c.what;
    }
}

// A default-built bridge has no provider factory. Showing a screen before Initialize gives a
// warning and does not crash.
TEST(HelpshiftSdkBridgeDesktopTest, WithoutTheSdkTheDeskSaysOnceItIsAbsentAndLogsNoIds) {
    platform::log::ScopedLogCapture capture;
    HelpshiftSdkBridge bridge;
    bridge.ShowFAQ(false, "user-31337", "device-abc");
    EXPECT_TRUE(capture.Contains("before Initialize", platform::log::LogLevel::Warning));
    // Drops the early warning, so that the count below starts at Initialize.
    capture.Clear();
    bridge.Initialize();
    bridge.ShowFAQ(false, "user-31337", "device-abc");
    bridge.ShowConversation("my email is a@b.c", false, "user-31337", "device-abc");
    bridge.ShowTechIssuesFAQ(false, "user-31337", "device-abc");
    // One start and three screens give a single message in total: the notice of absence is not
    // repeated per call.
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_TRUE(capture.Contains("Helpshift> not available"));
    for (const auto& message : capture.Messages()) {
        for (const char* personal : {"user-31337", "device-abc", "a@b.c"}) {
            EXPECT_EQ(message.text.find(personal), std::string::npos) << message.text;
        }
    }
}

}  // namespace
}  // namespace tobrins::analytics
