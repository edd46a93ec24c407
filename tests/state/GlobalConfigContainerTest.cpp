/*
 * Checks which provider the global configs are loaded from, what stays in use when a load fails,
 * how overlapping reloads queue, and how the getters choose between variants. The fixture writes
 * four balance versions into a content pack and gives each a mark that shows up in several
 * configs, so a value read from the container tells which version it came from. A test sets the
 * current, upgrade and event versions, reloads, and reads marks, logs and announcements. The A/B
 * group and the adventure flag are changed without a reload, as the getters look them up when
 * called.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureRewardsConfig.h"
#include "config/ConfigTestSupport.h"
#include "config/GlobalContainersSupport.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/LogLevel.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"

namespace tobrins::config {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::task::Task;

// The text-asset fields of the provider, each loaded with the failing policy unless it is one of
// the three new adventure variants.
const std::vector<std::string> PlainFields = {"RareItemsConfigTextAsset",
                                              "LegendaryItemsConfig",
                                              "ItemsUnlockConfig",
                                              "MagicLevelsConfig",
                                              "ItemsAndMagicConfig",
                                              "EventRewardsSwapConfig",
                                              "EventCardDropChances",
                                              "OldCoolnessConfig",
                                              "CoolnessConfig",
                                              "ParametersConfigTextAssets",
                                              "ShopPromotionsConfig",
                                              "EventRatingScoresConfig",
                                              "OfferwallConfig",
                                              "BannerConfig",
                                              "MysteryBarrelFromCampaignOverrideConfigs",
                                              "CampaignsConfig",
                                              "VudovoravConfig",
                                              "AdventureRewardsConfig",
                                              "AdventureRewardsConfigNew",
                                              "AdventurePremiumPassesConfig",
                                              "AdventurePremiumPassesConfigNew",
                                              "AdventureZoneConfigs",
                                              "AdventureZoneConfigsNew",
                                              "AdventureBonusRewardsConfig",
                                              "DailyTasksConfig",
                                              "DailyTaskCollectionConfig",
                                              "IconsConfig",
                                              "EventJettonsConfig"};

// One balance version of the pack: every config document, with a mark of the version in the
// magic-level unlock (read from the current version) and in the event rating scores (read from
// the version to upgrade to), and cones variants A and B.
struct VersionContent {
    // Prefix of the version's asset keys and part of its provider names, which keeps the versions
    // apart in the one pack.
    std::string version;
    // Also sets the start levels of the cones variants: mark 2 gives 20 for A and 21 for B.
    int mark;
    // Field to document text, replacing the default "{}".
    std::map<std::string, std::string> overrides;
};

// Adds the content pack and the container under test to the records fixture. SetVersions takes the
// versions in the order current, upgrade, event.
class GlobalConfigContainerTest : public test_support::GlobalRecordsFixture {
protected:
    GlobalConfigContainerTest() {
        AddVersion({"1.0", 1, {}});
        // The empty text stands for an asset that doesn't exist, see AddVersion; the rest of 2.0
        // loads.
        AddVersion({"2.0", 2, {{"AdventureZoneConfigsNew", ""}}});
        // Everything loads but the vudovorav config.
        AddVersion({"0.5", 5, {{"VudovoravConfig", R"({"broken": )"}}});
        // The new map's rewards cannot be read; the old map's have one zone.
        AddVersion({"0.7",
                    3,
                    {{"AdventureRewardsConfigNew", R"({"1": [{"zone": 1, "type": )"},
                     {"AdventureRewardsConfig", R"({"1": [{"zone": 1, "type": 0, "amount": "5"}]})"}}});
        // Each version leads to a full-version asset, which in turn names the global provider. The
        // tests expect 2.0 as the latest version although 0.7 is listed last, so the place in this
        // list doesn't decide it.
        pack_.Add(
            "ConfigsVersionsPack.asset", "ConfigsVersionsPack",
            R"({"VersionConfigs": {"1.0": "Full_1.0.asset", "2.0": "Full_2.0.asset", "0.5": "Full_0.5.asset",
                                   "0.7": "Full_0.7.asset"}})");
        pack_.Loader();
        // Only the versions service is initialized. The addressables service is given an empty
        // pack and isn't started.
        auto loadPack = versions_.Initialize();
        Await(loadPack);
        // The mark is read through the container during the announcement itself. The list
        // therefore shows how often a load was announced and that the new set was already in place
        // by then.
        onInitialized_ = container_.OnInitialized().Subscribe([this](const platform::reactive::Unit&) {
            marksAtInitialized_.push_back(container_.ItemsAndMagicConfig().MagicLevelUnlockLevel);
        });
        // Messages from the set-up must not count in the tests that look for errors or for their
        // absence.
        log_.Clear();
    }

    void AddVersion(const VersionContent& content) {
        // The provider document is put together as text. Each plain field ends with a comma, which
        // stays valid because the two variant maps always follow.
        std::string provider = "{";
        for (const std::string& field : PlainFields) {
            const std::string key = content.version + "/" + field + ".json";
            const auto replaced = content.overrides.find(field);
            // No file is added and the reference points to a key such as
            // "missing/2.0/AdventureZoneConfigsNew.json". This gives a missing asset, whereas an
            // override with broken text gives one that exists but can't be parsed.
            if (replaced != content.overrides.end() && replaced->second.empty()) {
                provider += "\"" + field + "\": \"missing/" + key + "\",";
                continue;
            }
            std::string text = "{}";
            if (field == "ItemsAndMagicConfig") {
                text = R"({"magicLevelUnlockLevel": )" + std::to_string(content.mark) + "}";
            } else if (field == "EventRatingScoresConfig") {
                text = R"({"1": )" + std::to_string(content.mark) + "}";
            } else if (field == "ParametersConfigTextAssets") {
                text = R"({"autoSaveInterval": 30, "initialCoinCount": 100})";
            }
            // Applied after the defaults, so an override also wins over a marked text.
            if (replaced != content.overrides.end()) {
                text = replaced->second;
            }
            pack_.Add(key, "TextAsset", text);
            provider += "\"" + field + "\": \"" + key + "\",";
        }
        for (const char* group : {"A", "B"}) {
            const std::string key = content.version + "/ConesConfig." + group + ".json";
            // The letter's distance from 'A' is added to ten times the mark: version 1.0 has 10
            // for A and 11 for B.
            const int startLevel = content.mark * 10 + (group[0] - 'A');
            pack_.Add(key, "TextAsset", R"({"conesMechanicStartLevel": )" + std::to_string(startLevel) + "}");
        }
        // Group A is the only piggy bank variant, so any other group has to fall back.
        pack_.Add(content.version + "/PiggyBankConfig.A.json", "TextAsset", R"({"unlockLevel": 4})");
        provider += R"("ConesConfig": {"A": ")" + content.version + R"(/ConesConfig.A.json", "B": ")" +
                    content.version + R"(/ConesConfig.B.json"},)";
        // The first closing brace ends the map and the second ends the whole provider document
        // opened at the top.
        provider += R"("PiggyBankConfigsMap": {"A": ")" + content.version + R"(/PiggyBankConfig.A.json"}})";
        // The full-version asset holds nothing but the reference to the global provider.
        pack_.Add("Global_" + content.version + ".asset", "GlobalConfigProvider", provider)
            .Add("Full_" + content.version + ".asset", "FullVersionConfigProvider",
                 R"({"GlobalConfigProvider": "Global_)" + content.version + R"(.asset"})");
    }

    // For reloads that should succeed. A test that expects a failure starts the reload itself and
    // keeps the task.
    void Reload() {
        auto reload = container_.Reload();
        Await(reload);
    }

    int Mark() const { return container_.ItemsAndMagicConfig().MagicLevelUnlockLevel; }
    // Returns -1 when there is no score under 1, a value that no version uses as its mark.
    int UpgradeMark() const {
        const auto& scores = container_.EventRatingScoresConfig();
        return scores.contains(1) ? scores.at(1) : -1;
    }

    // The initializers below use the members above them, so the order of declaration is also the
    // order of construction. Moving container_ above groups_, for instance, would hand it an
    // object that doesn't exist yet.
    TestContentPack pack_;
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
    state::ConfigGroupProvider groups_{Global(), appConfigs_};
    state::GlobalConfigContainer container_{addressables_, Global(), groups_};
    std::vector<int> marksAtInitialized_;
    platform::reactive::Disposable onInitialized_;
};

// One row of the version table: the three versions to set, the marks they should bring and the
// start of the expected error.
struct VersionCase {
    const char* name;
    const char* current;
    const char* upgrade;
    const char* event;
    int mark;           // of the provider the current-version configs came from
    int upgradeMark;    // of the provider of the seven upgrade-version configs
    const char* error;  // "" for none
};

TEST_F(GlobalConfigContainerTest, ChoosesTheProvidersByTheBalanceVersionsAndFallsBackToTheLatest) {
    // The versions are resolved separately. With 9.9 as the upgrade, only the upgrade configs move
    // to 2.0 and the marks are 1 and 2; with 7.7 as the current version it is the other way round.
    // The event version reaches neither mark, so only the log shows its fallback.
    const VersionCase cases[] = {
        {"one version", "1.0", "1.0", "1.0", 1, 1, ""},
        {"pending upgrade", "1.0", "2.0", "1.0", 1, 2, ""},
        {"unknown upgrade", "1.0", "9.9", "1.0", 1, 2, "Has no Global Configs with main version: 9.9"},
        {"unknown current", "7.7", "1.0", "1.0", 2, 1, "Has no Global Configs with main version: 7.7"},
        {"unknown event", "1.0", "1.0", "8.8", 1, 1, "Has no Global Configs with event version: 8.8"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetVersions(c.current, c.upgrade, c.event);
        // All cases share one container, so the marks and messages of the case before have to go
        // first.
        marksAtInitialized_.clear();
        log_.Clear();
        Reload();
        EXPECT_EQ(Mark(), c.mark);
        EXPECT_EQ(UpgradeMark(), c.upgradeMark);
        // Exactly one entry: a reload announces once, even when it had to fall back.
        EXPECT_EQ(marksAtInitialized_, std::vector<int>{c.mark});
        if (*c.error == '\0') {
            EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(log_.Contains(c.error, LogLevel::Error));
            EXPECT_TRUE(log_.Contains("The latest version \"2.0\" is used instead", LogLevel::Error));
        }
    }
}

TEST_F(GlobalConfigContainerTest, FillsEveryConfigOfTheSet) {
    SetVersions("1.0", "1.0", "1.0");
    Reload();
    // The two parameters written by AddVersion.
    EXPECT_EQ(container_.Parameters().Count(), 2u);
    EXPECT_EQ(container_.ConesConfig().StartLevel, 10);
    ASSERT_TRUE(container_.PiggyBankConfigs().contains(AbTestGroup::A));
    EXPECT_EQ(container_.PiggyBankConfigs().at(AbTestGroup::A)->UnlockLevel, 4);
    // The provider has no field for this config; it stays empty and doesn't fail the load.
    EXPECT_TRUE(container_.ConesPremiumConfig().empty());

    ParametersConfigMerge mode;
    // The override is given in capitals and still replaces autoSaveInterval. The coin count isn't
    // overridden and comes from the global table.
    mode.Set("AUTOSAVEINTERVAL", "45");
    const std::shared_ptr<ParametersConfig> parameters = container_.GenerateParametersConfig(mode);
    EXPECT_EQ(parameters->AutoSaveInterval, 45);
    EXPECT_EQ(parameters->InitialCoinCount, 100);
    // The global table keeps no trace of the mode's override.
    EXPECT_EQ(*container_.Parameters().Find("autoSaveInterval"), "30");
}

TEST_F(GlobalConfigContainerTest, AFailedReloadKeepsTheSetBeforeIt) {
    SetVersions("1.0", "1.0", "1.0");
    Reload();
    // The address is compared later, so even a new set with equal values would be noticed.
    const ConesConfig* cones = &container_.ConesConfig();

    // Every config of 0.5 loads but one, so nothing of 0.5 may show.
    SetVersions("0.5", "0.5", "0.5");
    // Had anything of 0.5 been let in, the mark would read 5 and cones would start at 50.
    auto failing = container_.Reload();
    EXPECT_NE(FailureOf(failing).find("VudovoravConfig"), std::string::npos);
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(UpgradeMark(), 1);
    EXPECT_EQ(&container_.ConesConfig(), cones);
    // Still the one entry of the first reload, since a failed load isn't announced.
    EXPECT_EQ(marksAtInitialized_, std::vector<int>{1});
    EXPECT_TRUE(log_.Contains("the configs loaded before stay in use", LogLevel::Error));

    // The next reload is not held up by the failed one.
    SetVersions("2.0", "2.0", "2.0");
    Reload();
    EXPECT_EQ(Mark(), 2);
    EXPECT_EQ((marksAtInitialized_), (std::vector<int>{1, 2}));
}

TEST_F(GlobalConfigContainerTest, AReloadAskedForDuringAnotherWaitsAndReadsTheVersionsWhenItStarts) {
    SetVersions("1.0", "1.0", "1.0");
    // The first reload starts at once and takes version 1.0 here, so it brings mark 1 even though
    // the versions change before it has loaded anything.
    auto first = container_.Reload();
    auto second = container_.Reload();
    // Changed before either has loaded anything: only a reload that waits for the first sees it.
    SetVersions("2.0", "2.0", "2.0");
    Await(first);
    // The second has not begun to load while the first runs, so the first one's end can't complete
    // it.
    EXPECT_FALSE(second.IsCompleted());
    Await(second);
    EXPECT_EQ((marksAtInitialized_), (std::vector<int>{1, 2}));
    EXPECT_EQ(Mark(), 2);
}

TEST_F(GlobalConfigContainerTest, ConesFollowThePlayersGroupWithTheFirstVariantAsFallback) {
    SetVersions("1.0", "1.0", "1.0");
    Reload();
    EXPECT_EQ(container_.ConesConfig().StartLevel, 10);  // no test: group A

    auto tests = std::make_shared<ABTestConfigs>();
    // The test must list "cones" among its tested configs for the player's group in it to decide
    // the cones variant.
    tests->insert_or_assign("cones_test", test_support::MakeTest("cones_test", "cones"));
    appConfigs_.SetAbTestConfigs(tests);
    struct GroupCase {
        AbTestGroup group;
        int startLevel;
        bool error;
    };
    // B has its own variant with start level 11. C has none, so the getter returns variant A with
    // 10 and logs an error.
    for (const GroupCase& c : {GroupCase{AbTestGroup::B, 11, false}, GroupCase{AbTestGroup::C, 10, true}}) {
        SCOPED_TRACE(ToString(c.group));
        log_.Clear();
        // Nothing is reloaded between the cases; changing the player's record alone changes what
        // the getter returns.
        Global().AbTestData().ReadWrite().Tests.insert_or_assign("cones_test", c.group);
        EXPECT_EQ(container_.ConesConfig().StartLevel, c.startLevel);
        // Compares two truth values, so the message must appear for C and must be absent for B.
        EXPECT_EQ(log_.Contains("Cones Config not found for AB Test group: C", LogLevel::Error), c.error);
    }
    // H is a value the call has to overwrite: it returns false, yet leaves the group set to the
    // fallback A.
    AbTestGroup group = AbTestGroup::H;
    EXPECT_FALSE(container_.TryGetConfigGroup<PiggyBankConfig>(group));
    EXPECT_EQ(group, AbTestGroup::A);
    EXPECT_TRUE(log_.Contains("Has NO name for config with type: PiggyBankConfig in GlobalConfigProvider"));
}

TEST_F(GlobalConfigContainerTest, AdventureVariantsFollowTheProgressFlagAndTheNewOnesNeverFail) {
    SetVersions("2.0", "2.0", "2.0");
    Reload();
    // The new zones asset is missing: defaults, and the reload still succeeded.
    EXPECT_TRUE(log_.Contains("AdventureZoneConfigsNew", LogLevel::Error));
    EXPECT_EQ(marksAtInitialized_, std::vector<int>{2});

    auto& progress = Global().AdventureProgress();
    progress.ReadWrite().UseOldMapAndRewards = true;
    // Both rewards documents are "{}" in this version, so their values can't tell them apart. The
    // addresses can.
    const void* oldRewards = &container_.AdventureRewardsConfig();
    const void* oldZones = &container_.AdventureZoneConfigs();
    progress.ReadWrite().UseOldMapAndRewards = false;
    EXPECT_NE(&container_.AdventureRewardsConfig(), oldRewards);
    EXPECT_NE(&container_.AdventureZoneConfigs(), oldZones);
    EXPECT_NE(&container_.AdventurePremiumPassesConfig(), nullptr);
    progress.ReadWrite().UseOldMapAndRewards = true;
    // Switching back returns the same object as before, so the flag only selects between loaded
    // configs.
    EXPECT_EQ(&container_.AdventureRewardsConfig(), oldRewards);
}

TEST_F(GlobalConfigContainerTest, ANewAdventureVariantThatCannotBeReadIsAnErrorNamingItsFileAndStaysEmpty) {
    // The broken text belongs to one of the new adventure variants. Broken text in VudovoravConfig
    // fails the whole load of 0.5, but here the load goes on and is announced with mark 3.
    SetVersions("0.7", "0.7", "0.7");
    Reload();
    EXPECT_TRUE(log_.Contains("0.7/AdventureRewardsConfigNew.json", LogLevel::Error));
    EXPECT_EQ(marksAtInitialized_, std::vector<int>{3});

    auto& progress = Global().AdventureProgress();
    progress.ReadWrite().UseOldMapAndRewards = false;
    // The unreadable variant is empty; the old map's rewards don't take its place.
    EXPECT_TRUE(container_.AdventureRewardsConfig().empty());
    progress.ReadWrite().UseOldMapAndRewards = true;
    ASSERT_EQ(container_.AdventureRewardsConfig().size(), 1u);
    EXPECT_EQ(container_.AdventureRewardsConfig().begin()->second.front().Amount, "5");
}

TEST(GlobalConfigContainerDetachedTest, HoldsDefaultsOrAGivenSetAndRefusesToLoad) {
    // Built without any services, so it starts with a default set and has nothing to load from.
    state::GlobalConfigContainer container;
    EXPECT_EQ(container.ItemsAndMagicConfig().MagicLevelUnlockLevel,
              ItemsAndMagicConfig{}.MagicLevelUnlockLevel);
    state::GlobalConfigSet set;
    // A new set already holds its config objects, so they can be written to without being created
    // first.
    set.ItemsAndMagicConfig->MagicLevelUnlockLevel = 77;
    auto cones = std::make_shared<ConesConfig>();
    cones->StartLevel = 3;
    // Only B is given. With no player group to go by, the getter takes the first variant there is,
    // so it returns 3 even without an A.
    set.ConesConfigs.insert_or_assign(AbTestGroup::B, cones);
    container.ReplaceConfigs(std::move(set));
    EXPECT_EQ(container.ItemsAndMagicConfig().MagicLevelUnlockLevel, 77);
    EXPECT_EQ(container.ConesConfig().StartLevel, 3);
    auto reload = container.Reload();
    // The call itself doesn't throw: the error is in the task, which is already complete without
    // any frame having run.
    EXPECT_THROW(reload.GetResult(), std::logic_error);
}

}  // namespace
}  // namespace tobrins::config
