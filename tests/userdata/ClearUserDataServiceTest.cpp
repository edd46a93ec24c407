/*
 * Checks that clearing user data removes the right entries from the data directory and that
 * nothing removed returns later. The fixture points the data directory, the saver and the service
 * at one temporary root, so files written by hand and records written by the saver meet there.
 * Some tests look only at names left in the root, while others save records first, clear, and then
 * replay the journal on a copy to imitate a crash. Both the directory settings and the fault
 * injector are process-wide and are reset after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DataDirectory.h"
#include "platform/device/TemporaryDirectory.h"
#include "userdata/ClearUserDataService.h"
#include "userdata/SaveJournal.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using platform::device::DataDirectory;
using platform::device::test_support::TemporaryDirectory;
using test_support::GlobalSample;
using test_support::ModeSample;

// Declaration order matters here: the saver is built on anr_ and the service on saver_, so each
// must come after what it refers to. The log capture comes first and so outlives the others.
class ClearUserDataServiceTest : public ::testing::Test {
protected:
    // The data directory's own path holds "Main" and "json", so a match against the full path
    // would keep everything.
    void SetUp() override {
        root_ = temporary_ / "Main.json" / "data";
        fs::create_directories(root_);
        DataDirectory::SetDirectory(root_);
        // The saver has its own directory setting, and it must equal the data directory or the
        // service would clear a place where the saver never wrote.
        UserDataSaver::SetSaveDirectoryForTests(root_);
        // With this id the mode's records are saved under "Main", which the later checks for
        // Main/sample.json rely on.
        events::EventsService::SetCurrentEventId("Main");
    }
    // Runs before the members are destroyed, so the injected fault is already gone when the saver
    // goes away.
    void TearDown() override {
        AtomicFile::SetFaultInjector({});
        UserDataSaver::SetSaveDirectoryForTests({});
        DataDirectory::SetDirectory({});
    }

    void Write(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "{}";
    }

    // Lists the top level only and by bare name. The set makes the comparison independent of the
    // order in which the directory is read.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // What a crash at this moment leaves, as the next start finds it once the journal is replayed.
    fs::path Crashed(const std::string& name) const {
        // The copy lies beside the root's parent, not inside the root, so replaying its journal
        // leaves the live data untouched. Each call needs a new name, because fs::copy without an
        // overwrite option fails on files that already exist.
        const fs::path copy = temporary_ / name;
        fs::copy(root_, copy, fs::copy_options::recursive);
        SaveJournal::Recover(copy);
        return copy;
    }

    platform::log::ScopedLogCapture log_;
    TemporaryDirectory temporary_;
    fs::path root_;
    test_support::FakeAnrManager anr_;
    UserDataSaver saver_{anr_};
    ClearUserDataService service_{saver_};
};

TEST_F(ClearUserDataServiceTest, EmptySkipListsClearEverySavedRecord) {
    Write("Main/level.json");
    Write("Main/deep/er/file.json");
    Write("Event98/level.json");
    Write("event.json");
    Write("installTime.json");
    Write("preferences.json");

    EXPECT_TRUE(service_.ClearData({}, {}));

    // Empty skip lists still leave preferences.json, while event.json and installTime.json go
    // along with the directories.
    EXPECT_EQ(Entries(), (std::set<std::string>{"preferences.json"}));
}

TEST_F(ClearUserDataServiceTest, SkipNamesMatchAsSubstringsOfTheEntrysOwnName) {
    Write("Main/level.json");
    Write("MainBackup/level.json");
    Write("Event98/level.json");
    Write("installTime.json");
    Write("old_installTime.json.bak");
    Write("event.json");

    // The first list applies to directories and the second to files. "Main" also keeps MainBackup,
    // and "installTime" also keeps old_installTime.json.bak; Event98 and event.json match neither
    // and go.
    EXPECT_TRUE(service_.ClearData({"Main"}, {"installTime"}));

    EXPECT_EQ(Entries(),
              (std::set<std::string>{"Main", "MainBackup", "installTime.json", "old_installTime.json.bak"}));
    EXPECT_TRUE(fs::exists(root_ / "Main" / "level.json"));
}

TEST_F(ClearUserDataServiceTest, DeleteTargetDirectoriesNeedsTheExactName) {
    Write("abc/level.json");
    Write("xabcx/level.json");
    Write("Event1/level.json");
    Write("abc.json");

    // "abc" removes neither xabcx nor the file abc.json, and a name with no directory behind it
    // does not turn the result to false.
    EXPECT_TRUE(service_.DeleteTargetDirectories({"abc", "Event1", "missing"}));

    EXPECT_EQ(Entries(), (std::set<std::string>{"xabcx", "abc.json"}));
}

// The saver wrote records (the journal holds them until its checkpoint) and holds one more in its
// buffer; after a clear, neither the next save nor a replay after a crash brings any back.
TEST_F(ClearUserDataServiceTest, NothingClearedComesBackFromTheSaversBufferOrJournal) {
    struct Case {
        const char* name;
        bool clearAll;
    };
    for (const Case& clear : {Case{"the whole data", true}, Case{"the mode's directory", false}}) {
        SCOPED_TRACE(clear.name);
        auto mode = std::make_shared<ModeSample>();
        mode->Level = 5;
        mode->SetIsDirty(true);
        saver_.RequestSave(mode);
        auto global = std::make_shared<GlobalSample>();
        global->Count = 3;
        global->SetIsDirty(true);
        saver_.RequestSave(global);
        // Puts both records on disk and in the journal, so the clear has something to remove in
        // each place.
        saver_.ForceSave();
        ASSERT_TRUE(fs::exists(root_ / "Main" / "sample.json"));
        // Requested but not yet saved: level 6 exists only in the buffer when the clear runs, and
        // must be dropped from there too.
        auto buffered = std::make_shared<ModeSample>();
        buffered->Level = 6;
        buffered->SetIsDirty(true);
        saver_.RequestSave(buffered);

        EXPECT_TRUE(clear.clearAll ? service_.ClearData({}, {}) : service_.DeleteTargetDirectories({"Main"}));
        EXPECT_FALSE(fs::exists(root_ / "Main"));
        EXPECT_TRUE(saver_.BufferedPaths().empty());
        EXPECT_FALSE(fs::exists(Crashed(std::string("right after ") + clear.name) / "Main" / "sample.json"));

        // The new progress brings the mode's directory back; the next batch writes only its own.
        auto fresh = std::make_shared<GlobalSample>();
        // A file name of its own keeps this record from writing global.json, so a global.json
        // found afterwards can only be the earlier one.
        fresh->fileName = "fresh.json";
        fresh->SetIsDirty(true);
        saver_.RequestSave(fresh);
        // With the directory back, a leftover write to Main/sample.json would succeed and be seen,
        // not fail for want of a parent.
        fs::create_directories(root_ / "Main");
        saver_.ForceSave();
        for (const fs::path& data : {root_, Crashed(std::string("after the next batch of ") + clear.name)}) {
            EXPECT_FALSE(fs::exists(data / "Main" / "sample.json")) << data;
            // Clearing the whole data removes global.json. Deleting only the mode's directory must
            // leave it, both in the live root and after a replay.
            EXPECT_EQ(fs::exists(data / "global.json"), !clear.clearAll) << data;
            EXPECT_TRUE(fs::exists(data / "fresh.json")) << data;
        }
        // Empties the root so that the second round does not start with the first round's files.
        EXPECT_TRUE(service_.ClearData({}, {}));
    }
}

TEST_F(ClearUserDataServiceTest, AJournalThatCannotGiveUpTheFilesLeavesThemAll) {
    auto mode = std::make_shared<ModeSample>();
    mode->SetIsDirty(true);
    saver_.RequestSave(mode);
    saver_.ForceSave();
    // Set only after ForceSave, so the record is saved normally. From here each Sync step reports
    // an I/O error and the other steps go through.
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
        return step == AtomicFile::Step::Sync ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });

    EXPECT_FALSE(service_.ClearData({}, {}));

    // The clear reports failure and leaves the record in place, so a failed clear does not end
    // half done.
    EXPECT_TRUE(fs::exists(root_ / "Main" / "sample.json"));
    EXPECT_GE(log_.Count(platform::log::LogLevel::Error), 1u);
}

TEST(ClearUserDataServiceCheckPresenceTest, IsASubstringMatch) {
    struct Row {
        std::vector<std::string> names;
        std::string target;
        bool present;
    };
    // One matching name is enough, the target's whole text is searched and not just its last part,
    // case counts, and an empty list matches nothing.
    const std::vector<Row> rows = {
        {{"abc"}, "/data/xabcx", true}, {{"abc"}, "/data/ab", false}, {{"zz", "abc"}, "abc", true},
        {{}, "/data/abc", false},       {{"Main"}, "main", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ClearUserDataService::CheckPresence(row.names, row.target), row.present) << row.target;
    }
}

}  // namespace
}  // namespace tobrins::userdata
