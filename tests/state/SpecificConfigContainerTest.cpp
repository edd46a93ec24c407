/*
 * Checks how the container picks a provider of mode configs, loads its set and publishes it.
 * AddStandardPack builds a small world of two balance versions and starts the fixture; a test then
 * adjusts versions, rotation, groups or complexity, runs Reload and reads the live configs, the
 * log and the count of ready signals. Since the documents carry markers such as "v1-main", a value
 * read back tells which provider and variant it came from. The failure tests load version 1.0
 * first and then break version 2.0, to show that a set is replaced whole or not at all. The last
 * tests cover registration with a server-config service and a container bound to nothing.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "common/TypeNames.h"
#include "config/IServerRemoteConfigService.h"
#include "config/ModeConfigTestSupport.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::config {

using balance::CoinRewardsFromRockFillConfig;
using balance::DamageAndHealthConfig;
using balance::DamageAndHealthModifierConfig;
using balance::RewardFromRockFillConfig;
using field::ShaftActivationChestRewardsConfig;
using field::ShaftAutomateRequirementsConfig;
using field::ZonesConfig;
using meta::DailyRewardsCollectionConfig;
using meta::GetAbsentResourceConfig;
using meta::PortalRewardConfig;
using meta::StorageMiniGameConfig;
using meta::SurpriseConfig;

namespace {

using common::EventType;
using platform::log::LogLevel;
using test_support::ProviderDocuments;

// Every AB name of the mode configs, so one test can put the player in group B for all of them.
constexpr const char* kAllConfigNames =
    "cardsCharacteristics,cardsUpgradeCosts,cardsUpgradeRewards,shop,chests,gatesOnLevels,wheel,"
    "miniGame,shafts,shaftBonusLevels,shaftAutomateRequirements,mysteryBarrel,shaftActivationChestRewards,"
    "portalReward,rewardFromObstacleFill,coinRewardsFromRockFill,overrideParameters,buyWorker,"
    "damageAndHealth,damageAndHealthOverride,promotionsParams,megaPromotionsParams,promotionsContent,"
    "promotionChainContent,promotionDelayedRewardsContent,rubyPromotionRewards,rubyPromotionRewardValues,"
    "promotionMultiContent,dailyRewards,megaPromotionsBonusRewards,getAbsentResource,rateUs,freeChest,"
    "storageMiniGame,uiUnlockConfigs,rateUsAndIdfaWeight,shaftsBonusLevelsMagicDust,promotionsSegmentation,"
    "surprise,gift,miniGameCardDropChances,notifications,jettonsShop";

// The marker is pasted in unescaped, so it must hold no quotes or backslashes.
// FreeChest("v1-main") gives {"defaultChestId": "v1-main"}.
std::string FreeChest(const std::string& marker) {
    return R"({"defaultChestId": ")" + marker + R"("})";
}
// The chest id sits under level "1" and then "0", which is why the tests read it back through
// Zones.at(1).at(0).
std::string Zone(const std::string& marker) {
    return R"({"1": {"0": {"chestId": ")" + marker + R"("}}})";
}

// Two balance versions; version 1.0 has two rotations of the Desert. Each provider marks its
// configs: the free chest names the provider, the zone its complexity, the mini-game its group.
class SpecificConfigContainerTest : public test_support::ModeConfigFixture {
protected:
    // Call it once, before the first Reload, as it also starts the fixture. Documents passed in
    // mainV2 go to version 2.0 only; a config without a document there reads as its default, such
    // as 0 ads for the mini-game. absentV2 names assets that version 2.0 lacks altogether, which
    // makes a load fail rather than give defaults.
    void AddStandardPack(ProviderDocuments mainV2 = {}, std::set<std::string> absentV2 = {},
                         bool miniGameForGroupB = true) {
        // The key's suffix selects the variant: ".hard" is taken for a complexity and "@B" for a
        // player group, while the bare name serves the default complexity and group A.
        ProviderDocuments mainV1{
            {"FreeChestConfigTextAssets", FreeChest("v1-main")},
            {"ZoneConfigTextAssets", Zone("default")},
            {"ZoneConfigTextAssets.hard", Zone("hard")},
            {"MiniGameConfigTextAssets", R"({"maxAdsLaunchCount": 1})"},
            {"SpecificParametersConfigTextAssets", R"({"minLevelForBookInRewardBetweenLevels": 5})"},
            {"PromotionsParametersTextAssets", R"({"v1": {"type": "Standard"}})"}};
        // Without this document group B has no mini-game of its own, so the lookup falls back to
        // group A and gets 1 instead of 2.
        if (miniGameForGroupB) {
            mainV1.emplace("MiniGameConfigTextAssets@B", R"({"maxAdsLaunchCount": 2})");
        }
        AddModeProvider("Main_1.0.asset", "v1/main", mainV1);
        // The Desert providers carry no mini-game and no parameters, so a load from them shows
        // defaults there. Tests use that to tell them from the main provider.
        AddModeProvider("Desert_r1.asset", "v1/desert_r1",
                        {{"FreeChestConfigTextAssets", FreeChest("v1-desert-r1")},
                         {"ZoneConfigTextAssets", Zone("default")},
                         {"ZoneConfigTextAssets.hard", Zone("hard")}});
        AddModeProvider("Desert_r2.asset", "v1/desert_r2",
                        {{"FreeChestConfigTextAssets", FreeChest("v1-desert-r2")},
                         {"ZoneConfigTextAssets", Zone("default")},
                         {"ZoneConfigTextAssets.hard", Zone("hard")}});
        AddEventProvider("DesertEvent_r1.asset", "v1/desert_event_r1");
        AddEventProvider("DesertEvent_r2.asset", "v1/desert_event_r2");
        // Each rotation id pairs a mode provider with an event provider. Recording "r2" for the
        // Desert therefore leads to Desert_r2.asset and its free chest "v1-desert-r2".
        AddRotations("Rotations_1.0.asset", {{"r1", {"Desert_r1.asset", "DesertEvent_r1.asset"}},
                                             {"r2", {"Desert_r2.asset", "DesertEvent_r2.asset"}}});
        // emplace leaves an existing key alone, so a test that passes its own promotion parameters
        // or free chest for version 2.0 keeps them, and these are only the fallback.
        mainV2.emplace("FreeChestConfigTextAssets", FreeChest("v2-main"));
        mainV2.emplace("PromotionsParametersTextAssets", R"({"v2": {"type": "Standard"}})");
        AddModeProvider("Main_2.0.asset", "v2/main", mainV2, absentV2);
        AddVersion("1.0", "Main_1.0.asset", "Rotations_1.0.asset");
        // No rotations are given for 2.0, so an event played on this version has to use the
        // version's main provider.
        AddVersion("2.0", "Main_2.0.asset");
        Start();
        // Both the main game and the events begin on 1.0. A test that needs other versions must
        // set them after this method, or they are overwritten here.
        SetBalanceVersions("1.0", "1.0");
    }

    // Counts messages, not occurrences: a message holding the text twice adds one.
    std::size_t CountLogs(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& message : log_.Messages()) {
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The config types in the order their group lookups fell back to group A.
    std::vector<std::string> FallbackOrder() const {
        // The one capture group is the config's type name, between "for config:" and the
        // provider's name. The pattern has to follow the wording of the log line; if that changes,
        // the list comes back empty and the order test fails.
        static const std::regex pattern("Has no target group: B id: .* for config: (.*) in [^ ]+\\. Try get");
        std::vector<std::string> names;
        // The order of the result is the order of the log, so clear the log before a second
        // reload, or the names of both runs are joined.
        for (const auto& message : log_.Messages()) {
            std::smatch match;
            if (std::regex_search(message.text, match, pattern)) {
                names.push_back(match[1]);
            }
        }
        return names;
    }
};

// The order of the loads is the order their choices are made in, which is the order the player's
// group falls back to group A for each of them.
TEST_F(SpecificConfigContainerTest, TheLoadsStartInTheirFixedOrderAndFallBackToGroupA) {
    // Leaving out the mini-game of group B makes each listed config fall back. With it,
    // MiniGameConfig would be found at once and be missing from the logged order.
    AddStandardPack({}, {}, false);
    abTests.AddTest(test_support::MakeTest("everything", kAllConfigNames));
    abTests.Player().Assign("everything", AbTestGroup::B);

    // The order is part of the check: moving a load in the container means moving its line here.
    // WheelConfig is not listed although "wheel" is among the names in the test, because no
    // provider of the standard pack names wheel assets and its load is skipped without a log line.
    std::vector<std::type_index> expected{
        typeid(promotions::PromotionsParametersConfig),
        typeid(promotions::PromotionsContentConfig),
        typeid(promotions::PromotionChainContentConfig),
        typeid(promotions::PromotionDelayedRewardsContentConfig),
        typeid(promotions::RubyPromotionContentConfig),
        typeid(promotions::RubyPromotionRewardValuesConfig),
        typeid(DailyRewardsCollectionConfig),
        typeid(promotions::PromotionsMultyContentConfig),
        typeid(CardsConfig),
        typeid(CardsUpgradeCostsConfig),
        typeid(CardsUpgradeRewardsConfig),
        typeid(ShopConfig),
        typeid(ChestsConfig),
        typeid(ZonesConfig),
        typeid(MiniGameConfig),
        typeid(DamageAndHealthConfig),
        typeid(ShaftsConfig),
        typeid(ShaftBonusLevelsConfig),
        typeid(ShaftAutomateRequirementsConfig),
        typeid(MysteryBarrelConfigs),
        typeid(ShaftActivationChestRewardsConfig),
        typeid(PortalRewardConfig),
        typeid(RewardFromRockFillConfig),
        typeid(CoinRewardsFromRockFillConfig),
        typeid(BuyWorkerConfig),
        typeid(GetAbsentResourceConfig),
        typeid(RateUsConfig),
        typeid(FreeChestConfig),
        typeid(StorageMiniGameConfig),
        typeid(UIUnlockConfigs),
        typeid(config::CardDropChances),
        typeid(NotificationsConfig),
        typeid(RateUsAndIdfaWeightConfig),
        typeid(ShaftBonusLevelMagicDustFormulasConfig),
        typeid(promotions::PromotionsSegmentationConfig),
        typeid(promotions::MegaPromotionsConfig),
        typeid(promotions::MegaPromotionsBonusRewardsConfig),
        typeid(SurpriseConfig),
        typeid(GiftConfigs),
        typeid(JettonsShopConfig),
        typeid(DamageAndHealthModifierConfig),
        typeid(ParametersConfigMerge),
    };
    // The log holds short type names, so the expected types are turned into the same form before
    // the two lists are compared.
    const auto names = [](const std::vector<std::type_index>& types) {
        std::vector<std::string> result;
        for (const std::type_index& type : types) {
            result.push_back(common::TypeNames::ShortName(type));
        }
        return result;
    };

    ASSERT_TRUE(Reload(EventType::Main));
    // Comparing whole lists catches a missing, an extra and a misplaced load alike.
    EXPECT_EQ(FallbackOrder(), names(expected));
    EXPECT_EQ(specificInitialized, 1);
    // Group A's assets were used.
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, "v1-main");
    // The player is in group B, yet gets group A's 1, as the pack was built without the "@B"
    // document that holds 2.
    EXPECT_EQ(specificContainer->MiniGame.MaxAdsLaunchCount, 1);

    // An event loads the same configs but the damage and health modifier.
    log_.Clear();
    // A rotation has to be recorded first; without one the Desert would load from the main
    // provider and the free chest below would read "v1-main".
    SetRotation(EventType::Desert, "r1");
    // Removes the second entry from the end, DamageAndHealthModifierConfig, leaving
    // ParametersConfigMerge last. The offset depends on the list above, so adding a load at its
    // end means changing it.
    expected.erase(expected.end() - 2);
    ASSERT_TRUE(Reload(EventType::Desert));
    EXPECT_EQ(FallbackOrder(), names(expected));
    EXPECT_EQ(specificInitialized, 2);
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, "v1-desert-r1");
}

// One row of the choice table: the player's state going in, then the markers expected to come out.
// Only the version that belongs to the mode counts: with main 1.0 and event 2.0, a Main reload
// gives "v1-main" and a Desert one "v2-main".
struct ChoiceCase {
    const char* name;
    const char* mainVersion;
    const char* eventVersion;
    EventType mode;
    const char* rotation;  // recorded for the Desert; empty for none
    AbTestGroup group;
    bool hard;
    const char* freeChest;
    // 1 stands for group A's document, 2 for group B's, and 0 for a provider without a mini-game
    // document.
    int miniGameAds;
    // Empty skips the zone check. Rows that end on version 2.0 need this, since the standard pack
    // writes no zones there and at(1) would find nothing.
    const char* zone;
    const char* log;  // a line the choice writes; empty for none
    // The level the log line must have. It also sets how many errors the whole reload may log: one
    // for Error, none for the others.
    LogLevel level;
};

class SpecificConfigChoiceTest : public SpecificConfigContainerTest,
                                 public testing::WithParamInterface<ChoiceCase> {};

// The state is set up fully before the single Reload, because the versions, rotation, group and
// complexity are all read to make the choice. Each expectation afterwards isolates one of them:
// free chest for the provider, ads for the group, zone for the complexity.
TEST_P(SpecificConfigChoiceTest, PicksTheProviderAndVariantsOfThePlayer) {
    const ChoiceCase& choice = GetParam();
    AddStandardPack();
    // Has to follow AddStandardPack, which sets both versions to 1.0 itself.
    SetBalanceVersions(choice.mainVersion, choice.eventVersion);
    // An empty rotation is not recorded at all, which is a different case from an unknown id such
    // as "r9": the first falls to the main provider quietly, the second with a warning.
    if (*choice.rotation != '\0') {
        SetRotation(EventType::Desert, choice.rotation);
    }
    abTests.AddTest(test_support::MakeTest("mini_game", "miniGame"));
    abTests.Player().Assign("mini_game", choice.group);
    if (choice.hard) {
        // The variants live on the container and are set before the reload, so that the zone is
        // looked up as "ZoneConfigTextAssets.hard".
        specificContainer->Variants = ComplexitySpecificConfig{"hard", "hard", "hard"};
    }

    ASSERT_TRUE(Reload(choice.mode));
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, choice.freeChest);
    EXPECT_EQ(specificContainer->MiniGame.MaxAdsLaunchCount, choice.miniGameAds);
    if (*choice.zone != '\0') {
        EXPECT_EQ(specificContainer->Zones.at(1).at(0).ChestId, choice.zone);
    }
    if (*choice.log != '\0') {
        EXPECT_TRUE(log_.Contains(choice.log, choice.level)) << choice.log;
    }
    // Whatever fell back, the container tells it is ready.
    EXPECT_EQ(specificInitialized, 1);
    // Exactly one error is wanted where the row expects one, so a fallback that logs twice fails
    // as well.
    EXPECT_EQ(log_.Count(LogLevel::Error), choice.level == LogLevel::Error ? 1u : 0u);
}

// The event rows show that a fallback stays inside the event's own version. EventWithoutRotation
// has main 2.0 and event 1.0 and ends on "v1-main"; EventVersionWithoutTheEvent has them the other
// way round and ends on "v2-main". Only the unknown version 0.9 moves to another version, the
// latest, and it is logged as an error although the reload still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecificConfigChoiceTest,
    testing::Values(
        ChoiceCase{"MainOfTheMainVersion", "1.0", "2.0", EventType::Main, "", AbTestGroup::A, false,
                   "v1-main", 1, "default", "Versioning> Loading balance with version 1.0. [SpecificConfig]",
                   LogLevel::Log},
        ChoiceCase{"MainOfAnotherVersion", "2.0", "1.0", EventType::Main, "", AbTestGroup::A, false,
                   "v2-main", 0, "", "", LogLevel::Log},
        ChoiceCase{"GroupB", "1.0", "1.0", EventType::Main, "", AbTestGroup::B, false, "v1-main", 2,
                   "default", "", LogLevel::Log},
        ChoiceCase{"RecordedRotationAndComplexity", "2.0", "1.0", EventType::Desert, "r2", AbTestGroup::A,
                   true, "v1-desert-r2", 0, "hard",
                   "Event Configs Rotation> [SpecificConfig] Selected rotation element for event Desert: r2",
                   LogLevel::Log},
        ChoiceCase{"EventWithoutRotation", "2.0", "1.0", EventType::Desert, "", AbTestGroup::A, false,
                   "v1-main", 1, "default", "", LogLevel::Log},
        ChoiceCase{"UnknownRotation", "1.0", "1.0", EventType::Desert, "r9", AbTestGroup::A, false, "v1-main",
                   1, "default",
                   "Has no element with this id in rotation r9. The main game's configs are used instead.",
                   LogLevel::Warning},
        ChoiceCase{"EventVersionWithoutTheEvent", "1.0", "2.0", EventType::Desert, "r1", AbTestGroup::A,
                   false, "v2-main", 0, "", "Has no rotations for event Desert", LogLevel::Warning},
        ChoiceCase{
            "UnknownVersionTakesTheLatest", "0.9", "1.0", EventType::Main, "", AbTestGroup::A, false,
            "v2-main", 0, "",
            "Has no SpecificConfigProvider with version 0.9. The latest version \"2.0\" is used instead.",
            LogLevel::Error}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Describes one way to break version 2.0: through documents that cannot be parsed or through
// assets that do not exist. The log text tells the two apart, so a row cannot pass by failing for
// another reason.
struct HalfWayFailure {
    const char* name;
    ProviderDocuments documents;
    std::set<std::string> absent;
    const char* log;
};

class SpecificConfigFailureTest : public SpecificConfigContainerTest,
                                  public testing::WithParamInterface<HalfWayFailure> {};

// Version 2.0 breaks in the middle of its loads: the set of version 1.0 stays whole, including
// the configs version 2.0 had already loaded.
TEST_P(SpecificConfigFailureTest, AReloadFailingHalfWayKeepsTheSetBefore) {
    const HalfWayFailure& failure = GetParam();
    AddStandardPack(failure.documents, failure.absent);
    ASSERT_TRUE(Reload(EventType::Main));
    // Kept to compare the pointer afterwards: the failed reload must leave the very same provider
    // object in use, not an equal one.
    const std::shared_ptr<state::SpecificConfigProvider> before = specificContainer->ConfigProvider();

    SetBalanceVersions("2.0", "2.0");
    EXPECT_FALSE(Reload(EventType::Main));
    EXPECT_TRUE(log_.Contains(failure.log, LogLevel::Error)) << failure.log;
    EXPECT_TRUE(log_.Contains("the configs loaded before stay in use", LogLevel::Error));
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, "v1-main");
    // Promotion parameters are the first load in the fixed order, ahead of the shafts and the
    // mystery barrel that fail here. Version 2.0's "v2" has thus been read by the time of the
    // failure, and its absence shows that loaded values are held back until the end.
    EXPECT_TRUE(specificContainer->AllPromotionsParameters().contains("v1"));
    EXPECT_FALSE(specificContainer->AllPromotionsParameters().contains("v2"));
    EXPECT_EQ(specificContainer->Parameters.MinLevelForBookInRewardBetweenLevels, 5);
    EXPECT_EQ(specificContainer->ConfigProvider(), before);
    // Only the first reload signalled ready; a failed one must not, as listeners would take the
    // old set for a new one.
    EXPECT_EQ(specificInitialized, 1);
}

// The first row has an asset whose text is not JSON. The second has no asset even for group A, the
// last group to fall back to, so there is nothing left to try and the load fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecificConfigFailureTest,
    testing::Values(HalfWayFailure{"AnUnreadableDocument",
                                   {{"ShaftsConfigTextAssets", "{not json"}},
                                   {},
                                   "Error when deserializing"},
                    HalfWayFailure{"AConfigWithoutAssets",
                                   {},
                                   {"MysteryBarrelConfigTextAssets"},
                                   "Has no default group: A id:  -  for config: MysteryBarrelConfigs"}),
    [](const testing::TestParamInfo<HalfWayFailure>& info) { return std::string(info.param.name); });

// Names the part of the load that breaks and the document that does it. The broken document goes
// only into version 2.0, so the first reload succeeds in each row.
struct PartFailure {
    const char* name;
    const char* failingDocument;  // unreadable in version 2.0; empty for none
};

class SpecificConfigPartFailureTest : public SpecificConfigContainerTest,
                                      public testing::WithParamInterface<PartFailure> {};

// The features' parts stage their loads apart but commit together: version 2.0 carries a new value
// for a config of every part, and a single unreadable document in any one part keeps all of them
// out.
TEST_P(SpecificConfigPartFailureTest, AFailedLoadInOnePartLeavesEveryPartAsBefore) {
    const bool broken = *GetParam().failingDocument != '\0';
    // Each value differs from what version 1.0 leaves behind, such as 9 against 5 for the book
    // level or {7} against an empty list, so a part that slipped through is visible.
    ProviderDocuments mainV2{
        {"ZoneConfigTextAssets", Zone("v2")},
        {"DamageAndHealthConfigTextAssets", R"({"workerDamage": [2.5]})"},
        {"NotificationsConfigTextAssets", R"({"levels": [7]})"},
        {"PromotionsContentTextAssets", R"({"v2": {}})"},
        {"SpecificParametersConfigTextAssets", R"({"minLevelForBookInRewardBetweenLevels": 9})"}};
    // The name must not be one of the documents listed above: emplace would ignore it, nothing
    // would be broken and the reload would succeed.
    if (broken) {
        mainV2.emplace(GetParam().failingDocument, "{not json");
    }
    AddStandardPack(mainV2);
    ASSERT_TRUE(Reload(EventType::Main));

    SetBalanceVersions("2.0", "2.0");
    // The same checks serve both outcomes: an intact version 2.0 must deliver each new value, a
    // broken one must deliver none.
    EXPECT_EQ(Reload(EventType::Main), !broken);
    EXPECT_EQ(log_.Contains("Error when deserializing", LogLevel::Error), broken);
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, broken ? "v1-main" : "v2-main");
    EXPECT_EQ(specificContainer->Zones.at(1).at(0).ChestId, broken ? "default" : "v2");
    // Exact comparison of floats is fine here because 2.5 has an exact binary form.
    EXPECT_EQ(specificContainer->DamageAndHealth.WorkerDamage,
              broken ? std::vector<float>{} : std::vector<float>{2.5f});
    EXPECT_EQ(specificContainer->Notifications.Levels,
              broken ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{7});
    EXPECT_EQ(specificContainer->PromotionContent.contains("v2"), !broken);
    EXPECT_EQ(specificContainer->AllPromotionsParameters().contains("v2"), !broken);
    EXPECT_EQ(specificContainer->Parameters.MinLevelForBookInRewardBetweenLevels, broken ? 5 : 9);
    EXPECT_EQ(specificInitialized, broken ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Parts, SpecificConfigPartFailureTest,
                         testing::Values(PartFailure{"NothingBroken", ""},
                                         PartFailure{"Promotions", "PromotionChainContentConfig"},
                                         PartFailure{"Meta", "ChestsConfigTextAssets"},
                                         PartFailure{"Field", "BuyWorkerConfigTextAssets"},
                                         PartFailure{"Balance", "CoinRewardsFromRockConfigTextAssets"},
                                         PartFailure{"Common", "RateUsConfigTextAssets"},
                                         PartFailure{"MetaWheel", "WheelConfigTextAssets"}),
                         [](const testing::TestParamInfo<PartFailure>& info) {
                             return std::string(info.param.name);
                         });

// The second request is made while the first is still pending, with the versions changed in
// between. The first must finish on the choice it made at its start, and the second must choose
// only afterwards.
TEST_F(SpecificConfigContainerTest, AReloadAskedForDuringAReloadWaitsForIt) {
    AddStandardPack();
    auto first = specificContainer->Reload(EventType::Main);
    // The test means nothing if the first reload is already over at this point, hence the
    // assertion before going on.
    ASSERT_FALSE(first.IsCompleted());
    SetBalanceVersions("2.0", "2.0");
    auto second = specificContainer->Reload();
    // The container writes this line when it picks a version, so a count of 1 proves that the
    // second reload has not picked yet.
    EXPECT_EQ(CountLogs("Versioning> Loading balance"), 1u)
        << "the second reload chose before the first ended";

    EXPECT_TRUE(Finish(first));
    // Still version 1.0, although 2.0 was set before this reload ended: the choice is not made
    // again half-way.
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, "v1-main");
    EXPECT_TRUE(Finish(second));
    EXPECT_EQ(specificContainer->FreeChest.DefaultChestId, "v2-main");
    EXPECT_EQ(specificInitialized, 2);
}

// The second half guards against merging onto the previous result. The Desert's provider has no
// parameters document, so the 5 from the main game must give way to the default and not linger.
TEST_F(SpecificConfigContainerTest, ModeParametersOverrideTheGlobalOnes) {
    AddStandardPack();
    ASSERT_TRUE(Reload(EventType::Main));
    EXPECT_EQ(specificContainer->Parameters.MinLevelForBookInRewardBetweenLevels, 5);

    // A mode without an override of its own plays on the global parameters.
    SetRotation(EventType::Desert, "r1");
    ASSERT_TRUE(Reload(EventType::Desert));
    EXPECT_EQ(specificContainer->Parameters.MinLevelForBookInRewardBetweenLevels,
              ParametersConfig{}.MinLevelForBookInRewardBetweenLevels);
}

// Version 1.0 names no wheel assets, version 2.0 does (with a variant for group B): the wheel loads
// only from a provider that names it, by the player's group for "wheel", and a provider without
// it leaves the wheel as it was, with nothing logged.
TEST_F(SpecificConfigContainerTest, TheWheelLoadsOnlyFromAProviderThatNamesIt) {
    AddStandardPack({{"WheelConfigTextAssets",
                      R"({"maxAdsLaunchCount": 4, "slots": [{"index": 0, "type": "Gem", "value": "5"}]})"},
                     {"WheelConfigTextAssets@B", R"({"maxAdsLaunchCount": 6})"}});
    // Fetches the provider anew on each call, so it reports on the one in use after the latest
    // reload.
    const auto wheelMapped = [this] {
        return specificContainer->ConfigProvider()->Map.contains(typeid(WheelConfig));
    };
    // A value set by hand that no document contains. If it is still 9 after the reload, the wheel
    // was left alone and not reset to its default.
    specificContainer->Wheel.MaxAdsLaunchCount = 9;
    ASSERT_TRUE(Reload(EventType::Main));
    EXPECT_FALSE(wheelMapped());
    // The AB name is known even when no assets are mapped, so the name mapping cannot be used to
    // tell whether a provider has a wheel.
    EXPECT_EQ(specificContainer->ConfigProvider()->NameMapping.at(typeid(WheelConfig)), "wheel");
    EXPECT_EQ(specificContainer->Wheel.MaxAdsLaunchCount, 9);
    EXPECT_TRUE(specificContainer->Wheel.Slots.empty());
    EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0u);

    SetBalanceVersions("2.0", "2.0");
    ASSERT_TRUE(Reload(EventType::Main));
    EXPECT_TRUE(wheelMapped());
    // The player is in no wheel test yet, so group A's document with its 4 launches and one slot
    // applies.
    EXPECT_EQ(specificContainer->Wheel.MaxAdsLaunchCount, 4);
    ASSERT_EQ(specificContainer->Wheel.Slots.size(), 1u);
    EXPECT_EQ(specificContainer->Wheel.Slots[0].Value, "5");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    abTests.AddTest(test_support::MakeTest("wheel_test", "wheel"));
    abTests.Player().Assign("wheel_test", AbTestGroup::B);
    ASSERT_TRUE(Reload(EventType::Main));
    EXPECT_EQ(specificContainer->Wheel.MaxAdsLaunchCount, 6);
    // Group B's document lists no slots, and the slot loaded from group A is gone. A loaded wheel
    // replaces the one before and is not merged into it.
    EXPECT_TRUE(specificContainer->Wheel.Slots.empty());

    // Back on a version without wheel assets, the wheel loaded before stays.
    log_.Clear();
    SetBalanceVersions("1.0", "1.0");
    ASSERT_TRUE(Reload(EventType::Main));
    EXPECT_EQ(specificContainer->Wheel.MaxAdsLaunchCount, 6);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    // All four reloads signalled ready, including the two that skipped the wheel.
    EXPECT_EQ(specificInitialized, 4);
}

TEST_F(SpecificConfigContainerTest, PromotionParametersAreSplitIntoStandardAndSpecial) {
    // These parameters take the place of the pack's own "v2" entry, so the four entries here are
    // the whole table.
    AddStandardPack(
        {{"PromotionsParametersTextAssets",
          R"({"a": {"type": "Standard"}, "s": {"type": "Special"}, "c": {"type": "Chain"}, "d": {"type": 4}})"}});
    SetBalanceVersions("2.0", "2.0");
    ASSERT_TRUE(Reload(EventType::Main));
    // Four entries split into 3 and 1. Only "s" goes to the special table; "d", whose type is
    // written as a number instead of a name, counts with the others.
    EXPECT_EQ(specificContainer->AllPromotionsParameters().size(), 4u);
    EXPECT_EQ(specificContainer->PromotionParameters().size(), 3u);
    ASSERT_EQ(specificContainer->SpecialPromotionParameters().size(), 1u);
    EXPECT_TRUE(specificContainer->SpecialPromotionParameters().contains("s"));
    EXPECT_FALSE(specificContainer->PromotionParameters().contains("s"));
}

// What the server-config service is given: the live objects, under their config names.
class RecordingServerConfigs final : public IServerRemoteConfigService {
public:
    // One call as it was received. The config pointer is borrowed, so a registration is usable
    // only while the container it came from is alive.
    struct Registration {
        std::string name;
        IServerRemoteConfig* config;
        std::function<void()> onUpdate;
    };

    const std::map<std::string, RegisteredKey>& RegisteredKeys() const override { return keys_; }

    std::vector<Registration> registrations;

protected:
    // The name comes from the mapping passed in, and at() throws for a type that has none. A
    // second registration under the same name replaces the key but is still appended to the list,
    // so the list shows the calls in order, repeats included.
    void AddAsServerRemote(std::type_index type, IServerRemoteConfig& config, const NameMapping& mapping,
                           Factory factory, std::function<void()> onUpdate) override {
        const std::string name = mapping.at(type);
        keys_.insert_or_assign(name, RegisteredKey{std::move(factory), type});
        registrations.push_back({name, &config, std::move(onUpdate)});
    }

private:
    std::map<std::string, RegisteredKey> keys_;
};

TEST_F(SpecificConfigContainerTest, TheServerMayOverrideThePromotionConfigsItIsOffered) {
    AddStandardPack();
    // Loads "v1" first, so that the end of the test can show that the server's entry was added
    // beside it.
    ASSERT_TRUE(Reload(EventType::Main));
    RecordingServerConfigs service;
    specificContainer->RegisterRemoteConfigs(service);

    ASSERT_EQ(service.registrations.size(), 3u);
    EXPECT_EQ(service.registrations[0].name, "promotionsParams");
    EXPECT_EQ(service.registrations[1].name, "promotionsContent");
    // Addresses are compared because the server's changes are written through this pointer; a
    // registered copy would take them without any effect on the game.
    EXPECT_EQ(service.registrations[1].config, &specificContainer->PromotionContent);
    EXPECT_EQ(service.registrations[2].name, "promotionsSegmentation");
    EXPECT_EQ(service.registrations[2].config, &specificContainer->PromotionsSegmentationConfig);
    // The content has no derived tables to rebuild, unlike the parameters, so no callback is given
    // for it.
    EXPECT_FALSE(service.registrations[1].onUpdate);

    // A server entry merged over the live parameters reaches the split tables through the callback.
    promotions::PromotionsParametersConfig fromServer;
    promotions::PromotionParametersConfig serverSpecial;
    serverSpecial.Type = promotions::PromotionType::Special;
    fromServer.insert_or_assign("server_special", serverSpecial);
    std::shared_ptr<IServerRemoteConfig> merged;
    // Merging puts its result into a separate object, and the live parameters change only with the
    // Update call that follows.
    ASSERT_TRUE(service.registrations[0].config->MergeAsNew(fromServer, merged));
    service.registrations[0].config->Update(*merged);
    // Calling an empty std::function would throw, so its presence is checked first.
    ASSERT_TRUE(service.registrations[0].onUpdate);
    // Update alone changes the full table. The callback is what sorts "server_special" into the
    // special one.
    service.registrations[0].onUpdate();
    EXPECT_TRUE(specificContainer->AllPromotionsParameters().contains("v1"));
    EXPECT_TRUE(specificContainer->SpecialPromotionParameters().contains("server_special"));
    EXPECT_TRUE(specificContainer->PromotionParameters().contains("v1"));
}

// A container built without its services still serves as a plain holder of values. Reload does not
// throw at the call; it returns a task that is already complete, and the logic_error comes out of
// GetResult.
TEST(UnboundSpecificConfigContainerTest, HoldsDefaultsAndCannotReload) {
    state::SpecificConfigContainer container;
    container.Parameters.InitialCoinCount = 100;
    auto reload = container.Reload(EventType::Main);
    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_THROW(reload.GetResult(), std::logic_error);
    EXPECT_EQ(container.Parameters.InitialCoinCount, 100);
    EXPECT_EQ(container.Variants, ComplexitySpecificConfig::Default());
}

}  // namespace
}  // namespace tobrins::config
