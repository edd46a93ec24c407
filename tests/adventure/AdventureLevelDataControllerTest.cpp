#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLevelDataCreator.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/device/FileSystem.h"
#include "platform/device/RandomSource.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {
namespace {

using State = AdventureEntityState;

// Holds a record in memory, with no file behind it. The record sits in a shared pointer so that a
// separate read-only view can be built on the same object and see changes made through ReadWrite.
template <typename Data>
class MemoryProxy final : public userdata::IUserDataProxy<Data> {
public:
    using View = userdata::ReadOnlyViewOf<Data>;

    Data& ReadWrite() override { return *record_; }
    void SetReadWrite(Data record) override {
        record_ = std::make_shared<Data>(std::move(record));
        // The view was built on the previous record, so it is dropped here and the next ReadOnly
        // call builds one on the new record. References taken earlier from ReadWrite belong to the
        // old record too.
        view_.reset();
    }
    const View& ReadOnly() const override {
        // When the data type serves as its own view, the record is returned directly. Otherwise
        // the view is created on the first read and reused until the record is replaced.
        if constexpr (std::is_same_v<View, Data>) {
            return *record_;
        } else {
            if (view_ == nullptr) {
                view_ = std::make_unique<View>(record_);
            }
            return *view_;
        }
    }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    std::shared_ptr<Data> record_ = std::make_shared<Data>();
    // Mutable because ReadOnly is const yet creates the view on demand.
    mutable std::unique_ptr<View> view_;
};

class MemoryProgress final : public IAdventureProgressProvider {
public:
    userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() override { return proxy; }
    AdventureProgressData& ReadWrite() { return proxy.ReadWrite(); }

    MemoryProxy<AdventureProgressData> proxy;
};

// Reports no recent hang and ignores pausing and resuming, so the saver can be built without a
// real supervisor.
class QuietAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// The authored maps: the old one of 3 zones, the new one of 5.
class AuthoredMaps final : public IAdventureMapSource {
public:
    platform::task::Task<AdventureLevelData> LoadAdventureLevelData(bool loadOldMap) const override {
        // Recorded before the failure check, so a request that fails is noted as well. Both
        // outcomes are returned as tasks that are already finished, and the failure surfaces when
        // the result is taken rather than as a throw from this call.
        asked.push_back(loadOldMap);
        if (fail) {
            return platform::task::Task<AdventureLevelData>::FromException(
                std::make_exception_ptr(std::runtime_error("the map asset is missing")));
        }
        return platform::task::Task<AdventureLevelData>::FromResult(loadOldMap ? oldMap : newMap);
    }

    AdventureLevelData oldMap;
    AdventureLevelData newMap;
    bool fail = false;
    mutable std::vector<bool> asked;
};

// Builds a generated map and cuts it down to its lowest `zones` zones. Each call starts a new
// random source from the same seed. The size only overwrites FieldSize; no cell is moved or
// removed to fit it.
AdventureLevelData MapOfZones(std::int32_t zones, common::Int2 size) {
    platform::device::RandomSource random(7);
    AdventureLevelData map = AdventureLevelDataCreator(random).CreateLevelData();
    while (static_cast<std::int32_t>(map.ZoneEntities.size()) > zones) {
        // The number is copied before the erase, which invalidates the iterator it comes from.
        // Gates and decorations of that zone go too, so the three containers keep the same zones.
        const std::int32_t last = std::prev(map.ZoneEntities.end())->first;
        map.ZoneEntities.erase(std::prev(map.ZoneEntities.end()));
        map.ZoneGates.erase(map.ZoneGates.find(last));
        map.Decorations.erase(map.Decorations.find(last));
    }
    map.FieldSize = size;
    return map;
}

// Uses the settings that write type names. The tests compare this text with the save file
// directly, so it has to match what the controller writes byte for byte.
std::string Text(const AdventureLevelData& map) {
    return platform::json::ToJson(map, common::GlobalSerializerSettings::WithType());
}

class AdventureLevelDataControllerTest : public platform::task::FrameLoopFixture {
protected:
    AdventureLevelDataControllerTest() {
        // The save directory is a static setting that outlives the fixture. The destructor resets
        // it before the temporary directory is removed, as members are destroyed after the
        // destructor body.
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        maps_.oldMap = MapOfZones(3, {5, 20});
        maps_.newMap = MapOfZones(5, {5, 50});
    }
    ~AdventureLevelDataControllerTest() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    std::filesystem::path MapFile() const { return directory_ / "adventureLevel.json"; }

    // Starts the load and runs two frames for it to finish. The result is the number of zones
    // added to the player's map; a failed load would rethrow from GetResult here.
    std::int32_t Initialize(AdventureLevelDataController& controller) {
        platform::task::Task<std::int32_t> task = controller.Initialize();
        RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::vector<std::filesystem::path> OtherFiles() const {
        std::vector<std::filesystem::path> others;
        for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
            // Matches names that begin with adventureLevel, apart from the map file itself, so
            // other files in the directory are not mistaken for a copy set aside.
            if (entry.path() != MapFile() && entry.path().filename().string().find("adventureLevel") == 0) {
                others.push_back(entry.path());
            }
        }
        return others;
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    QuietAnr anr_;
    // Takes the supervisor by name, so it has to be declared after it.
    userdata::UserDataSaver saver_{anr_};
    MemoryProgress progress_;
    AuthoredMaps maps_;
};

TEST_F(AdventureLevelDataControllerTest, TheFirstVisitSavesTheAuthoredMapOfThePlayersVariant) {
    for (const bool useOld : {true, false}) {
        // Without this the second round would find the map saved by the first and no longer be a
        // first visit.
        std::filesystem::remove(MapFile());
        progress_.ReadWrite().UseOldMapAndRewards = useOld;
        AdventureLevelDataController controller(maps_, saver_, progress_);
        EXPECT_EQ(Initialize(controller), 0);
        const AdventureLevelData& authored = useOld ? maps_.oldMap : maps_.newMap;
        EXPECT_EQ(maps_.asked.back(), useOld);
        EXPECT_TRUE(controller.IsDataChangeAfterStart());
        EXPECT_EQ(Text(controller.LevelData()), Text(authored));
        EXPECT_EQ(platform::device::FileSystem::ReadAllText(MapFile()), Text(authored));
    }
}

TEST_F(AdventureLevelDataControllerTest, ALaterVisitAddsTheZonesTheAuthoredMapGained) {
    progress_.ReadWrite().UseOldMapAndRewards = false;
    AdventureLevelData player = MapOfZones(3, {5, 20});
    // One cell and one gate are changed from their authored state, so the checks below can tell a
    // kept zone from one copied afresh.
    player.TryGetEntity(2, "4_9")->State = State::Claimed;
    player.TryGetZoneGateEntity(2)->State = State::Unlocked;
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(MapFile(), Text(player)));

    AdventureLevelDataController controller(maps_, saver_, progress_);
    // The authored map has 5 zones and the player's 3, so 2 are added.
    EXPECT_EQ(Initialize(controller), 2);

    const AdventureLevelData& map = controller.LevelData();
    std::vector<std::int32_t> zones;
    for (const auto& [zone, cells] : map.ZoneEntities) {
        zones.push_back(zone);
    }
    EXPECT_EQ(zones, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(map.ZoneGates.size(), 5u);
    EXPECT_EQ(map.Decorations.size(), 5u);
    EXPECT_EQ(map.FieldSize, (common::Int2{5, 50}));
    // The player's zones keep their states; the new ones come as authored.
    EXPECT_EQ(map.TryGetEntity(2, "4_9")->State, State::Claimed);
    EXPECT_EQ(map.TryGetZoneGateEntity(2)->State, State::Unlocked);
    EXPECT_EQ(map.TryGetEntity(4, "3_17")->State, State::Unlocked);
    EXPECT_EQ(map.TryGetZoneGateEntity(5)->State, State::Locked);
    EXPECT_TRUE(controller.IsDataChangeAfterStart());
    EXPECT_EQ(platform::device::FileSystem::ReadAllText(MapFile()), Text(map));
    // Two rows above the last zone's top row (23), in its gate's column.
    EXPECT_EQ(controller.BonusRewardsGridPosition(), (common::Int2{5, 25}));
}

TEST_F(AdventureLevelDataControllerTest, AVisitToAMapWithAsManyZonesChangesAndWritesNothing) {
    progress_.ReadWrite().UseOldMapAndRewards = false;
    // As many zones as the authored map, though other ones and other contents.
    AdventureLevelData player = MapOfZones(5, {5, 30});
    // Zone 1's cells move to number 9, leaving zones 2, 3, 4, 5 and 9. That is still five, the
    // same count as the authored map, even though zone 1 is gone.
    auto renumbered = std::move(player.ZoneEntities.begin()->second);
    player.ZoneEntities.erase(player.ZoneEntities.begin());
    player.ZoneEntities.insert_or_assign(9, std::move(renumbered));
    player.ZoneGates.insert_or_assign(9, BaseAdventureEntity{});
    player.Decorations.insert_or_assign(9, std::vector<AdventureDecorationEntity>{});
    player.TryGetEntity(9, "3_5")->State = State::Claimed;
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(MapFile(), Text(player)));
    // Taken before the controller runs, as the file's text alone could not reveal a rewrite with
    // identical content.
    const auto written = std::filesystem::last_write_time(MapFile());

    AdventureLevelDataController controller(maps_, saver_, progress_);
    EXPECT_EQ(Initialize(controller), 0);
    EXPECT_FALSE(controller.IsDataChangeAfterStart());
    // The authored size is (5, 50), so keeping (5, 30) shows that nothing was merged in.
    EXPECT_EQ(controller.LevelData().FieldSize, (common::Int2{5, 30}));
    EXPECT_EQ(controller.LevelData().TryGetEntity(9, "3_5")->State, State::Claimed);
    EXPECT_EQ(platform::device::FileSystem::ReadAllText(MapFile()), Text(player));
    EXPECT_EQ(std::filesystem::last_write_time(MapFile()), written);
    // Covers a write that was queued but had not yet reached the disk.
    EXPECT_TRUE(saver_.BufferedPaths().empty());
}

TEST_F(AdventureLevelDataControllerTest, AnUnreadableMapIsKeptAsideAndTheAuthoredMapIsTaken) {
    progress_.ReadWrite().UseOldMapAndRewards = true;
    std::string crafted = Text(MapOfZones(2, {5, 20}));
    const std::string cellTag = "Runtime.Adventure.Data.AdventureEntity, Runtime";
    // Swaps the type name of the first cell only, leaving well-formed JSON that has to be refused
    // for its type. Should the tag ever be absent, find gives npos and replace throws, so the case
    // cannot quietly test an unchanged map.
    crafted.replace(crafted.find(cellTag), cellTag.size(), "System.Diagnostics.Process, System");
    const std::vector<std::pair<const char*, std::string>> cases{
        {"malformed", "{\"ZoneEntities\": {"},
        {"not an object", "[1, 2]"},
        {"a crafted type name", crafted},
    };
    for (const auto& [what, text] : cases) {
        // Copies set aside by the previous case are removed, or the count of exactly one below
        // would fail from the second case on.
        for (const std::filesystem::path& other : OtherFiles()) {
            std::filesystem::remove(other);
        }
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(MapFile(), text));
        // Cleared so that the error looked for below has to come from this case.
        log_.Clear();

        AdventureLevelDataController controller(maps_, saver_, progress_);
        EXPECT_EQ(Initialize(controller), 0) << what;
        // The flag selects the old map, so a full match with it also shows that none of the 2-zone
        // save was carried over.
        EXPECT_EQ(Text(controller.LevelData()), Text(maps_.oldMap)) << what;
        EXPECT_EQ(platform::device::FileSystem::ReadAllText(MapFile()), Text(maps_.oldMap)) << what;
        EXPECT_TRUE(controller.IsDataChangeAfterStart()) << what;
        EXPECT_TRUE(
            log_.Contains("Adventure> The saved map could not be read", platform::log::LogLevel::Error))
            << what;
        // The player's file is not lost: it is kept beside, byte for byte.
        const std::vector<std::filesystem::path> aside = OtherFiles();
        // Fatal, since front() below needs an element.
        ASSERT_EQ(aside.size(), 1u) << what;
        EXPECT_EQ(platform::device::FileSystem::ReadAllText(aside.front()), text) << what;
    }
}

TEST_F(AdventureLevelDataControllerTest, AnAuthoredMapThatCannotBeLoadedFailsTheEntryAndWritesNothing) {
    maps_.fail = true;
    AdventureLevelDataController controller(maps_, saver_, progress_);
    // Started directly rather than through the fixture's helper, which would let the exception
    // escape before it could be checked.
    platform::task::Task<std::int32_t> task = controller.Initialize();
    RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    // The source's own exception type comes through the task unchanged, so the caller can see that
    // entry failed.
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // A failed load must leave no file behind, as the next visit would take one for the player's
    // saved map.
    EXPECT_FALSE(std::filesystem::exists(MapFile()));
    EXPECT_FALSE(controller.IsDataChangeAfterStart());
}

}  // namespace
}  // namespace tobrins::adventure
