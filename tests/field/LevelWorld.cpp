/*
 * Sets up the game content and player records that level catalogue tests run against. Authored
 * levels are turned into JSON and put in a content pack, together with the provider assets that
 * lead from a balance version to a level key. The constructor then loads the versions, supplies
 * the app configs, starts the player's containers and builds the catalogue of services over them.
 * The setters write straight into the player's records, while RestartGame saves those records and
 * rebuilds everything above the files. The catalogue is built from the global container, so it has
 * to be dropped before that container is replaced.
 */
#include "LevelWorld.h"

#include <utility>

#include "common/EventType.h"
#include "common/GlobalSerializerSettings.h"
#include "config/ABTestConfigs.h"
#include "config/BalanceVersionConfig.h"
#include "config/ConfigTestSupport.h"
#include "field/LevelData.h"
#include "platform/json/Json.h"
#include "startup/roots/ContentLevelSets.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/GlobalAddressablesPack.h"

namespace tobrins::field::test_support {

// Apart from the gates, levels differ only in the coin's value: the coin always stands at (2, 2)
// and the worker at (3, 3). MarkerOf relies on there being exactly one coin.
std::string LevelText(std::int32_t marker, const std::vector<common::Int2>& gates) {
    LevelData level;
    auto coin = std::make_shared<Coin>();
    coin->SetGridPosition({2, 2});
    coin->SetCells({{2, 2}});
    coin->SetValue(marker);
    level.Coins.push_back(coin);
    auto tobrin = std::make_shared<Worker>();
    tobrin->SetGridPosition({3, 3});
    tobrin->SetCells({{3, 3}});
    level.Workers.push_back(tobrin);
    for (const common::Int2& anchor : gates) {
        auto gate = std::make_shared<Gate>();
        gate->SetGridPosition(anchor);
        // A gate covers its anchor and the cell to the right, so the anchor (4, 9) takes (4, 9)
        // and (5, 9).
        gate->SetCells({anchor, anchor + common::Int2{1, 0}});
        level.Gates.push_back(gate);
    }
    return platform::json::ToJson(level, common::GlobalSerializerSettings::WithType());
}

// The marker is the value of the only coin. A level with no coin or with several gives -1, so
// markers themselves should not be negative.
std::int32_t MarkerOf(const LevelData& level) {
    return level.Coins.size() == 1 ? static_cast<std::int32_t>(level.Coins.front()->Value().ToInt64()) : -1;
}

// Members are initialised in the order the class declares them: versions_ has to come before
// addressables_, and addressables_ before appConfigs_, because each is passed to the next.
LevelWorld::LevelWorld()
    : addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_},
      appConfigs_{addressables_} {
    struct AuthoredLevel {
        const char* key;
        std::int32_t marker;
        std::vector<common::Int2> gates;
    };
    // The keys must match the names in the provider lists below exactly. Only v1_a1.json has
    // gates, and their anchors are not sorted, so a change of order after loading can be noticed.
    const AuthoredLevel authored[] = {
        {"v1_a0.json", 100, {}},     {"v1_a1.json", 101, {{4, 9}, {2, 5}, {6, 9}}},
        {"v1_b0.json", 110, {}},     {"v2_a0.json", 200, {}},
        {"v2_a1.json", 201, {}},     {"v2_a2.json", 202, {}},
        {"v2_b0.json", 210, {}},     {"v2_b1.json", 211, {}},
        {"d1_0.json", 500, {}},      {"d1_1.json", 501, {}},
        {"d1_hard_0.json", 510, {}}, {"d2_0.json", 520, {}},
        {"d1_v2_0.json", 600, {}},   {"d1_v2_1.json", 601, {}},
        {"d1_v2_2.json", 602, {}},
    };
    for (const AuthoredLevel& level : authored) {
        pack_.Add(level.key, "TextAsset", LevelText(level.marker, level.gates));
    }
    // The assets form a chain of names: the versions pack names a Full asset, that names the main
    // and desert providers, and those name the level keys. For example 1.0, desert_1, hard leads
    // through Desert_1.0.asset to d1_hard_0.json, marker 510.
    pack_
        .Add("adventure_old.json", "TextAsset",
             R"({"$type": "Runtime.Adventure.Data.AdventureLevelData, Runtime"})")
        .Add("adventure_new.json", "TextAsset", "not a map")
        .Add("Levels_1.0.asset", "LevelDataProvider",
             R"({"Map": {"A": {"List": ["v1_a0.json", "v1_a1.json"]}, "B": {"List": ["v1_b0.json"]}},
                     "AdventureLevel": "adventure_old.json", "AdventureLevelNew": "adventure_new.json"})")
        .Add("Levels_2.0.asset", "LevelDataProvider",
             R"({"Map": {"A": {"List": ["v2_a0.json", "v2_a1.json", "v2_a2.json"]},
                             "B": {"List": ["v2_b0.json", "v2_b1.json"]}}})")
        .Add("Desert_1.0.asset", "EventLevelDataProvider",
             R"({"Map": {"desert_1": {"default": {"Map": ["d1_0.json", "d1_1.json"]},
                                          "hard": {"Map": ["d1_hard_0.json"]}},
                             "desert_2": {"default": {"Map": ["d2_0.json"]}}}})")
        .Add(
            "Desert_2.0.asset", "EventLevelDataProvider",
            R"({"Map": {"desert_1": {"default": {"Map": ["d1_v2_0.json", "d1_v2_1.json", "d1_v2_2.json"]}}}})")
        .Add("Full_1.0.asset", "FullVersionConfigProvider",
             R"({"LevelDataProvider": "Levels_1.0.asset", "EventsLevels": {"Desert": "Desert_1.0.asset"}})")
        .Add("Full_2.0.asset", "FullVersionConfigProvider",
             R"({"LevelDataProvider": "Levels_2.0.asset", "EventsLevels": {"Desert": "Desert_2.0.asset"}})")
        .Add("ConfigsVersionsPack.asset", "ConfigsVersionsPack",
             R"({"VersionConfigs": {"1.0": "Full_1.0.asset", "2.0": "Full_2.0.asset"}})");
    pack_.Loader();
    auto versionsLoad = versions_.Initialize();
    Await(versionsLoad);

    auto balance = std::make_shared<config::BalanceVersionConfig>();
    balance->CurrentVersion = "2.0";
    appConfigs_.SetBalanceVersionConfig(std::move(balance));
    auto tests = std::make_shared<config::ABTestConfigs>();
    // SetGroup stores the player's group under this same test name; the two strings have to stay
    // equal.
    tests->insert_or_assign("levels_test", config::test_support::MakeTest("levels_test", "mainLevels"));
    appConfigs_.SetAbTestConfigs(std::move(tests));

    // SetVersions and BuildCatalogue both dereference global_, so the containers are started
    // first.
    StartUp();
    SetVersions("1.0", "1.0");
    BuildCatalogue();
}

LevelWorld::~LevelWorld() {
    DropCatalogue();
}

// Saving comes first because the new containers are read from the files; unsaved changes would be
// lost. The catalogue is dropped before StartUp because its services were built over the old
// global container.
void LevelWorld::RestartGame() {
    global_->ForceSave();
    mode_->ForceSave();
    DropCatalogue();
    StartUp();
    BuildCatalogue();
}

// Both fields of a record get the same version, so no upgrade to a different version is left
// waiting. This changes only the record; the catalogue is not rebuilt here.
void LevelWorld::SetVersions(const std::string& main, const std::string& event) {
    auto& record = global_->BalanceVersionData().ReadWrite();
    record.CurrentMainBalanceVersion.CurrentVersion = main;
    record.CurrentMainBalanceVersion.VersionToUpgrade = main;
    record.CurrentEventBalanceVersion.CurrentVersion = event;
    record.CurrentEventBalanceVersion.VersionToUpgrade = event;
}

void LevelWorld::SetGroup(config::AbTestGroup group) {
    global_->AbTestData().ReadWrite().Tests.insert_or_assign("levels_test", group);
}

void LevelWorld::SetRotation(const std::string& rotation) {
    global_->RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(common::EventType::Desert,
                                                                            rotation);
}

// The event type and the rotation are in place before the mode switch, so whatever runs during the
// switch already finds them.
void LevelWorld::EnterDesert(const std::string& rotation) {
    addressables_.SetCurrentEventType(common::EventType::Desert);
    SetRotation(rotation);
    SwitchMode("desert_event");
}

// Each service is built from the earlier ones: the level sets take the balance versions, and the
// container takes the level sets and the groups. Drop an existing catalogue first, or the
// assignments would destroy the old balance versions while the old level sets still stand on them.
void LevelWorld::BuildCatalogue() {
    balanceVersions_ =
        std::make_unique<state::BalanceVersionService>(versions_, *global_, saver_, appConfigs_);
    groups_ = std::make_unique<state::ConfigGroupProvider>(*global_, appConfigs_);
    levelSets_ = std::make_unique<startup::ContentLevelSets>(addressables_, *balanceVersions_);
    levels_ =
        std::make_unique<LevelDataContainer>(*levelSets_, global_->BalanceVersionData(), *global_, *groups_);
}

// Reverse of the build order, so no service outlives one it was built from. A second call does
// nothing, since resetting an empty pointer has no effect.
void LevelWorld::DropCatalogue() {
    levels_.reset();
    levelSets_.reset();
    groups_.reset();
    balanceVersions_.reset();
}

}  // namespace tobrins::field::test_support
