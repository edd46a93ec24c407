/*
 * Checks the gates that can hold up the start: a forced update, maintenance and the store's update
 * check. Remote values come from a fake client through the real configuration service, and the
 * controllers compare them with the build or the platform and show popups on the UI roots. An
 * Initialize task that stays incomplete is what blocks the start. Most tests therefore set the
 * served values, initialize, run a few frames and then look at task and popup. After the start the
 * controllers keep listening, so a later activation can still bring a popup up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/UILocale.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteConfigTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Event.h"
#include "platform/ui/Button.h"
#include "startup/BuildNumber.h"
#include "startup/CodeVersionConfig.h"
#include "startup/ForceUpdateController.h"
#include "startup/InAppUpdateService.h"
#include "startup/TechWorkController.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

using config::test_support::AppConfigFiles;
using config::test_support::FakeRemoteConfigClient;
using config::test_support::SwitchableNetwork;
using platform::log::LogLevel;
using ui::popup::startupchecks::ForceUpdatePopupProvider;
using ui::popup::startupchecks::TechnicalWorkPopupProvider;

// Holds the statistics in memory and counts forced saves, which the update check makes when it
// blocks.
class StatisticsProxy final : public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    userdata::StatisticsData& ReadWrite() override { return data; }
    void SetReadWrite(userdata::StatisticsData record) override { data = std::move(record); }
    const userdata::StatisticsData& ReadOnly() const override { return data; }
    void RequestSave() override {}
    void ForceSave() override { ++forcedSaves; }
    void ForceIsDirty() override {}

    userdata::StatisticsData data;
    int forcedSaves = 0;
};

// The global root's popups over the loading screen, and the remote configuration they read.
class StartupChecksTest : public ui::testsupport::UiFrameworkTest {
protected:
    // The quit request belongs to the application and not to the fixture, so it would otherwise
    // still be set in the next test.
    ~StartupChecksTest() override { platform::engine::Application::ResetQuitRequest(); }

    template <typename TPopup>
    TPopup& Popup() {
        // Builds the popup from its own Build function and places it under the root that lies over
        // the loading screen.
        TPopup* popup = platform::engine::ViewTemplate(std::string(TPopup::TemplateKey), &TPopup::Build)
                            .template InstantiateAs<TPopup>(*roots_.PopupRootOverLoading());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // Makes the served values the active ones, as a later fetch and activation do.
    void Activate(std::map<std::string, std::string> values) {
        client_.served = std::move(values);
        // Replacing the served values is not enough: they take effect through this fetch and
        // activation, which gets two frames to finish.
        auto activation = remote_.FetchAndActivate(true);
        RunFrames(2);
        ASSERT_TRUE(activation.IsCompleted());
    }

    // The order of the members matters: the remote service is built on the network, the pause
    // event, the provider and the client, and the container on the remote service.
    AppConfigFiles files_{AppConfigFiles::Document()};
    config::AppConfigProvider provider_ = files_.Make();
    SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    FakeRemoteConfigClient client_;
    config::FirebaseRemoteConfigsService remote_{network_, pause_, provider_, client_};
    config::FirebaseRemoteConfigContainer container_{remote_};
};

class ForceUpdateTest : public StartupChecksTest {
protected:
    ForceUpdateTest() {
        version_.Version = "0.1.0";
        version_.BuildNumber = 119;
    }

    CodeVersionConfig version_;
    StatisticsProxy statistics_;
    // Created before the controller below, which takes it in its constructor.
    ForceUpdatePopupProvider& popup_ = Popup<ForceUpdatePopupProvider>();
    ForceUpdateController controller_{remote_, statistics_, popup_, version_};
};

// The start is blocked only if both build numbers are usable and the published one is higher. A
// missing or malformed number on either side lets the start go on, so a bad remote value cannot
// lock players out.
TEST_F(ForceUpdateTest, TheBuildNumbersDecideWhetherTheStartUpWaitsForAnUpdate) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> served;
        std::int64_t local;
        bool blocks;
        // Text that has to be logged as a warning, or null if the case expects none.
        const char* warning;
    };
    // 120 against 119 blocks, 119 against 119 does not. "12a" is refused as a whole and not read
    // as 12. A missing remote value gives no warning, while a build without a number does. The
    // last two cases repeat the comparison with the real BuildNumber.
    const std::vector<Case> cases = {
        {"a newer build is out", {{"android_build_number", "120"}}, 119, true, nullptr},
        {"this build is the newest", {{"android_build_number", "119"}}, 119, false, nullptr},
        {"no build number is published", {}, 119, false, nullptr},
        {"the build has no number",
         {{"android_build_number", "120"}},
         0,
         false,
         "The build has no build number to compare with 120"},
        {"the published number is no number",
         {{"android_build_number", "12a"}},
         119,
         false,
         "The remote value android_build_number is no build number"},
        {"the shipped build, with a newer one out",
         {{"android_build_number", std::to_string(BuildNumber + 1)}},
         BuildNumber,
         true,
         nullptr},
        {"the shipped build, itself the newest",
         {{"android_build_number", std::to_string(BuildNumber)}},
         BuildNumber,
         false,
         nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The log is shared by the cases, so an earlier warning could otherwise satisfy a later
        // one.
        log_.Clear();
        CodeVersionConfig version{"0.1.0", test.local};
        StatisticsProxy statistics;
        // Popup, statistics and controller are new for each case and hide nothing from the case
        // before; the remote service is shared.
        ForceUpdatePopupProvider& popup = Popup<ForceUpdatePopupProvider>();
        ForceUpdateController controller(remote_, statistics, popup, version);
        // Not active yet: the check's own fresh fetch brings the value.
        client_.active.clear();
        client_.served = test.served;

        auto start = controller.Initialize(nullptr);
        RunFrames(3);

        // A blocked start stays pending; it does not complete with an error.
        EXPECT_EQ(start.IsCompleted(), !test.blocks);
        EXPECT_EQ(popup.IsShown(), test.blocks);
        EXPECT_EQ(controller.Blocked(), test.blocks);
        EXPECT_EQ(statistics.forcedSaves, test.blocks ? 1 : 0);
        if (test.blocks) {
            EXPECT_EQ(popup.Description()->TokenValue(), "ForceUpdatePopup.Description");
            // Blocking also marks the running version in the history, and the forced save makes
            // sure that this is written at once.
            EXPECT_TRUE(statistics.data.VersionHistory.find("0.1.0")->second);
        }
        if (test.warning != nullptr) {
            EXPECT_TRUE(log_.Contains(test.warning, LogLevel::Warning));
        }
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        // The controller lets go before its popup is destroyed. The remote service lives on, and
        // the next case activates new values on it.
        controller.Dispose();
        platform::engine::Destroy(popup.Owner());
    }
}

TEST(BuildNumberTest, TheShippedContentsVersionGivesTheBuildTheNumberTheGateCompares) {
    // Reads the version from the content directory of the source tree, so a change of that file
    // without the matching constant fails here.
    const CodeVersionConfig shipped =
        CodeVersionConfig::Load(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    EXPECT_EQ(shipped.Version, BuildVersion);
    // major * 1000000 + minor * 1000 + patch
    std::int64_t expected = 0;
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = shipped.Version.find('.', start);
        // Shifts the earlier parts by three digits and adds the next one: 1.2.3 goes from 1 to
        // 1002 to 1002003. For the last part no dot is found, and substr then takes the rest. A
        // version with fewer than three parts makes stoll throw on empty text.
        expected = expected * 1000 + std::stoll(shipped.Version.substr(start, dot - start));
        start = dot == std::string::npos ? shipped.Version.size() : dot + 1;
    }
    EXPECT_EQ(shipped.BuildNumber, expected);
    EXPECT_GT(shipped.BuildNumber, 0);
}

TEST_F(ForceUpdateTest, ANewerBuildPublishedDuringPlayPutsThePopupOverTheGame) {
    client_.served = {{"android_build_number", "119"}};
    auto start = controller_.Initialize(nullptr);
    RunFrames(2);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(popup_.IsShown());

    // The start is already over, so this activation reaches the controller through its
    // subscription. 121 is above the local 119.
    Activate({{"android_build_number", "121"}});
    EXPECT_TRUE(popup_.IsShown());
    EXPECT_TRUE(controller_.Blocked());
}

TEST_F(ForceUpdateTest, TheButtonQuitsTheGameTwoSecondsLater) {
    client_.served = {{"android_build_number", "200"}};
    auto start = controller_.Initialize(nullptr);
    RunFrames(2);
    ASSERT_TRUE(popup_.IsShown());

    ASSERT_TRUE(popup_.CloseButton()->Press());
    // The two seconds have to end after the 60th and by the 130th frame from the press, which
    // leaves room on both sides.
    RunFrames(60);
    EXPECT_FALSE(platform::engine::Application::IsQuitRequested());
    RunFrames(70);
    EXPECT_TRUE(platform::engine::Application::IsQuitRequested());
    // Pressing the button does not release the start; it stays blocked until the game has quit.
    EXPECT_FALSE(start.IsCompleted());
}

TEST_F(ForceUpdateTest, AServerThatRefusesTheBuildShowsThePopupOnce) {
    auto refused = controller_.GameIsOutdatedShowForceUpdate();
    RunFrames(2);
    // The first call stays pending while its popup is up, like a blocked start.
    EXPECT_FALSE(refused.IsCompleted());
    EXPECT_TRUE(popup_.IsShown());
    // A different text from the one for a newer published build, so the player sees that the
    // server refused this one.
    EXPECT_EQ(popup_.Description()->TokenValue(), "ForceUpdatePopup.GameIsOutdated");

    auto again = controller_.GameIsOutdatedShowForceUpdate();
    ASSERT_TRUE(again.IsCompleted());
    // With the popup already up, a second call returns false at once and does not wait.
    EXPECT_FALSE(again.GetResult());
}

class MaintenanceTest : public StartupChecksTest {
protected:
    // Writes the remote value as JSON. An empty platform means that the maintenance applies here
    // too; otherwise the text lists the platforms concerned.
    static std::string Maintenance(bool enabled, const std::string& platform) {
        return std::string(R"({"technical_work_enabled": )") + (enabled ? "true" : "false") +
               R"(, "platform": ")" + platform + R"("})";
    }

    TechnicalWorkPopupProvider& popup_ = Popup<TechnicalWorkPopupProvider>();
    TechWorkController controller_{remote_, container_, popup_};
};

TEST_F(MaintenanceTest, MaintenanceForThisPlatformHoldsTheStartUpUntilItIsWithdrawn) {
    // Activated before Initialize, so the check finds the maintenance at the start.
    Activate({{"technical_work_prod", Maintenance(true, "")}});
    auto start = controller_.Initialize(nullptr);
    RunFrames(3);
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_TRUE(popup_.IsShown());
    // The player cannot close it.
    ASSERT_NE(popup_.CloseButton(), nullptr);
    // The button exists but is inactive, so the popup goes away when the maintenance is withdrawn
    // and not by a press.
    EXPECT_FALSE(popup_.CloseButton()->Owner().ActiveInHierarchy());

    // The same change that hides the popup also completes the waiting task, so the start goes on
    // without a new Initialize.
    Activate({{"technical_work_prod", Maintenance(false, "")}});
    RunFrames(2);
    EXPECT_FALSE(popup_.IsShown());
    EXPECT_TRUE(start.IsCompleted());
}

TEST_F(MaintenanceTest, MaintenanceElsewhereOrNoneLetsTheStartUpGoOn) {
    // Maintenance for other platforms, maintenance switched off, a JSON null and broken JSON all
    // count as none, so an unreadable value does not stop the start.
    for (const std::string& value : {Maintenance(true, "ios"), Maintenance(true, " Android , IOS "),
                                     Maintenance(false, ""), std::string("null"), std::string("{broken")}) {
        SCOPED_TRACE(value);
        Activate({{"technical_work_prod", value}});
        auto start = controller_.Initialize(nullptr);
        RunFrames(1);
        EXPECT_TRUE(start.IsCompleted());
        EXPECT_FALSE(popup_.IsShown());
        // Ends this round's listening before the next value is activated. The controller is
        // initialized again afterwards, so it must be usable after Dispose.
        controller_.Dispose();
    }
    // Now the key is missing altogether, and the start completes without a frame being run.
    Activate({});
    auto start = controller_.Initialize(nullptr);
    EXPECT_TRUE(start.IsCompleted());
}

TEST_F(MaintenanceTest, MaintenanceAnnouncedDuringPlayCoversTheGameUntilItEnds) {
    auto start = controller_.Initialize(nullptr);
    ASSERT_TRUE(start.IsCompleted());

    Activate({{"technical_work_prod", Maintenance(true, "")}});
    EXPECT_TRUE(popup_.IsShown());
    // Announcing the same maintenance again must not stack: a single withdrawal below is enough to
    // hide the popup.
    Activate({{"technical_work_prod", Maintenance(true, "")}});
    EXPECT_TRUE(popup_.IsShown());
    Activate({{"technical_work_prod", Maintenance(false, "")}});
    EXPECT_FALSE(popup_.IsShown());
}

// Counts into a variable of the test, because the service takes ownership of this object and the
// test cannot ask it afterwards.
class CountingInAppUpdate final : public IInAppUpdate {
public:
    explicit CountingInAppUpdate(int& checks) : checks_(checks) {}
    platform::task::Task<> CheckForUpdate() override {
        ++checks_;
        // Makes the function a coroutine; it waits for nothing, so the check ends as soon as it
        // has run.
        co_return;
    }

private:
    int& checks_;
};

TEST_F(StartupChecksTest, TheStoreIsAskedForAnUpdateOnlyWhenOnline) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // Set before the service is initialized, which is when it decides whether to ask the
        // store. Offline the start completes as well, just without a check.
        network_.reachable = online;
        int checks = 0;
        InAppUpdateService service(network_, std::make_unique<CountingInAppUpdate>(checks));
        auto start = service.Initialize(nullptr);
        EXPECT_TRUE(start.IsCompleted());
        EXPECT_EQ(checks, online ? 1 : 0);
    }
    // This platform has no store update: the check is over on the next frame.
    network_.reachable = true;
    // Built without an update object, so the service falls back on the platform's own.
    InAppUpdateService service(network_);
    auto start = service.Initialize(nullptr);
    RunFrames(2);
    EXPECT_TRUE(start.IsCompleted());
}

}  // namespace
}  // namespace tobrins::startup
