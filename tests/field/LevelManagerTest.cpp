/*
 * Runs LevelManager through first entries, restarts, level changes and refused calls over real
 * user data records, and checks four places against each other: the field, the level record, the
 * saved files and the order of stream events. The records belong to the base fixture and outlive a
 * scene, while NewScene rebuilds the field, the state provider and the manager on top of them, so
 * a restart is a second NewScene over the same data. Tests prepare the records first, then build
 * the scene, add their own subscriptions and only then await Initialize. Authored levels are told
 * apart by a marker value carried by a coin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "LevelWorld.h"
#include "common/TypeNames.h"
#include "config/EventVariantConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/LevelStateProvider.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {
namespace {

using common::Int2;
using platform::log::LogLevel;
using test_support::MarkerOf;
using Strings = std::vector<std::string>;

// The manager refers to this object rather than to a snapshot of its answer, so Set still takes
// effect after the scene has been built.
class SwitchableSurprise final : public meta::surprise::SurpriseService {
public:
    void Set(bool active) { active_ = active; }
    bool IsSurpriseActive() const override { return active_; }

private:
    bool active_ = false;
};

// Without cells the entity covers just its anchor: an anchor of (4, 5) gives the single cell (4,
// 5). An entity on several cells has to list them all, the anchor included.
template <typename T>
std::shared_ptr<T> MakeEntity(Int2 anchor, std::vector<Int2> cells = {}) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(anchor);
    entity->SetCells(cells.empty() ? std::vector<Int2>{anchor} : std::move(cells));
    return entity;
}

// The ratio is passed on as given, not clamped here, so a test can ask for an overfilled entity
// such as 1.25.
template <typename T>
std::shared_ptr<T> MakeFilled(Int2 anchor, float fillRatio, std::vector<Int2> cells = {}) {
    auto entity = MakeEntity<T>(anchor, std::move(cells));
    entity->SetFillRatio(fillRatio);
    return entity;
}

class LevelManagerTest : public test_support::LevelWorld {
protected:
    // The level lists have to be loaded before a manager can start a level from them, so this is
    // done once ahead of every test body.
    LevelManagerTest() { Await(levels_->Initialize(nullptr)); }

    // A new game scene over the records as they are, with every stream of its level manager noted.
    LevelManager& NewScene() {
        // The order matters: subscriptions go first so that tearing down the old scene notes
        // nothing, then the manager, because it was built with references to the field, the state
        // change stream and the provider replaced below.
        subscriptions_.Clear();
        manager_.reset();
        field_ = std::make_unique<Field>();
        entityStateChanged_ = std::make_unique<EntityStateChanged>();
        levelState_ = std::make_unique<LevelStateProvider>();
        // These are the live records of the mode and the game, so what the manager writes can be
        // read back through mode_ and global_, and the next scene starts from it.
        const LevelManager::Records records{mode_->Persistent(),
                                            mode_->FirstEnter(),
                                            mode_->Level(),
                                            [this] { mode_->TutorialData().ForceSave(); },
                                            *mode_,
                                            *mode_,
                                            global_->MiscData(),
                                            global_->BalanceVersionData(),
                                            *global_};
        manager_ = std::make_unique<LevelManager>(
            *field_, *entityStateChanged_, *levels_, records, *levelState_, events_,
            [this] {
                // Counts how often the manager asks for the level lists to be loaded again, which
                // a test expects only when a balance upgrade is pending.
                ++versionReloads_;
                return levels_->Reload();
            },
            surprise_);
        const auto note = [this](const char* name) {
            return [this, name](std::int32_t level) { noted_.push_back(fmt::format("{} {}", name, level)); };
        };
        LevelManager& manager = *manager_;
        subscriptions_.Add(manager.BeforeLevelLoadStream().Subscribe(note("BeforeLevelLoad")));
        subscriptions_.Add(manager.EntitiesLoadedStream().Subscribe(note("EntitiesLoaded")));
        // Subscribed between the entity and load streams, but the position in this list does not
        // decide the order of the log: each line is written when its stream fires.
        subscriptions_.Add(manager.IsLevelLoaded().Subscribe(
            [this](bool loaded) { noted_.push_back(fmt::format("IsLevelLoaded {}", loaded)); }));
        subscriptions_.Add(manager.LevelLoadStream().Subscribe(note("LevelLoad")));
        subscriptions_.Add(manager.BeforeLevelUnloadStream().Subscribe(note("BeforeLevelUnload")));
        subscriptions_.Add(manager.EntitiesUnloadedStream().Subscribe(note("EntitiesUnloaded")));
        subscriptions_.Add(manager.LevelUnloadStream().Subscribe(note("LevelUnload")));
        subscriptions_.Add(manager.LevelCompletionStream().Subscribe(note("LevelCompletion")));
        subscriptions_.Add(manager.LevelStartStream().Subscribe(note("LevelStart")));
        subscriptions_.Add(manager.LevelStartFirstTimeStream().Subscribe(note("LevelStartFirstTime")));
        subscriptions_.Add(manager.FirstEnterStream().Subscribe(note("FirstEnter")));
        subscriptions_.Add(manager.ManagerInitializedStream().Subscribe(
            [this](const platform::reactive::Unit&) { noted_.push_back("ManagerInitialized"); }));
        // Drops anything the act of subscribing has noted, so the log begins with what the test
        // does next.
        noted_.clear();
        return manager;
    }

    // The first start of the mode, as the scene root runs it, up to the loaded first level.
    LevelManager& EnterFirstTime() {
        LevelManager& manager = NewScene();
        Await(manager.Initialize(nullptr));
        // Comes after Initialize, since the first entry has to be recognised before the scene
        // start is marked as finished.
        FinishSceneStart();
        noted_.clear();
        return manager;
    }

    // A level saved in the mode's record at the index, after the mode's first start.
    void PutSavedLevel(LevelData level, std::int32_t index) {
        // Record and index have to be in place before the next Initialize, which then takes the
        // path of a later start and reads this level instead of the first authored one.
        mode_->Level().SetReadWrite(std::move(level));
        mode_->Persistent().ReadWrite().Level = index;
        FinishSceneStart();
    }

    // Hands over the log and leaves it empty, so a second check in the same test sees only newer
    // events.
    Strings TakeNoted() { return std::exchange(noted_, {}); }

    // The field's content by kind, id and cells, in a fixed order.
    Strings FieldContent() const {
        Strings content;
        for (const auto& entity : field_->GetAll<Entity>()) {
            std::string cells;
            for (const Int2& cell : entity->Cells()) {
                cells += fmt::format("{}", cell);
            }
            // Through this reference typeid gives the dynamic type, so a rock held as an Entity is
            // listed as a rock.
            const Entity& placed = *entity;
            content.push_back(
                fmt::format("{} {} {}", common::TypeNames::ShortName(typeid(placed)), entity->Id(), cells));
        }
        // Loading may place entities in another order than play did, and sorting keeps that from
        // counting as a difference. Fill ratio and level are not part of the text and need checks
        // of their own.
        std::sort(content.begin(), content.end());
        return content;
    }

    // The coin's value names the authored level: 100 and 101 are the main game's first two, 201
    // and 202 come from version 2.0, and 500 and 501 from the event. Without a coin the result is
    // -1, which no test uses as a marker.
    std::int32_t FieldMarker() const {
        std::shared_ptr<Coin> coin;
        return field_->TryGet<Coin>(coin) ? static_cast<std::int32_t>(coin->Value().ToInt64()) : -1;
    }

    const LevelData& LevelRecord() const { return mode_->Level().ReadOnly().Data(); }

    std::unique_ptr<Field> field_;
    std::unique_ptr<EntityStateChanged> entityStateChanged_;
    std::unique_ptr<LevelStateProvider> levelState_;
    // Not rebuilt by NewScene, so the event data a test sets before building a scene is still
    // there when the manager starts.
    events::EventsService events_;
    SwitchableSurprise surprise_;
    int versionReloads_ = 0;
    // Declared after the field, the state change stream and the provider, and so destroyed before
    // the objects it refers to.
    std::unique_ptr<LevelManager> manager_;
    platform::reactive::CompositeDisposable subscriptions_;
    Strings noted_;
};

TEST_F(LevelManagerTest, TheFirstEntryWritesTheFirstAuthoredLevelToTheRecordAndPutsItOnTheField) {
    LevelManager& manager = NewScene();
    EXPECT_FALSE(manager.IsLevelLoaded().Value());
    // The task is awaited only after the marks are cleared, so Initialize must have read them by
    // the time it returns. Reading them later would look like a later start and FirstEnter would
    // be missing below.
    platform::task::Task<> start = manager.Initialize(nullptr);
    // The scene root clears both marks as soon as the call has returned, before the level is there.
    mode_->FirstEnter().ReadWrite().IsFirstEnter = false;
    global_->FirstEnterData().ReadWrite().IsFirstEnter = false;
    Await(start);

    // The level counts as loaded only after its entities are in place, and listeners of LevelLoad
    // already see the flag set. LevelStartFirstTime does not fire on the first entry; it belongs
    // to a move to another level.
    EXPECT_EQ(TakeNoted(),
              (Strings{"FirstEnter 0", "BeforeLevelLoad 0", "EntitiesLoaded 0", "IsLevelLoaded true",
                       "LevelLoad 0", "LevelStart 0", "ManagerInitialized"}));
    EXPECT_EQ(FieldMarker(), 100);
    EXPECT_EQ(MarkerOf(LevelRecord()), 100);
    // Both sides are pointers, so this asks for the same object and not an equal copy: changes
    // made through the provider then reach the record without a write back.
    EXPECT_EQ(levelState_->LevelState(), LevelRecord().LevelState) << "the provider holds the record's state";
    // Nothing in this test forces a save of the level, so the file has to come from the start
    // itself.
    const auto saved = platform::json::FromJson<LevelData>(Read(MainFile("level.json")).value_or(""),
                                                           common::GlobalSerializerSettings::WithType());
    ASSERT_TRUE(saved.has_value()) << "the first level is written to the player's files at once";
    EXPECT_EQ(MarkerOf(*saved), 100);
    EXPECT_TRUE(Read(MainFile("tutorial.json")).has_value());
    EXPECT_TRUE(log_.Contains("Loaded 0 level."));
}

TEST_F(LevelManagerTest, TheFieldWrittenIntoTheRecordComesBackFromThePlayersFiles) {
    LevelManager& first = EnterFirstTime();
    auto rock = MakeFilled<Rock>({5, 6}, 0.25f, {{5, 6}, {6, 6}});
    rock->SetLevel(2);
    ASSERT_TRUE(field_->AddToField(rock));
    // The worker count lives in the level state and not on the field, so it travels by a different
    // route than the rock and is checked apart from FieldContent.
    levelState_->LevelState()->BoughtWorkersCount = 4;
    const Strings before = FieldContent();
    // Saving takes two steps: this call moves the field into the record, and ForceSave moves the
    // record to disk. Without the first, the file would lack the rock.
    first.WriteLevelToUserData();
    mode_->ForceSave();

    // The manager refers to the records, so it has to go before the restart. The strings in before
    // are copies and survive it.
    manager_.reset();
    RestartGame();
    Await(NewScene().Initialize(nullptr));

    EXPECT_EQ(FieldContent(), before);
    const auto loaded = field_->Get<Rock>();
    EXPECT_FLOAT_EQ(loaded->FillRatio(), 0.25f);
    EXPECT_EQ(loaded->Level(), 2);
    EXPECT_EQ(levelState_->LevelState()->BoughtWorkersCount, 4);
    EXPECT_EQ(levelState_->LevelState(), LevelRecord().LevelState);
    EXPECT_EQ(field_->GridSize(), (Int2{11, 16}));
    EXPECT_EQ(std::count(noted_.begin(), noted_.end(), "FirstEnter 0"), 0)
        << "a later start loads the saved level";
}

TEST_F(LevelManagerTest, TheSavedSizeSetsTheFieldAndAMissingStateIsReplacedAndReported) {
    // A saved size of (0, 0) stands for no size and gives the default field of 11 by 16, while (9,
    // 14) is taken as it is.
    const struct {
        Int2 saved;
        Int2 field;
    } sizes[] = {{{0, 0}, {11, 16}}, {{9, 14}, {9, 14}}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(fmt::format("{}", size.saved));
        LevelData level;
        level.FieldSize = size.saved;
        PutSavedLevel(std::move(level), 0);
        Await(NewScene().Initialize(nullptr));
        EXPECT_EQ(field_->GridSize(), size.field);
    }

    LevelData stateless;
    stateless.LevelState = nullptr;
    stateless.Workers.push_back(MakeEntity<Worker>({3, 3}));
    PutSavedLevel(std::move(stateless), 0);
    // Clears what the two starts above have logged, so the error found below belongs to this
    // start.
    log_.Clear();
    Await(NewScene().Initialize(nullptr));
    EXPECT_TRUE(
        log_.Contains("Levels> PRUVO2-6555 LevelState is empty.level index: 0IS MAIN: TrueTotal levels count "
                      "main: 3Total levels count event: 0All levels wich completed: {}\nLEVEL: {",
                      LogLevel::Error));
    // Has to come before the comparison, which would also hold if the provider and the record were
    // both null.
    ASSERT_NE(levelState_->LevelState(), nullptr);
    EXPECT_EQ(levelState_->LevelState(), LevelRecord().LevelState);
    EXPECT_EQ(field_->GetAll<Worker>().size(), 1u);
}

// A rock, gem rock and chest rock that filled up as the game closed; the structures that stay filled.
LevelData LevelLeftFilled() {
    LevelData level;
    // The second rock is the counterexample: at 0.5 it is not full and has to load unchanged, next
    // to a full one at 1.0.
    level.Rocks = {MakeFilled<Rock>({4, 5}, 1.0f), MakeFilled<Rock>({3, 8}, 0.5f)};
    level.GemsInRocks = {MakeFilled<GemInRock>({6, 7}, 1.25f, {{6, 7}, {7, 7}})};
    level.WoodenChestsInRocks = {MakeFilled<WoodenChestInRock>({2, 3}, 1.0f)};
    // Shafts, gates and portals are full as well but have no reward that takes their place, so
    // they must still be there after loading.
    level.Shafts = {MakeFilled<Shaft>({5, 10}, 1.0f)};
    level.Gates = {MakeFilled<Gate>({2, 12}, 1.0f)};
    level.Portals = {MakeFilled<Portal>({7, 12}, 1.0f)};
    return level;
}

TEST_F(LevelManagerTest, AFilledRockOrItemOfASavedLevelLoadsAsItsRewardWouldLeaveIt) {
    PutSavedLevel(LevelLeftFilled(), 0);
    LevelManager& manager = NewScene();
    // The filled-entity logic as the game scene has it: a filled rock or item makes way for its reward.
    std::vector<std::int64_t> fillTimes;
    // Subscribed after NewScene, which replaces the stream and clears older subscriptions, and
    // before Initialize, which is when the changes are announced.
    subscriptions_.Add(entityStateChanged_->EntityChangeWithTimeStream().Subscribe(
        [this, &fillTimes](const EntityStateChanged::TimedChange& change) {
            const auto& entity = change.first;
            const auto* filled = dynamic_cast<const FilledEntity*>(entity.get());
            // The gem rock is matched by its base ResourceInRock and the wooden chest by
            // ChestInRock, so the check covers these kinds without naming each one.
            const bool isReplaced = dynamic_cast<const Rock*>(entity.get()) != nullptr ||
                                    dynamic_cast<const ResourceInRock*>(entity.get()) != nullptr ||
                                    dynamic_cast<const ChestInRock*>(entity.get()) != nullptr;
            if (filled == nullptr || !filled->IsFilled() || !isReplaced) {
                return;
            }
            fillTimes.push_back(change.second);
            // The old entity leaves first because the coin is put on exactly the same cells.
            field_->RemoveFromField(entity, change.second);
            ASSERT_TRUE(field_->AddToField(MakeEntity<Coin>(entity->GridPosition(), entity->Cells())));
        }));
    Strings atLoad;
    subscriptions_.Add(
        manager.EntitiesLoadedStream().Subscribe([this, &atLoad](std::int32_t) { atLoad = FieldContent(); }));
    // Set before the start, as the manager passes the current game time along with each fill. The
    // value is compared with fillTimes at the end.
    gameClock_ = userdata::test_support::Now + 40;

    Await(manager.Initialize(nullptr));

    std::vector<Int2> coinCells;
    for (const auto& coin : field_->GetAll<Coin>()) {
        coinCells.insert(coinCells.end(), coin->Cells().begin(), coin->Cells().end());
    }
    // Three coins cover four cells, because the gem rock's coin takes over both (6, 7) and (7, 7).
    // The order is rocks, gems, chests.
    EXPECT_EQ(coinCells, (std::vector<Int2>{{4, 5}, {6, 7}, {7, 7}, {2, 3}}));
    ASSERT_EQ(field_->GetAll<Rock>().size(), 1u);
    EXPECT_FLOAT_EQ(field_->GetAll<Rock>().front()->FillRatio(), 0.5f);
    EXPECT_TRUE(field_->GetAll<GemInRock>().empty());
    EXPECT_TRUE(field_->GetAll<WoodenChestInRock>().empty());
    EXPECT_EQ(field_->GetAll<Shaft>().size(), 1u);
    EXPECT_EQ(field_->GetAll<Gate>().size(), 1u);
    EXPECT_EQ(field_->GetAll<Portal>().size(), 1u);
    EXPECT_EQ(atLoad, FieldContent()) << "the rewards are in place before the level counts as loaded";
    EXPECT_EQ(fillTimes, (std::vector<std::int64_t>(3, userdata::test_support::Now + 40)));

    // One report lists all three filled entities. The half-filled rock, the shaft, the gate and
    // the portal are not in it.
    ASSERT_EQ(reporter_.reports.size(), 1u);
    EXPECT_NE(reporter_.reports.front().Group.find("PRUVO2_4934 Fill error"), std::string::npos);
    EXPECT_NE(reporter_.reports.front().Reason.find(
                  "[[Type: Rock Fill: 1 Position: (4, 5)], [Type: GemInRock Fill: "
                  "1.25 Position: (6, 7)], [Type: WoodenChestInRock Fill: 1 "
                  "Position: (2, 3)]]"),
              std::string::npos)
        << reporter_.reports.front().Reason;
}

// The manager announces a filled entity but does not remove it; that is the work of whoever
// listens. With no listener the level loads with both rocks, the gem rock and the chest as saved.
TEST_F(LevelManagerTest, AFilledRockStaysOnTheFieldWhileNothingReplacesIt) {
    PutSavedLevel(LevelLeftFilled(), 0);
    Await(NewScene().Initialize(nullptr));
    EXPECT_EQ(field_->GetAll<Rock>().size(), 2u);
    EXPECT_EQ(field_->GetAll<GemInRock>().size(), 1u);
    EXPECT_EQ(field_->GetAll<WoodenChestInRock>().size(), 1u);
}

TEST_F(LevelManagerTest, StartingTheNextLevelLeavesTheOldOneAndPutsTheNextAuthoredLevelOnAFreshRecord) {
    LevelManager& manager = EnterFirstTime();
    mode_->SoftResource().IncrementWithoutRedraw(platform::numeric::BigInteger(50));
    surprise_.Set(true);
    // Holds the removal time and the loaded flag at that moment, since after the move the flag is
    // true again and would tell nothing about the unload.
    std::vector<std::pair<std::int64_t, bool>> removals;
    subscriptions_.Add(
        field_->EntityRemoveStream().Subscribe([&removals, &manager](const Field::Removal& removal) {
            removals.emplace_back(removal.second, manager.IsLevelLoaded().Value());
        }));
    platform::numeric::BigInteger coinsWhenLoaded;
    // Reads the balance inside the stream: the coins must still be there when LevelLoad fires and
    // be gone once StartNextLevel has finished.
    subscriptions_.Add(manager.LevelLoadStream().Subscribe(
        [this, &coinsWhenLoaded](std::int32_t) { coinsWhenLoaded = mode_->SoftReadOnly().Value(); }));
    gameClock_ = userdata::test_support::Now + 30;

    Await(manager.StartNextLevel());

    // The old level is left completely, from completion to LevelUnload, before the first event of
    // the new one. The flag drops before the entities go, so listeners to removals can tell an
    // unload from play.
    EXPECT_EQ(TakeNoted(),
              (Strings{"LevelCompletion 0", "BeforeLevelUnload 0", "IsLevelLoaded false",
                       "EntitiesUnloaded 0", "LevelUnload 0", "BeforeLevelLoad 1", "EntitiesLoaded 1",
                       "IsLevelLoaded true", "LevelLoad 1", "LevelStart 1", "LevelStartFirstTime 1"}));
    const std::pair<std::int64_t, bool> unloaded{userdata::test_support::Now + 30, false};
    EXPECT_EQ(removals, (std::vector<std::pair<std::int64_t, bool>>{unloaded, unloaded}));
    EXPECT_EQ(FieldMarker(), 101);
    EXPECT_GT(coinsWhenLoaded, platform::numeric::BigInteger(0))
        << "the coins go once the new level is there";
    EXPECT_EQ(mode_->SoftReadOnly().Value(), platform::numeric::BigInteger(0));

    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 1);
    EXPECT_EQ(events_.EventData().PlayerLevelInMain, 1);
    // The counters are keyed by level number, so leaving index 0 counts under 1.
    EXPECT_EQ(global_->MiscData().ReadOnly().LevelCompletionCounters().at("1"), 1);
    EXPECT_EQ(global_->BalanceVersionData().ReadOnly().CurrentMainBalanceVersion.TriggerValue, "1");
    EXPECT_EQ(LevelRecord().LevelState->OriginalGatesPositions, (std::vector<Int2>{{2, 5}, {4, 9}, {6, 9}}));
    EXPECT_TRUE(LevelRecord().LevelState->WasSurpriseActivedOnLevelStart);
    EXPECT_EQ(levelState_->LevelState(), LevelRecord().LevelState);
    const auto saved = platform::json::FromJson<LevelData>(Read(MainFile("level.json")).value_or(""),
                                                           common::GlobalSerializerSettings::WithType());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(MarkerOf(*saved), 101);

    Strings loads;
    // Subscribed only now, after both loads are over, so whatever it receives is replayed during
    // Subscribe itself. That is why it can be disposed of at once.
    auto late = manager.LevelLoadStream().Subscribe(
        [&loads](std::int32_t level) { loads.push_back(std::to_string(level)); });
    late.Dispose();
    EXPECT_EQ(loads, (Strings{"0", "1"})) << "a late subscriber gets every past load first";
    EXPECT_TRUE(log_.Contains("Loaded 1 level."));
}

TEST_F(LevelManagerTest, AfterTheLastLevelTheLastLevelIsPlayedAgain) {
    SetVersions("2.0", "1.0");
    Await(levels_->Reload());
    LevelManager& manager = EnterFirstTime();
    Await(manager.StartLevel(2));
    EXPECT_EQ(manager.CurrentLevelsCount(), 3);
    // Three levels have the indices 0 to 2, so from the last one the next index stays at 2 instead
    // of becoming 3.
    EXPECT_EQ(manager.NextLevelIndex(), 2);
    Await(manager.StartNextLevel());
    Await(manager.StartNextLevel());

    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 2);
    EXPECT_EQ(FieldMarker(), 202);
    const auto& counters = global_->MiscData().ReadOnly().LevelCompletionCounters();
    // StartLevel(2) completed the level it left, index 0, and each of the two StartNextLevel calls
    // completed index 2. Level number 2 was skipped and is not checked.
    EXPECT_EQ(counters.at("1"), 1);
    EXPECT_EQ(counters.at("3"), 2);
    EXPECT_EQ(std::count(noted_.begin(), noted_.end(), "LevelCompletion 2"), 2);
}

TEST_F(LevelManagerTest, ANewLevelThatTriggersABalanceUpgradeIsLoadedFromTheNewVersion) {
    LevelManager& manager = EnterFirstTime();
    global_->BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.VersionToUpgrade = "2.0";

    // The pending upgrade is taken before the level is chosen: the lists reload once and the
    // marker is 201, not the 101 of the old version.
    Await(manager.StartLevel(1));
    EXPECT_EQ(versionReloads_, 1);
    EXPECT_EQ(global_->GetCurrentCoreBalanceVersion(), "2.0");
    EXPECT_EQ(FieldMarker(), 201);

    Await(manager.StartLevel(2));
    EXPECT_EQ(versionReloads_, 1) << "no upgrade is pending any more";
    EXPECT_EQ(FieldMarker(), 202);
}

TEST_F(LevelManagerTest, AStartAfterARepairOrAnInterruptedPortalGoesOnToTheNextLevel) {
    const struct Case {
        const char* name;
        bool damaged;
        bool repaired;
        bool forceNext;
        Strings starts;
        std::int32_t level;
    } cases[] = {
        {"a plain start", false, false, false, {"LevelStart 0"}, 0},
        {"damaged data", true, false, false, {"LevelStart 1", "LevelStartFirstTime 1", "LevelStart 1"}, 1},
        {"damaged data repaired before", true, true, false, {"LevelStart 0"}, 0},
        {"an interrupted portal",
         false,
         false,
         true,
         {"LevelStart 1", "LevelStartFirstTime 1", "LevelStart 1"},
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one mode record, so the level, the index and all three flags are set
        // again each time. Otherwise a case would inherit what the one before it had settled.
        mode_->Level().SetReadWrite(LevelData());
        userdata::PersistentData& persistent = mode_->Persistent().ReadWrite();
        persistent.Level = 0;
        persistent.IsUserDataDamagedBySpaceEvent = test.damaged;
        persistent.IsNextLevelLoadedAfterDamagedBySpaceEvent = test.repaired;
        persistent.ForceNextLevelLoading = test.forceNext;
        FinishSceneStart();

        Await(NewScene().Initialize(nullptr));

        Strings starts;
        // The prefix also matches LevelStartFirstTime, which is wanted, and leaves out loads,
        // unloads and completions.
        std::copy_if(noted_.begin(), noted_.end(), std::back_inserter(starts),
                     [](const std::string& line) { return line.starts_with("LevelStart"); });
        EXPECT_EQ(starts, test.starts);
        EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), test.level);
        // What the start settled is on disk already.
        const auto saved = platform::json::FromJson<userdata::PersistentData>(
            Read(MainFile("persistent.json")).value_or(""), common::GlobalSerializerSettings::Default());
        ASSERT_TRUE(saved.has_value());
        // Damage ends with the repair flag set, whether this start moved on or an earlier one did,
        // so the move happens once. Undamaged data leaves the flag false.
        EXPECT_EQ(saved->IsNextLevelLoadedAfterDamagedBySpaceEvent, test.damaged);
        EXPECT_FALSE(saved->ForceNextLevelLoading);
        EXPECT_EQ(saved->Level, test.level);
    }
}

TEST_F(LevelManagerTest, TheMoveAFinishedLevelMarkedEndsWithTheLevelChangeInOneRecord) {
    LevelManager& manager = EnterFirstTime();
    mode_->Persistent().ReadWrite().ForceNextLevelLoading = true;
    std::vector<std::pair<std::int32_t, bool>> seenAtLoad;
    // The record has to be read while the move is under way: after StartNextLevel both values
    // would look right, whichever was written first.
    subscriptions_.Add(manager.BeforeLevelLoadStream().Subscribe([this, &seenAtLoad](std::int32_t level) {
        if (level == 1) {
            const auto& record = mode_->Persistent().ReadOnly();
            seenAtLoad.emplace_back(record.Level(), record.ForceNextLevelLoading());
        }
    }));

    Await(manager.StartNextLevel());

    // Whatever a save writes while the next level loads holds the new level without the mark, so a
    // restart never moves on a second time.
    EXPECT_EQ(seenAtLoad, (std::vector<std::pair<std::int32_t, bool>>{{1, false}}));
    EXPECT_FALSE(mode_->Persistent().ReadOnly().ForceNextLevelLoading());
}

TEST_F(LevelManagerTest, AnEventPlaysTheLevelListOfItsVariant) {
    EnterDesert();
    // The lists are loaded again after the switch of mode, and the variant is set before the scene
    // starts, so the first level already comes from the event's list.
    Await(levels_->Reload());
    config::EventVariantConfig variant;
    variant.LevelConfigName = "default";
    events_.EventData().Variant = variant;
    // A copy taken before the event is played, to show that moves inside an event leave the main
    // game's balance trigger alone.
    const std::string mainTrigger =
        global_->BalanceVersionData().ReadOnly().CurrentMainBalanceVersion.TriggerValue;

    LevelManager& manager = EnterFirstTime();
    EXPECT_EQ(FieldMarker(), 500);
    EXPECT_EQ(manager.CurrentLevelsCount(), 3) << "counted in the latest version";
    Await(manager.StartNextLevel());

    EXPECT_EQ(FieldMarker(), 501);
    EXPECT_EQ(events_.EventData().PlayerLevelInMain, 0) << "the main game's level stays as it was";
    EXPECT_EQ(global_->BalanceVersionData().ReadOnly().CurrentMainBalanceVersion.TriggerValue, mainTrigger);
    EXPECT_TRUE(Read(Root() / "desert_event" / "level.json").has_value());
}

TEST_F(LevelManagerTest, TheOneEventThatRestartsItsLevelsKeepsTheSavedField) {
    addressables_.SetCurrentEventType(common::EventType::Desert);
    SetRotation("desert_1");
    SwitchMode("Event110");
    Await(levels_->Reload());
    LevelData level;
    level.Rocks.push_back(MakeFilled<Rock>({5, 5}, 0.75f));
    // The saved index is 3 and the rock is at 0.75. The start must put the index back to 0 yet
    // keep this rock, so the two are handled apart.
    PutSavedLevel(std::move(level), 3);

    Await(NewScene().Initialize(nullptr));

    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);
    ASSERT_EQ(field_->GetAll<Rock>().size(), 1u);
    EXPECT_EQ(field_->GetAll<Rock>().front()->GridPosition(), (Int2{5, 5}));
    EXPECT_EQ(std::count(noted_.begin(), noted_.end(), "LevelStart 0"), 1);
}

TEST_F(LevelManagerTest, ALowerLevelIsReportedAndStartedAllTheSame) {
    LevelManager& manager = EnterFirstTime();
    Await(manager.StartNextLevel());
    log_.Clear();

    // Going from index 1 back to 0 is logged as an error but not refused: the record and the field
    // both end up on level 0.
    Await(manager.StartLevel(0));

    EXPECT_TRUE(
        log_.Contains("Levels> PRUVO2-6555 next level less than previous level.next level index: 0previous "
                      "level index: 1IS MAIN: TrueTotal levels count main: 3Total levels count event: 0All "
                      "levels wich completed: {\n",
                      LogLevel::Error));
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);
    EXPECT_EQ(FieldMarker(), 100);
}

TEST_F(LevelManagerTest, NothingOverwritesThePlayersLevelWhileNoLevelIsOnTheField) {
    LevelManager& manager = EnterFirstTime();
    const Strings before = FieldContent();

    // The call stands outside EXPECT_THROW, so the failure has to arrive through the awaited task
    // and not from the call itself.
    platform::task::Task<> start = manager.StartLevel(-1);
    EXPECT_THROW(Await(start), std::out_of_range);
    // The index is refused before anything is touched: no completion or unload has fired, and the
    // old level is still on the field and in the record.
    EXPECT_TRUE(TakeNoted().empty());
    EXPECT_EQ(FieldContent(), before);
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);

    manager.UnloadLevel();
    EXPECT_TRUE(field_->GetAll<Entity>().empty());
    // The field is empty at this point, and writing it would replace the player's level with
    // nothing. The call has to leave the record as it is and log a warning.
    manager.WriteLevelToUserData();
    EXPECT_EQ(MarkerOf(LevelRecord()), 100) << "the record keeps the level while the field is empty";
    EXPECT_TRUE(log_.Contains("Levels> The field is not written", LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::field
