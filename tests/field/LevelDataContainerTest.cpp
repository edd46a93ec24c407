/*
 * Checks which levels the container hands out as the player's version, test group, game mode,
 * rotation and complexity change. Levels are recognised by a marker number, so a table can name
 * those expected at the indexes 0, 1 and on. The tests change the inputs first, then await
 * Initialize or Reload, and only then ask for counts and loads. Logged errors are compared as
 * well, since some failures are logged without being thrown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LevelWorld.h"
#include "platform/log/LogLevel.h"

namespace tobrins::field {
namespace {

using platform::log::LogLevel;
using test_support::MarkerOf;

class LevelDataContainerTest : public test_support::LevelWorld {
protected:
    // The level's marker, or -1 when the load failed (its message in failure_).
    std::int32_t MarkerOfLoad(platform::task::Task<LevelData> load) {
        // -1 cannot be mistaken for a level, as the markers expected below start at 100. The
        // message of an earlier failure stays in failure_ after a success.
        try {
            return MarkerOf(Await(load));
        } catch (const std::exception& error) {
            failure_ = error.what();
            return -1;
        }
    }

    std::string failure_;
};

TEST_F(LevelDataContainerTest, MainLevelsComeFromThePlayersVersionAndGroupWhileTheCountComesFromTheLatest) {
    struct Case {
        const char* name;
        std::optional<config::AbTestGroup> group;  // none: the player has no group for the test
        const char* version;
        // The count and the loadable levels have different sources. Group B on version 1.0 counts
        // 2, though index 0 gives 110 and index 1 already fails; on 2.0 the count is again 2 and
        // both indexes load, as 210 and 211.
        std::int32_t count;
        std::vector<std::int32_t> markers;  // of the indexes 0, 1, ...
        const char* error;                  // "" when nothing is to be logged as an error
    } const cases[] = {
        {"no group stored", std::nullopt, "1.0", 3, {100, 101}, ""},
        {"group A", config::AbTestGroup::A, "1.0", 3, {100, 101}, ""},
        {"group B", config::AbTestGroup::B, "1.0", 2, {110}, ""},
        {"a group without levels plays A's",
         config::AbTestGroup::C,
         "1.0",
         3,
         {100, 101},
         "Levels> No main levels for the AB group C; the levels of the group A are played"},
        {"a player on the latest version", config::AbTestGroup::B, "2.0", 2, {210, 211}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        global_->AbTestData().ReadWrite().Tests.clear();
        if (test.group) {
            SetGroup(*test.group);
        }
        SetVersions(test.version, "1.0");
        Await(levels_->Initialize(nullptr));
        // Drops what the initialization logged, so the errors checked below come from the counts
        // and loads.
        log_.Clear();

        EXPECT_EQ(levels_->GetMainLevelsCount(), test.count);
        EXPECT_EQ(levels_->GetEventLevelsCount("default"), 0) << "the main game has no event levels";
        for (std::size_t index = 0; index < test.markers.size(); ++index) {
            EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(static_cast<std::int32_t>(index))),
                      test.markers[index]);
        }
        EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(static_cast<std::int32_t>(test.markers.size()))), -1)
            << "an index beyond the player's list fails";
        if (*test.error != '\0') {
            EXPECT_TRUE(log_.Contains(test.error, LogLevel::Error));
        } else {
            // The failed load above must not have logged an error either: in the main game its
            // exception is the whole report.
            EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        }
    }
}

TEST_F(LevelDataContainerTest, EventLevelsComeFromTheRotationAndComplexityOfThePlayersEventVersion) {
    EnterDesert();
    struct Case {
        const char* rotation;  // "" for none issued
        const char* complexity;
        // Not the number of loadable levels: desert_1 with hard counts 0 while its index 0 loads
        // 510, and desert_1 with default counts 3 while index 2 fails.
        std::int32_t count;
        std::vector<std::int32_t> markers;
        const char* error;  // logged by the first failing load
    } const cases[] = {
        {"desert_1",
         "default",
         3,
         {500, 501},
         "Cannot find event level index 2 for rotation desert_1 and complexity default"},
        {"desert_1",
         "hard",
         0,
         {510},
         "Cannot find event level index 1 for rotation desert_1 and complexity hard"},
        {"desert_2",
         "default",
         0,
         {520},
         "Cannot find event level index 1 for rotation desert_2 and complexity default"},
        {"desert_1",
         "unknown",
         0,
         {},
         "Cannot find event level index 0 for rotation desert_1 and complexity unknown"},
        {"", "default", 0, {}, "Cannot find event level index 0 for rotation  and complexity default"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.rotation) + "/" + test.complexity);
        SetRotation(test.rotation);
        Await(levels_->Reload());
        log_.Clear();

        EXPECT_EQ(levels_->GetEventLevelsCount(test.complexity), test.count);
        EXPECT_EQ(levels_->GetMainLevelsCount(), 0) << "an event has no main levels";
        for (std::size_t index = 0; index < test.markers.size(); ++index) {
            EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(static_cast<std::int32_t>(index), test.complexity)),
                      test.markers[index]);
        }
        EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(static_cast<std::int32_t>(test.markers.size()),
                                                      test.complexity)),
                  -1);
        // Unlike in the main game, a failed load is logged here, with the index just past the
        // markers in the text.
        EXPECT_TRUE(log_.Contains(test.error, LogLevel::Error));
        // An equality rather than a plain check: the message must appear in the row without a
        // rotation and stay away in the others, the one with an unknown complexity included.
        EXPECT_EQ(log_.Contains("Levels> Cannot find event levels for rotation ", LogLevel::Error),
                  *test.rotation == '\0');
    }
}

TEST_F(LevelDataContainerTest, AVersionWithoutLevelsFailsTheMainGameButOnlyTheLoadsOfAnEvent) {
    SetVersions("9.9", "1.0");
    platform::task::Task<> mainReload = levels_->Reload();
    EXPECT_THROW(Await(mainReload), std::runtime_error);
    EXPECT_TRUE(log_.Contains("Levels> Has no levels for 9.9", LogLevel::Error));
    EXPECT_THROW(Await(levels_->LoadLevelData(0)), std::exception);

    // Candy has no levels in any version.
    addressables_.SetCurrentEventType(common::EventType::Candy);
    SwitchMode("candy_event");
    log_.Clear();
    // Where the main game's reload threw, the event's only logs, and the failure comes later with
    // the load. The 1.0 in the message is the second version given to SetVersions, so that is the
    // one an event reads.
    EXPECT_NO_THROW(Await(levels_->Reload()));
    EXPECT_TRUE(log_.Contains("Levels> Has no levels for 1.0", LogLevel::Error));
    EXPECT_EQ(levels_->GetEventLevelsCount("default"), 0);
    EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(0, "default")), -1);
}

TEST_F(LevelDataContainerTest, EveryLoadReleasesItsAssetWhetherTheTextReadsOrNot) {
    Await(levels_->Initialize(nullptr));
    platform::assets::AssetLoader& loader = platform::assets::AssetLoader::Current();

    EXPECT_EQ(MarkerOfLoad(levels_->LoadLevelData(0)), 100);
    EXPECT_FALSE(loader.IsLoaded("v1_a0.json"));

    // The old map reads, the new one is no map at all: which one answers tells which was loaded.
    EXPECT_NO_THROW(Await(levels_->LoadAdventureLevelData(true)));
    try {
        Await(levels_->LoadAdventureLevelData(false));
        // Without this, a load that threw nothing would pass in silence.
        ADD_FAILURE() << "a broken map was read";
    } catch (const std::exception& error) {
        // The failure names the level's file, the place in it and its key.
        EXPECT_EQ(
            std::string(error.what()).rfind("assets/adventure_new.json:1:2 $ (adventure_new.json): ", 0), 0u)
            << error.what();
    }
    // The broken map threw during its load, so a zero count for it means the asset is given back
    // on the failing path too.
    EXPECT_EQ(loader.ReferenceCount("adventure_old.json"), 0u);
    EXPECT_EQ(loader.ReferenceCount("adventure_new.json"), 0u);

    // The map is shared by all modes, so it is found during an event as well.
    EnterDesert();
    Await(levels_->Reload());
    EXPECT_NO_THROW(Await(levels_->LoadAdventureLevelData(true)));
}

}  // namespace
}  // namespace tobrins::field
