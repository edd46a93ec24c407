/*
 * Checks how the container fills its typed models from remote values and which of them a later
 * activation changes. A test puts JSON texts by key into the fake client, the service fetches and
 * activates them, and the container reads them through the service when a frame runs. Broken and
 * missing values are judged by the defaults left in the models and by the captured log. StartWith
 * has to come first, with Activate following it for later values. The RemoteModelsTest cases need
 * none of this and call the models directly.
 */
#include "config/FirebaseRemoteConfigContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RemoteConfigTestSupport.h"
#include "ads/CampaignsConfig.h"
#include "config/FirebaseInitialArgument.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/LetterConfig.h"
#include "config/RemoteActionsControlConfigsCollection.h"
#include "config/TechnicalWorkConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::config {
namespace {

using test_support::AppConfigFiles;
using test_support::FakeRemoteConfigClient;
using test_support::SwitchableNetwork;

class FirebaseRemoteConfigContainerTest : public platform::task::FrameLoopFixture {
protected:
    // Registers a model from outside the container's own set. It happens before StartWith
    // initializes the container, so the first fill already covers it.
    FirebaseRemoteConfigContainerTest() { container_.Keep<ads::CampaignsConfig>(true); }

    // Serves the values, lets the service fetch and activate them, and reads the container.
    void StartWith(std::map<std::string, std::string> values) {
        client_.served = std::move(values);
        // Both tasks are started before the frame runs, and that one frame has to finish them
        // both. The helpers return void because an ASSERT macro returns from the function it
        // stands in.
        auto start = service_.Initialize(std::make_shared<const FirebaseInitialArgument>(true));
        auto fill = container_.Initialize(nullptr);
        RunFrame();
        ASSERT_TRUE(start.IsCompleted() && fill.IsCompleted());
    }
    // A later fetch and activation with new values.
    void Activate(std::map<std::string, std::string> values) {
        // Replaces the whole map instead of merging, so a key left out here is no longer served.
        client_.served = std::move(values);
        auto fetched = service_.FetchAndActivate(true);
        RunFrame();
        ASSERT_TRUE(fetched.IsCompleted());
    }

    // The order of these members matters: C++ builds them from top to bottom and destroys them in
    // reverse. The provider is made from files_, the service takes the network, the pause event,
    // the provider and the client, and the container takes the service, so each has to stand below
    // what it uses. The log comes first so that it also records what the others write while being
    // built.
    platform::log::ScopedLogCapture log_;
    AppConfigFiles files_{AppConfigFiles::Document()};
    AppConfigProvider provider_ = files_.Make();
    SwitchableNetwork network_;
    platform::reactive::Event<bool> pause_;
    FakeRemoteConfigClient client_;
    FirebaseRemoteConfigsService service_{network_, pause_, provider_, client_};
    FirebaseRemoteConfigContainer container_{service_};
};

TEST_F(FirebaseRemoteConfigContainerTest, AModelWithoutARemoteValueKeepsItsDefaultsAndSaysWhy) {
    StartWith({});

    EXPECT_TRUE(container_.LettersConfig().empty());
    EXPECT_TRUE(log_.Contains("Firebase Remote Configs>  Cannot find remote config mail_prod"));
    // This flag tells a model left at its defaults from one that was served, which the field
    // values alone could not show.
    EXPECT_FALSE(container_.AddressablesRemoteConfig().IsContainsOnServer());
    EXPECT_FALSE(container_.AddressablesRemoteConfig().IsNotDefaultValue());
    EXPECT_TRUE(container_.BitLabsRemoteConfig().IsBitLabsEnabled);
    EXPECT_EQ(container_.AnrManagerConfig().FalsePositiveCheckDelayMilliseconds, 250);
    // A kept model can be fetched even when nothing was served for it; it is then a default
    // object, not a null pointer.
    ASSERT_NE(container_.Kept<ads::CampaignsConfig>(), nullptr);
    EXPECT_FALSE(container_.Kept<ads::CampaignsConfig>()->IsContainsOnServer());
}

TEST_F(FirebaseRemoteConfigContainerTest, RemoteValuesFillTheModelsAndBrokenOnesKeepTheDefaults) {
    // Each value has its own key, so the two bad ones at the end must not disturb the four good
    // ones. The JSON names differ from the members they fill: minLevel goes to SinceMainGameLevel,
    // and a reward's value to ValueFormula.
    StartWith({
        {"mail_prod", R"({"welcome": {"minLevel": 5, "rewards": [{"type": "Gems", "value": "10"}]}})"},
        {"restore_progress_prod", R"({"phase1": {"Easy": ["device-a", "device-b"]}})"},
        {"addressables_remote_config", R"({"versionsToDisable": ["1.2.3"]})"},
        {"campaigns_config", R"({"groups": {"g": ["c1"]}})"},
        {"bitLabs_remote_config", "{not json"},
        {"parameters_prod", "null"},
    });

    ASSERT_TRUE(container_.LettersConfig().contains("welcome"));
    EXPECT_EQ(container_.LettersConfig().at("welcome").SinceMainGameLevel, 5);
    ASSERT_EQ(container_.LettersConfig().at("welcome").LetterRewards.size(), 1U);
    EXPECT_EQ(container_.LettersConfig().at("welcome").LetterRewards[0].ValueFormula, "10");
    EXPECT_TRUE(container_.RestoreProgressConfig().at("phase1").at("Easy").contains("device-b"));
    EXPECT_TRUE(container_.AddressablesRemoteConfig().IsNotDefaultValue());
    EXPECT_TRUE(container_.AddressablesRemoteConfig().IsUpdateDisabled("1.2.3", "u"));
    EXPECT_EQ(container_.Kept<ads::CampaignsConfig>()->Groups.at("g"), std::vector<std::string>{"c1"});
    // Unparsable: the defaults, and the reason is logged with the key.
    EXPECT_TRUE(container_.BitLabsRemoteConfig().IsBitLabsEnabled);
    EXPECT_TRUE(log_.Contains("Remote config deserialization error.", platform::log::LogLevel::Error));
    // The literal null: the model stays as it was.
    EXPECT_FALSE(container_.RemoteParameters().SendLevelEventsToCustomServer);
    std::shared_ptr<RemoteParameters> none;
    // A literal null is valid JSON but holds no model, so asking for it directly reports failure
    // rather than handing out a default object.
    EXPECT_FALSE(container_.TryGetConfig(none));
}

TEST_F(FirebaseRemoteConfigContainerTest, AnUnparsableOverridingModelIsMarkedIncorrect) {
    StartWith({{"addressables_remote_config", "[1, 2"}});

    // A broken value still counts as present on the server, so presence and correctness are
    // separate answers. The block list keeps its defaults, which is why version "1.2.3" is not
    // disabled.
    EXPECT_FALSE(container_.AddressablesRemoteConfig().IsCorrect());
    EXPECT_TRUE(container_.AddressablesRemoteConfig().IsContainsOnServer());
    EXPECT_FALSE(container_.AddressablesRemoteConfig().IsUpdateDisabled("1.2.3", "u"));
}

TEST_F(FirebaseRemoteConfigContainerTest, ALaterActivationRefreshesOnlyTheRefreshedModels) {
    StartWith({{"banner", R"({"visibility": "None"})"}, {"campaigns_config", R"({"groups": {}})"}});
    int updates = 0;
    // Subscribed after the first fill, so only the later activation is counted. It raises the
    // event once, although four values were served.
    container_.OnConfigsUpdated().Subscribe([&] { ++updates; });

    Activate({{"banner", R"({"visibility": "Everyone"})"},
              {"campaigns_config", R"({"groups": {"g": ["c2"]}})"},
              {"addressables_remote_config", R"({"disableRemotesLoading": true})"},
              {"remote_actions_control", R"({"a1": {"command": "SendMarketingEvents", "userIds": ["d"]}})"}});

    EXPECT_EQ(updates, 1);
    // The banner keeps the value it started with even though "Everyone" is active by now, while
    // the campaigns and addressables models take their new values.
    EXPECT_EQ(container_.BannerRemoteConfig().Visibility, BannerVisibilityType::None);
    EXPECT_EQ(container_.Kept<ads::CampaignsConfig>()->Groups.at("g"), std::vector<std::string>{"c2"});
    EXPECT_TRUE(container_.AddressablesRemoteConfig().DisableRemotesLoading);
    // A model the container does not keep is read fresh from the values active now.
    std::shared_ptr<RemoteActionsControlConfigsCollection> actions;
    ASSERT_TRUE(container_.TryGetConfig(actions));
    EXPECT_EQ(actions->at("a1").UserIds, std::vector<std::string>{"d"});
}

TEST(RemoteModelsTest, TheUpdateBlockListMatchesExactly) {
    struct Case {
        bool disableAll;
        std::vector<std::string> versions;
        std::vector<std::string> updates;
        const char* version;
        const char* update;
        bool disabled;
    };
    // One match among the three conditions is enough to disable an update. Texts are compared
    // whole and with their case, so "1.0" does not block "1.0.1", and "U1" does not block "u1".
    const Case cases[] = {
        {false, {}, {}, "1.0", "u1", false},     {true, {}, {}, "1.0", "u1", true},
        {false, {"1.0"}, {}, "1.0", "u1", true}, {false, {"1.0"}, {}, "1.0.1", "u1", false},
        {false, {}, {"u1"}, "2.0", "u1", true},  {false, {}, {"U1"}, "2.0", "u1", false},
    };
    for (const Case& each : cases) {
        AddressablesRemoteConfig config;
        config.DisableRemotesLoading = each.disableAll;
        config.DisabledVersions = each.versions;
        config.DisabledUpdates = each.updates;
        EXPECT_EQ(config.IsUpdateDisabled(each.version, each.update), each.disabled)
            << each.version << " " << each.update;
    }
}

TEST(RemoteModelsTest, MaintenanceAndLettersReadTheirPlatformsDifferently) {
    struct Case {
        const char* platform;
        const char* running;
        bool technicalWork;
        bool letter;
    };
    // Maintenance splits the text at commas, trims the parts and ignores case, so " Android , IOS
    // " covers both platforms. A letter ignores case too but compares the whole text as one name,
    // so even the leading space in " android" makes it miss. Empty text means every platform for
    // both, while an empty running platform matches nothing but empty text.
    const Case cases[] = {
        {"", "android", true, true},
        {"", "", true, true},
        {" Android , IOS ", "android", true, false},
        {" Android , IOS ", "ios", true, false},
        {"Android", "android", true, true},
        {" android", "android", true, false},
        {"ios", "android", false, false},
        {"windows", "", false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string("\"") + each.platform + "\" on \"" + each.running + "\"");
        TechnicalWorkConfig technicalWork;
        technicalWork.Platform = each.platform;
        // Switched on first so that the platform alone decides the answer; switched off
        // afterwards, it must be false even for a platform that matches.
        technicalWork.TechnicalWorkEnabled = true;
        EXPECT_EQ(technicalWork.IsEnabledForThisPlatform(each.running), each.technicalWork);
        technicalWork.TechnicalWorkEnabled = false;
        EXPECT_FALSE(technicalWork.IsEnabledForThisPlatform(each.running));
        LetterConfig letter;
        letter.Platform = each.platform;
        EXPECT_EQ(letter.IsForThisPlatform(each.running), each.letter);
    }
}

TEST(RemoteModelsTest, LetterConditions) {
    LetterConfig letter;
    letter.SinceMainGameLevel = 5;
    // The check runs one level ahead: with SinceMainGameLevel at 5, level 4 already passes and
    // level 3 does not.
    EXPECT_FALSE(letter.IsForThisLevel(3));
    EXPECT_TRUE(letter.IsForThisLevel(4));

    struct VersionCase {
        bool required;
        std::map<std::string, bool> player;
        bool met;
    };
    // With the flag false it is enough that the player's map holds the version, whatever is stored
    // with it. With the flag true the player's own entry must be true as well. A map holding only
    // "1.3", or nothing, never meets a condition on "1.2".
    const VersionCase versions[] = {
        {false, {{"1.2", false}}, true}, {false, {{"1.2", true}}, true},  {true, {{"1.2", false}}, false},
        {true, {{"1.2", true}}, true},   {false, {{"1.3", true}}, false}, {false, {}, false},
    };
    for (const VersionCase& each : versions) {
        LetterConfig versioned;
        versioned.ForPreviousVersions.insert_or_assign("1.2", each.required);
        EXPECT_EQ(versioned.IsUserWasOnVersion(each.player), each.met) << each.required;
    }
    // A letter that names no versions is open to everyone, even a player without any recorded
    // version.
    EXPECT_TRUE(LetterConfig{}.IsUserWasOnVersion({}));

    letter.EndDeliveryTimestampUtc = 1000;
    // The end is inclusive: at 1000 delivery still runs, and at 1001 it is over. A letter whose
    // end was never set does not expire, as the default one shows at 5000.
    EXPECT_FALSE(letter.IsDeliveryEnded(1000));
    EXPECT_TRUE(letter.IsDeliveryEnded(1001));
    EXPECT_FALSE(LetterConfig{}.IsDeliveryEnded(5000));
    letter.ForLetters = {"a", "b"};
    // One id in common is enough: "b" is in both lists, and the unknown "x" does no harm.
    EXPECT_TRUE(letter.IsForLetters({"x", "b"}));
    EXPECT_FALSE(letter.IsForLetters({"x"}));
    letter.ForUsers = {"device-1"};
    EXPECT_TRUE(letter.IsForThisUser("device-1"));
    EXPECT_FALSE(letter.IsForThisUser("device-2"));
}

}  // namespace
}  // namespace tobrins::config
