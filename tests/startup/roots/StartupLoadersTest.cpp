/*
 * Runs the start-up steps that adjust a player's saved global data, each on its own without
 * booting the project: the starting gems, the renumbering of rare item levels, the matching of
 * items to the configs and the move of old keys into levels. A test calls StartUp() before it
 * touches global_, puts the record into the state of an older save, runs the step, and compares
 * the record with what is expected. Where saving matters it also reads the JSON file back.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ItemKindsTestSupport.h"
#include "common/EventType.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "events/EventsService.h"
#include "platform/numeric/BigInteger.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/MigrateRareItems.h"
#include "state/GlobalConfigContainer.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::startup {
namespace {

using common::RareItemType;
using platform::numeric::BigInteger;

class StartupLoadersTest : public userdata::test_support::ContainerFixture {
protected:
    // Builds a new loader for each call, as a fresh start would; GetResult() passes on a failure
    // of the loader to the test.
    void RunHardResourceLoader() {
        HardResourceValueLoader loader(*global_, configs_);
        loader.Initialize(nullptr).GetResult();
    }

    // The main game's balance moves from one version to another, as the balance-version service does.
    void UpgradeMainBalance(const std::string& from, const std::string& to) {
        // The old version is written straight into the field first, so that UpgradeVersion() sees
        // a move from it; only that second step stands for the upgrade.
        auto& version = global_->BalanceVersionData().ReadWrite().CurrentMainBalanceVersion;
        version.CurrentVersion = from;
        version.UpgradeVersion(to);
    }

    // Hands out the live entry of the record, so a level set through it is the one the migration
    // or the sync finds.
    userdata::RareItemResource& Item(RareItemType type) {
        return global_->GlobalResources().ReadWrite().RareItems.GetItemSafe(type);
    }
};

TEST_F(StartupLoadersTest, ANewPlayerGetsTheStartingGemsAndAReturningOneKeepsTheSavedCount) {
    configs_.Parameters.InitialGemCount = 25;
    StartUp();
    RunHardResourceLoader();
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), BigInteger(25));
    saver_.ForceSave();
    EXPECT_NE(Read(Root() / "hard.json").value_or("").find("\"value\":25"), std::string::npos);

    // 40 differs from the configured 25, so a loader that handed out the starting gems a second
    // time would show.
    global_->HardResource().ReadWrite().SetValue(BigInteger(40));
    FinishSceneStart();
    StartUp();
    RunHardResourceLoader();
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), BigInteger(40));
}

// A level in the old numbering and the one it must have after the move from 2.10.0 to 2.11.0; -1
// is a locked item.
struct RenumberCase {
    std::int32_t level;
    std::int32_t expected;
};

class RareItemsRenumberTest : public StartupLoadersTest,
                              public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(RareItemsRenumberTest, AFoundItemTakesTheLevelOfTheNewNumbering) {
    StartUp();
    // Must be initialized before the version moves, because it acts on the upgrade as it happens.
    MigrateRareItems migration(*global_);
    migration.Initialize(nullptr).GetResult();
    Item(RareItemType::ObstacleReward).Level = GetParam().level;
    // A second item at a fixed level shows in every case that the renumbering reaches more than
    // one item: 7 becomes 9.
    Item(RareItemType::WorkerLimit).Level = 7;

    UpgradeMainBalance("2.10.0", "2.11.0");

    EXPECT_EQ(Item(RareItemType::ObstacleReward).Level.Get(), GetParam().expected);
    EXPECT_EQ(Item(RareItemType::WorkerLimit).Level.Get(), 9);
    migration.Dispose();
}

// Levels up to 3 stay, 4 to 6 go up by one, 7 and 8 by two. 9 goes up only to 10 and 10 stays, so
// 8, 9 and 10 all end at 10.
INSTANTIATE_TEST_SUITE_P(Levels, RareItemsRenumberTest,
                         ::testing::Values(RenumberCase{-1, -1}, RenumberCase{0, 0}, RenumberCase{1, 1},
                                           RenumberCase{3, 3}, RenumberCase{4, 5}, RenumberCase{5, 6},
                                           RenumberCase{6, 7}, RenumberCase{7, 9}, RenumberCase{8, 10},
                                           RenumberCase{9, 10}, RenumberCase{10, 10}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so -1 gets a word.
                             const std::int32_t level = info.param.level;
                             return level < 0 ? std::string("Locked") : "Level" + std::to_string(level);
                         });

TEST_F(StartupLoadersTest, OnlyARealUpgradeToTheRenumberedVersionChangesLevelsAndIsSaved) {
    StartUp();
    saver_.ForceSave();
    MigrateRareItems migration(*global_);
    migration.Initialize(nullptr).GetResult();
    Item(RareItemType::CriticalHitChance).Level = 7;

    // Three moves that must change nothing: one with no earlier version, one that starts at the
    // renumbered version and one that ends before it. Level 7 would turn into 9 if any of them
    // counted, whereas a level such as 3 would hide the mistake.
    UpgradeMainBalance("", "2.11.0");
    UpgradeMainBalance("2.11.0", "2.12.0");
    UpgradeMainBalance("2.9.0", "2.10.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 7);

    UpgradeMainBalance("2.10.0", "2.11.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 9);
    saver_.ForceSave();
    EXPECT_NE(Read(Root() / "resources.json").value_or("").find("\"Level\":9"), std::string::npos);

    // Disposed, it no longer listens.
    migration.Dispose();
    // The same upgrade would lift 9 to 10 if the migration were still listening.
    UpgradeMainBalance("2.10.0", "2.11.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 9);
}

// The configs decide which items exist: a kind they add gets its entry, a kind they dropped loses
// it, and what the player had of a kept kind stays.
TEST_F(StartupLoadersTest, TheItemsFollowTheKindsOfTheConfigsAndAreSaved) {
    StartUp();
    Item(RareItemType::ObstacleReward).Level = 3;
    Item(RareItemType::WorkerLimit).Level = 2;
    state::GlobalConfigContainer configs;
    configs.ReplaceConfigs(test_support::ItemKinds());

    GlobalUserDataSyncHelper(*global_, configs).Sync();
    saver_.ForceSave();

    const auto& resources = global_->GlobalResources().ReadOnly();
    // Two rare kinds are left: ObstacleReward with its level 3 and the new CriticalHitChance.
    // WorkerLimit is gone although the player had it at level 2.
    EXPECT_EQ(resources.RareItems.Items().size(), 2u);
    EXPECT_FALSE(resources.RareItems.Contains(RareItemType::WorkerLimit));
    EXPECT_EQ(Item(RareItemType::ObstacleReward).Level.Get(), 3);
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), -1) << "a new kind starts locked";
    EXPECT_TRUE(resources.LegendaryItems.Contains(common::LegendaryItemType::GeneratorSpeed));
    const platform::json::Value saved = ReadJson(Root() / "resources.json");
    ASSERT_TRUE(saved.Contains("rareItems"));
    EXPECT_EQ(saved.Find("rareItems")->Items().size(), 2u);
}

// The key record and the event before the migration, and the first level's keys and the flag after
// it. An empty optional for the first level means it has no entry, which is not the same as an
// entry of 0.
struct KeysCase {
    const char* name;
    bool alreadyMigrated;
    // No event id: the live event's record has not been loaded.
    std::optional<std::string> eventId;
    common::EventType loadedType;
    std::int64_t keys;
    std::optional<std::int64_t> firstLevelBefore;
    std::optional<std::int64_t> firstLevelAfter;
    bool migratedAfter;
};

class KeysMigrateTest : public StartupLoadersTest, public ::testing::WithParamInterface<KeysCase> {
protected:
    // The current event id is static and would carry over into later tests, so it goes back to
    // "Main".
    ~KeysMigrateTest() override { events::EventsService::SetCurrentEventId("Main"); }
};

TEST_P(KeysMigrateTest, MovesTheOldKeyTotalIntoTheFirstLevelOnce) {
    const KeysCase& keysCase = GetParam();
    StartUp();
    userdata::KeyResource& keys = global_->KeyResource().ReadWrite();
    keys.SetValue(BigInteger(keysCase.keys));
    keys.IsAlreadyMigrate = keysCase.alreadyMigrated;
    if (keysCase.firstLevelBefore.has_value()) {
        keys.KeysByLevel.insert_or_assign(userdata::KeyResource::FirstLevelNumber,
                                          BigInteger(*keysCase.firstLevelBefore));
    }
    events::EventsService eventsService;
    eventsService.EventData().EventId = keysCase.eventId;
    eventsService.EventData().LoadedEventType = keysCase.loadedType;
    // Without an id the current event is left as it was, and only the empty EventData tells the
    // migration that nothing is loaded.
    if (keysCase.eventId.has_value()) {
        events::EventsService::SetCurrentEventId(*keysCase.eventId);
    }

    KeysMigrate(*global_, eventsService).Migrate();

    const userdata::KeyResource& after = global_->KeyResource().ReadOnly().Data();
    EXPECT_EQ(after.IsAlreadyMigrate, keysCase.migratedAfter);
    const auto first = after.KeysByLevel.find(userdata::KeyResource::FirstLevelNumber);
    const std::optional<std::int64_t> firstLevel = first == after.KeysByLevel.end()
                                                       ? std::nullopt
                                                       : std::optional<std::int64_t>(first->second.ToInt64());
    EXPECT_EQ(firstLevel, keysCase.firstLevelAfter);
    EXPECT_EQ(after.Value(), BigInteger(keysCase.keys)) << "the total never changes";
    // Nothing here forces a save, so the migration itself has to bring its flag to disk. Only the
    // cases where this run did the work are checked.
    if (keysCase.migratedAfter && !keysCase.alreadyMigrated) {
        EXPECT_NE(Read(Root() / "keys.json").value_or("").find("\"alreadyMigrate\":true"), std::string::npos);
    }
}

// With a total of 5, an empty first level takes all 5. One that holds 2 keeps them under Event12
// but gets 5 under Event55, though both are Candy events, so the id decides. Without a loaded
// record the flag stays false and a later run can still migrate; with no keys the first level gets
// an entry of 0 and the flag is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysMigrateTest,
    ::testing::Values(
        KeysCase{"AlreadyDone", true, "Main", common::EventType::None, 5, 0, 0, true},
        KeysCase{"EventRecordNotLoaded", false, std::nullopt, common::EventType::None, 5, 0, 0, false},
        KeysCase{"TotalMovesIntoAnEmptyFirstLevel", false, "Main", common::EventType::None, 5, 0, 5, true},
        KeysCase{"FirstLevelHeldKeysAlready", false, "Event12", common::EventType::Candy, 5, 2, 2, true},
        KeysCase{"TheCandyEventTakesTheTotal", false, "Event55", common::EventType::Candy, 5, 2, 5, true},
        KeysCase{"NoKeysYet", false, "Event55", common::EventType::Candy, 0, std::nullopt, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrins::startup
