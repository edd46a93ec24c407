#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/SmallFileSystem.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "userdata/SaveJournal.h"

namespace tobrins::startup {
namespace {

namespace fs = std::filesystem;
using platform::device::test_support::SmallFileSystem;

class StartupSavedFilesTest : public test_support::RootsFixture {
protected:
    static std::vector<fs::path> BrokenFiles(const fs::path& directory) {
        std::vector<fs::path> broken;
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            if (entry.path().extension() == ".broken") {
                broken.push_back(entry.path());
            }
        }
        return broken;
    }

    static bool Whole(const fs::path& path) {
        const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
        try {
            return text.has_value() && platform::json::Parse(*text).IsObject();
        } catch (const std::exception&) {
            return false;
        }
    }
};

// A run killed after its journal was flushed and while it rewrote the last visit's file: the next
// start replays the journal before the clock reads that file, so nothing is kept aside as broken
// and the clock has its floor.
TEST_F(StartupSavedFilesTest, TheJournalIsReplayedBeforeTheFirstRecordLoads) {
    const std::string persistent = R"({"ID":"from-journal","LastVisitTimeUtc":1700000000})";
    fs::create_directories(save_ / "Main");
    {
        userdata::SaveJournal journal(save_.Path());
        userdata::SaveJournal::SetCrashHookForTests([](userdata::SaveJournal::CrashPoint point) {
            return point == userdata::SaveJournal::CrashPoint::JournalFlushed;
        });
        std::vector<platform::device::AtomicFile::BatchEntry> entries{
            {save_ / "Main" / "persistent.json", persistent, 0644, {}}};
        journal.Write(entries);
        userdata::SaveJournal::SetCrashHookForTests({});
    }
    Write("Main/persistent.json", persistent.substr(0, persistent.size() / 2));

    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(BrokenFiles(save_.Path()).empty());
    EXPECT_TRUE(Whole(save_ / "Main" / "persistent.json"));
}

// A first start on a disk with little room left (less than its first save needs) reaches the
// game and leaves no record file empty or torn.
TEST_F(StartupSavedFilesTest, AFreshDirectoryOnANearlyFullDiskStarts) {
    const fs::path mountPoint = save_ / "disk";
    const SmallFileSystem disk(mountPoint);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no small file system can be mounted here (" << disk.Problem()
                     << "); the test needs to run as root";
    }
    const fs::path data = mountPoint / "data";
    fs::create_directories(data);
    userdata::UserDataSaver::SetSaveDirectoryForTests(data);
    disk.LeaveFree(57);

    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    root_->Records().UserDataContainer().ForceSave();
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            EXPECT_TRUE(Whole(entry.path())) << entry.path();
        }
    }
    EXPECT_TRUE(BrokenFiles(data).empty());
    // While the small file system is still there.
    scenes->Shutdown();
    ProjectContext::SetInstance(nullptr);
}

}  // namespace
}  // namespace tobrins::startup
