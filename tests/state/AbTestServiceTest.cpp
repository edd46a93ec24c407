/*
 * Checks how players are put into AB-test groups: first the bare draw from an id and weights, then
 * the service that applies the rules and writes the outcome to the player's record. The service
 * tests share a fixture in which a test edits the config map and the record, runs a reload and
 * reads the record back. Two maps carry the outcome, one with the group and one with a flag
 * telling whether the test was calculated for the player. Groups of tests that left the config go
 * to a third map. The last test stands apart and covers the worker model chosen from the installed
 * packages.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/CampaignsService.h"
#include "common/InstalledPackagesExtension.h"
#include "config/ABTestConfigs.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/GlobalContainersSupport.h"
#include "config/WorkersAbTestService.h"
#include "platform/log/LogLevel.h"
#include "state/AbTestService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;
using test_support::Now;

// Gives a definition that is running now, from 100 before Now to 100 after it. Initialize has to
// come after the strings are set, because it parses them. Tests that need another window or rule
// change the fields afterwards.
ABTestConfig MakeAbTest(std::string id, std::string groups, AbTestGroup defaultGroup = AbTestGroup::C) {
    ABTestConfig test;
    test.Id = std::move(id);
    test.Groups = std::move(groups);
    test.TestedConfigsString = "shop";
    test.DefaultGroup = defaultGroup;
    test.StartTime = Now - 100;
    test.EndTime = Now + 100;
    test.Initialize();
    return test;
}

// Wires a real service to in-memory configs and a player record. The config map is handed over as
// a shared pointer, so what a test adds later is seen by the next reload without setting it again.
class AbTestServiceTest : public test_support::GlobalRecordsFixture {
protected:
    AbTestServiceTest() {
        appConfigs_.SetAbTestConfigs(tests_);
        state::GlobalConfigSet configs;
        // Links two install campaigns to the group name "facebook", which the campaign tests use
        // as a key. A player from fb_2 therefore matches a definition that lists "facebook".
        configs.CampaignsConfig->Groups.insert_or_assign("facebook",
                                                         std::vector<std::string>{"fb_1", "fb_2"});
        globalConfigs_.ReplaceConfigs(std::move(configs));
        // With the weights A:1,B:1 the id 99 gives 99 modulo 2 = 1, which falls past A's share and
        // draws B. As the default group is C, a drawn result and a default one can be told apart.
        Record().AbTestId = "99";
        // Drops what the setup logged, so the log checks see just the messages of the test itself.
        log_.Clear();
    }

    userdata::AbTestData& Record() { return Global().AbTestData().ReadWrite(); }
    const userdata::AbTestData::ReadOnly& View() { return Global().AbTestData().ReadOnly(); }

    // The id is copied before the definition is moved, so the key does not depend on a moved-from
    // object. Adding the same id again replaces the earlier definition.
    void Add(ABTestConfig test) {
        const std::string id = test.Id;
        tests_->insert_or_assign(id, std::move(test));
    }

    // Runs a full reload and waits for it, so the record can be read as soon as this returns.
    void Assign() {
        auto run = service_.Reload();
        Await(run);
    }

    // An empty result means the record has no entry for the test, which is different from an entry
    // holding the default group.
    std::optional<AbTestGroup> GroupOf(const std::string& id) {
        const auto found = View().Tests().find(id);
        return found == View().Tests().end() ? std::nullopt : std::optional<AbTestGroup>(found->second);
    }
    // Has three outcomes: no entry, an entry of false for a player who was kept out, and an entry
    // of true for one whose group was settled.
    std::optional<bool> CalculatedOf(const std::string& id) {
        const auto found = View().CalculatedTests().find(id);
        return found == View().CalculatedTests().end() ? std::nullopt : std::optional<bool>(found->second);
    }

    // The order of these members matters: later ones are built with references to earlier ones,
    // and the service at the end refers to four of them. Reverse destruction takes the service
    // down first.
    std::shared_ptr<ABTestConfigs> tests_ = std::make_shared<ABTestConfigs>();
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
    state::GlobalConfigContainer globalConfigs_;
    FirebaseRemoteConfigContainer remoteConfig_;
    ads::CampaignsService campaigns_{globalConfigs_, Global(), remoteConfig_};
    state::AbTestService service_{appConfigs_, Global(), campaigns_, remoteConfig_};
};

struct DrawCase {
    const char* abTestId;
    const char* groups;
    AbTestGroup group;
};

// The expected groups follow from the id modulo the sum of the weights, laid over the groups in
// order. For A:50,B:30,C:20 the remainders 0 to 49 give A, 50 to 79 B and 80 to 99 C, so 1234567
// leaves 67 and draws B, 1234549 leaves 49 and draws A, and 1234599 leaves 99 and draws C. A
// weight of 0 leaves a group without a share.
TEST(AbTestDrawTest, TheGroupDependsOnlyOnTheAbIdAndTheWeights) {
    const DrawCase cases[] = {
        {"99", "A:1,B:1", AbTestGroup::B},
        {"100", "A:1,B:1", AbTestGroup::A},
        {"1234567", "A:50,B:30,C:20", AbTestGroup::B},
        {"1234549", "A:50,B:30,C:20", AbTestGroup::A},
        {"1234599", "A:50,B:30,C:20", AbTestGroup::C},
        {"7", "A:0,B:100", AbTestGroup::B},
        // Longer than 64 bits: 90 modulo 100.
        {"123456789012345678901234567890", "A:50,B:50", AbTestGroup::B},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(std::string(c.abTestId) + " " + c.groups);
        // H is not expected in any case, so a call that returned true without writing the group
        // would fail the comparison.
        AbTestGroup group = AbTestGroup::H;
        EXPECT_TRUE(state::AbTestService::CalculateGroup(c.abTestId, MakeAbTest("t", c.groups), group));
        EXPECT_EQ(group, c.group);
    }
    AbTestGroup group = AbTestGroup::H;
    EXPECT_THROW(state::AbTestService::CalculateGroup("", MakeAbTest("t", "A:1"), group), ABTestConfigError);
    // The weights text is set but not parsed. The draw must refuse such a definition with an
    // exception instead of picking a group.
    ABTestConfig uninitialised;
    uninitialised.Groups = "A:1";
    EXPECT_THROW(state::AbTestService::CalculateGroup("5", uninitialised, group), ABTestConfigError);
}

// One row of the rule table: the definition's limits, the player's data, what the record held
// before and what it must hold afterwards. An empty optional means the record starts without that
// entry.
struct RuleCase {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    bool newUsersOnly;
    std::int64_t registration;
    const char* startBalanceVersion;
    const char* playerVersion;
    std::optional<AbTestGroup> groupBefore;
    std::optional<bool> calculatedBefore;
    AbTestGroup group;
    bool calculated;
};

// A player the rules keep out gets the default group C with the flag false. An ended test
// overwrites even a drawn B that way. Someone kept out earlier stays out, although a registration
// at Now - 50 is after the start at Now - 100. A recorded A with the flag true stays, though id 99
// would draw B. Version 1.3.0 counts as having reached 1.3.
TEST_F(AbTestServiceTest, AssignsByTimeWindowNewUsersAndBalanceVersion) {
    // AB id 99 draws B from A:1,B:1; C is the default group.
    const RuleCase cases[] = {
        {"running", Now - 100, Now + 100, false, Now, "", "1.2", {}, {}, AbTestGroup::B, true},
        {"not started", Now + 10, Now + 100, false, Now, "", "1.2", {}, {}, AbTestGroup::C, false},
        {"ended", Now - 100, Now - 10, false, Now, "", "1.2", AbTestGroup::B, true, AbTestGroup::C, false},
        {"new users, registered after the start",
         Now - 100,
         Now + 100,
         true,
         Now - 50,
         "",
         "1.2",
         {},
         {},
         AbTestGroup::B,
         true},
        {"new users, registered before the start",
         Now - 100,
         Now + 100,
         true,
         Now - 500,
         "",
         "1.2",
         {},
         {},
         AbTestGroup::C,
         false},
        {"new users, kept out before", Now - 100, Now + 100, true, Now - 50, "", "1.2", AbTestGroup::C, false,
         AbTestGroup::C, false},
        {"balance version too low",
         Now - 100,
         Now + 100,
         false,
         Now,
         "1.3",
         "1.2",
         {},
         {},
         AbTestGroup::C,
         false},
        {"balance version reached",
         Now - 100,
         Now + 100,
         false,
         Now,
         "1.3",
         "1.3.0",
         {},
         {},
         AbTestGroup::B,
         true},
        {"drawn before stays", Now - 100, Now + 100, false, Now, "", "1.2", AbTestGroup::A, true,
         AbTestGroup::A, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture and one test id, so the definitions here and both record maps
        // below are emptied; otherwise a row would start from the outcome of the one before.
        tests_->clear();
        ABTestConfig test = MakeAbTest("rule", "A:1,B:1");
        test.StartTime = c.start;
        test.EndTime = c.end;
        test.IsForNewUsersOnly = c.newUsersOnly;
        test.StartBalanceVersion = c.startBalanceVersion;
        Add(test);
        Global().FirstEnterData().ReadWrite().RegistrationDate = c.registration;
        Global().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion = c.playerVersion;
        Record().Tests.clear();
        Record().CalculatedTests.clear();
        if (c.groupBefore) {
            Record().Tests.insert_or_assign("rule", *c.groupBefore);
        }
        if (c.calculatedBefore) {
            Record().CalculatedTests.insert_or_assign("rule", *c.calculatedBefore);
        }
        Assign();
        EXPECT_EQ(GroupOf("rule"), c.group);
        EXPECT_EQ(CalculatedOf("rule"), c.calculated);
    }
}

TEST_F(AbTestServiceTest, CampaignTestsFollowTheInstallCampaignAlsoAfterRemoteUpdates) {
    ABTestConfig test = MakeAbTest("campaign", "A:1,B:1");
    test.Campaigns.insert_or_assign("facebook", AbTestGroup::B);
    test.Campaigns.insert_or_assign("organic", AbTestGroup::D);
    Add(test);

    // Without a matching campaign the test falls back to its default group C, not to the B that id
    // 99 would draw, and still counts as calculated.
    Assign();  // no install campaign
    EXPECT_EQ(GroupOf("campaign"), AbTestGroup::C);
    EXPECT_EQ(CalculatedOf("campaign"), true);

    Global().Statistics().ReadWrite().SourceCampaign = "fb_2";  // one of the group "facebook"
    // The earlier result does not lock a campaign test: the flag is already true, yet the group
    // moves from C to B once the install campaign is known.
    auto initialize = service_.Initialize(nullptr);
    Await(initialize);
    EXPECT_EQ(GroupOf("campaign"), AbTestGroup::B);
    EXPECT_TRUE(log_.Contains("ABTEST => Test With Id: campaign Activated By Campaigns Group! Group: B."));

    Global().Statistics().ReadWrite().SourceCampaign = "organic";
    // Nothing is awaited here, so the new group must be in the record by the time the notification
    // returns. "organic" matches the definition's key directly, without a campaign group set up in
    // the fixture.
    remoteConfig_.OnNextActivationConfigsFromRemote();
    EXPECT_EQ(GroupOf("campaign"), AbTestGroup::D);

    // After Dispose the service must no longer react to remote updates. The campaign fb_1 would
    // give B, so the D that remains shows that no reassignment ran.
    service_.Dispose();
    Global().Statistics().ReadWrite().SourceCampaign = "fb_1";
    remoteConfig_.OnNextActivationConfigsFromRemote();
    EXPECT_EQ(GroupOf("campaign"), AbTestGroup::D);
}

// A recorded test without a definition leaves both active maps, and its last group E is kept among
// the removed ones.
TEST_F(AbTestServiceTest, TestsThatLeftTheConfigMoveToTheRemovedOnes) {
    Add(MakeAbTest("kept", "A:1,B:1"));
    Record().Tests.insert_or_assign("gone", AbTestGroup::E);
    Record().CalculatedTests.insert_or_assign("gone", true);
    Assign();
    EXPECT_EQ(GroupOf("gone"), std::nullopt);
    EXPECT_EQ(CalculatedOf("gone"), std::nullopt);
    ASSERT_TRUE(View().RemovedTests().contains("gone"));
    EXPECT_EQ(View().RemovedTests().at("gone"), AbTestGroup::E);
    EXPECT_EQ(GroupOf("kept"), AbTestGroup::B);
    EXPECT_TRUE(log_.Contains("ABTEST => Test With Id: gone Removed! Cause not in config!"));
}

TEST_F(AbTestServiceTest, ABrokenTestIsSkippedAndTheOthersAreStillAssigned) {
    ABTestConfig badVersion = MakeAbTest("bad_version", "A:1,B:1");
    badVersion.StartBalanceVersion = "one.two";  // set after the parse, as a hand-made config could
    // Initialize is not called on this one, so it reaches the service without weights and the draw
    // fails for it alone.
    ABTestConfig noWeights;
    noWeights.Id = "no_weights";
    noWeights.StartTime = Now - 100;
    noWeights.EndTime = Now + 100;
    ABTestConfig otherPlatform = MakeAbTest("ios_only", "A:1,B:1");
    otherPlatform.Platform = ABTestPlatform::iOS;
    Add(badVersion);
    Add(noWeights);
    Add(otherPlatform);
    Add(MakeAbTest("good", "A:1,B:1"));
    // The definition is for another platform than the current one, so the service must pass over
    // it. F is neither the default nor a group in its weights, which makes a change easy to
    // notice.
    Record().Tests.insert_or_assign("ios_only", AbTestGroup::F);

    Assign();
    EXPECT_EQ(GroupOf("good"), AbTestGroup::B);
    EXPECT_EQ(GroupOf("bad_version"), std::nullopt);
    EXPECT_EQ(GroupOf("no_weights"), std::nullopt);
    EXPECT_EQ(GroupOf("ios_only"), AbTestGroup::F);  // left as it was
    EXPECT_TRUE(log_.Contains("ABTEST => Test with key bad_version is skipped", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("ABTEST => Test with key no_weights is skipped", LogLevel::Error));
    EXPECT_TRUE(
        log_.Contains("Test ignored due to platform mismatch. Id: ios_only Key: ios_only "
                      "CurrentPlatform: Android TargetPlatform: iOS"));

    // A player's AB id that is no number leaves out the drawn tests only.
    tests_->clear();
    // No install campaign is set, so this test takes its default group without drawing from the AB
    // id. That is why it still gets C while the drawn test is skipped.
    ABTestConfig campaign = MakeAbTest("campaign", "A:1,B:1");
    campaign.Campaigns.insert_or_assign("facebook", AbTestGroup::B);
    Add(campaign);
    Add(MakeAbTest("drawn", "A:1,B:1"));
    Record().AbTestId = "";
    log_.Clear();
    Assign();
    EXPECT_EQ(GroupOf("campaign"), AbTestGroup::C);
    EXPECT_EQ(GroupOf("drawn"), std::nullopt);
    EXPECT_TRUE(log_.Contains("ABTEST => Test with key drawn is skipped", LogLevel::Error));
}

// A definition that cannot be used is left out with an error, but the test still exists: the
// player's group for it is neither moved to the removed tests nor changed.
TEST_F(AbTestServiceTest, AMalformedDefinitionKeepsThePlayersGroupAsItWas) {
    ABTestConfig broken;
    broken.Id = "broken";
    broken.Groups = "A:x";
    broken.TestedConfigsString = "shop";
    // Inserted directly because Add would use the id as the key. Here key and id differ, and the
    // error names the key while the player's group is found under the id.
    tests_->insert_or_assign("broken_key", broken);
    ABTestConfig noId;
    noId.Groups = "A:1";
    // With no id in the definition, the key "nameless" is the name under which the player's group
    // has to be recognised.
    tests_->insert_or_assign("nameless", noId);
    Add(MakeAbTest("good", "A:1,B:1"));
    // This pass over the whole map leaves out the unusable definitions. They must still be
    // remembered as existing, or the reload would treat their groups like that of "gone".
    tests_->Initialize();
    EXPECT_TRUE(
        log_.Contains("ABTEST => Test with key broken_key is left out of the AB tests", LogLevel::Error));
    EXPECT_TRUE(
        log_.Contains("ABTEST => Test with key nameless is left out of the AB tests", LogLevel::Error));
    Record().Tests.insert_or_assign("broken", AbTestGroup::E);
    Record().CalculatedTests.insert_or_assign("broken", true);
    Record().Tests.insert_or_assign("nameless", AbTestGroup::D);
    Record().Tests.insert_or_assign("gone", AbTestGroup::F);

    Assign();
    EXPECT_EQ(GroupOf("broken"), AbTestGroup::E);
    EXPECT_EQ(CalculatedOf("broken"), true);
    EXPECT_EQ(GroupOf("nameless"), AbTestGroup::D);
    EXPECT_EQ(GroupOf("good"), AbTestGroup::B);
    EXPECT_FALSE(View().RemovedTests().contains("broken"));
    EXPECT_FALSE(View().RemovedTests().contains("nameless"));
    EXPECT_TRUE(View().RemovedTests().contains("gone"));  // a test no longer defined still goes
}

// A config that is not loaded is not the same as one with no tests. With an empty map "earlier"
// would move to the removed tests; with a null config the reload logs an error and leaves the
// record alone.
TEST_F(AbTestServiceTest, WithoutTheAbTestConfigTheGroupsStayAsTheyAre) {
    appConfigs_.SetAbTestConfigs(nullptr);
    Record().Tests.insert_or_assign("earlier", AbTestGroup::B);
    Assign();
    EXPECT_EQ(GroupOf("earlier"), AbTestGroup::B);
    EXPECT_TRUE(View().RemovedTests().empty());
    EXPECT_TRUE(log_.Contains("The AB-test config is not loaded", LogLevel::Error));
}

// The package list comes from a function handed in, so no device is needed. The fourth model is
// given when the list contains the partner package among others. A query that throws counts as not
// installed and gives the first model, without the exception reaching the caller.
TEST(WorkersAbTestServiceTest, ThePartnerGameGivesTheFourthModel) {
    struct Case {
        const char* name;
        common::InstalledPackagesExtension::PackageQuery query;
        WorkerModelType type;
    };
    const Case cases[] = {
        {"partner game",
         [] {
             return std::vector<std::string>{"x", common::InstalledPackagesExtension::kPartnerGamePackageId};
         },
         WorkerModelType::Variant4},
        {"none", [] { return std::vector<std::string>{"x"}; }, WorkerModelType::Variant1},
        {"failing query", []() -> std::vector<std::string> { throw std::runtime_error("no list"); },
         WorkerModelType::Variant1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::log::ScopedLogCapture log;
        common::InstalledPackagesExtension packages(c.query);
        EXPECT_EQ(WorkersAbTestService(packages).GetWorkerType(), c.type);
    }
}

}  // namespace
}  // namespace tobrins::config
