/*
 * Builds small save directories and zip archives, starts the restore service over them and
 * compares the files left behind, the logs, the error reports and the analytics events. Most tests
 * write an old progress, package an archive, set the phase table and then call the fixture's start
 * helper, which takes a new service through Initialize and then CheckToRestore. Saver, remote
 * config and analytics outlive that service within a test, so a second call acts as the next start
 * of the game on the same files. The fixture puts its own device, reporter and save directory into
 * global slots and clears them again. The last two tests need no fixture and check the archive
 * file names and the rule for entry names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SaverTestSupport.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ErrorReporter.h"
#include "common/RoutineRunner.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/SaveJournal.h"
#include "userdata/UserDataSaver.h"
#include "userdata/ZipExtractor.h"

namespace tobrins::userdata::progressrestoreservicetest {

namespace fs = std::filesystem;
using platform::device::FileSystem;
using platform::log::LogLevel;

// One entry for MakeZip. For a link, contents is the target path, since a zip stores a symbolic
// link's target as the entry's data.
struct ZipEntry {
    std::string name;
    std::string contents;
    bool isLink = false;
};

// A zip archive of the entries ("dir/" names a folder), made with the archive library itself.
std::string MakeZip(const std::vector<ZipEntry>& entries) {
    platform::device::test_support::TemporaryDirectory scratch;
    const fs::path path = scratch / "archive.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // The archive library does not copy these buffers and reads them only in zip_close, so the
    // strings must outlive the loop. The reserve matters too: a growing vector would move its
    // strings, and a short string keeps its characters inside itself, so pointers already handed
    // over would dangle.
    std::vector<std::string> keep;
    keep.reserve(entries.size());
    for (const ZipEntry& entry : entries) {
        if (entry.name.ends_with('/')) {
            EXPECT_GE(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        keep.push_back(entry.contents);
        zip_source_t* source = zip_source_buffer(archive, keep.back().data(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0);
        if (entry.isLink) {
            // For entries marked as Unix, the upper 16 bits of the external attributes hold the
            // file mode. The link type set there is what makes this entry a symbolic link instead
            // of a plain file holding a path.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    EXPECT_EQ(zip_close(archive), 0);
    return FileSystem::ReadAllText(path).value_or("");
}

// Keeps each event as its name, a space and its parameters as JSON, so that a test can compare
// name, parameters and number of events in one go.
class RecordingAnalytics final : public analytics::TobrinsInitializeAnalyticsController {
public:
    void SendEvent(const analytics::AnalyticsEventInfo& eventInfo) override {
        events.push_back(eventInfo.Name + " " + platform::json::ToJson(eventInfo.Parameters));
    }
    std::vector<std::string> events;
};

class ProgressRestoreServiceTest : public platform::engine::testing::EngineTest {
protected:
    // The members, saver_ among them, are already built when this body runs, so the save directory
    // is set after the saver exists but before a test uses it. The runner needs a game object to
    // live on, hence the scene, which is loaded and given a frame before ActiveScene is used.
    ProgressRestoreServiceTest() {
        UserDataSaver::SetSaveDirectoryForTests(save_.Path());
        device_.SetDeviceUniqueIdentifier("device-1");
        platform::device::DeviceInfo::SetCurrent(&device_);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        common::ErrorReporter::SetCurrent(&reporter_);
        scenes->RegisterScene("Root", [](platform::engine::Scene&) {});
        scenes->LoadScene("Root");
        RunFrames(1);
        root_ = &scenes->ActiveScene()->CreateGameObject("ProjectContext");
        runner_ = &root_->AddComponent<common::RoutineRunner>();
    }
    // The global slots point at device_ and reporter_, which are destroyed right after this body.
    // They are cleared here so that no later test reaches a dead object.
    ~ProgressRestoreServiceTest() override {
        common::ErrorReporter::SetCurrent(nullptr);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        UserDataSaver::SetSaveDirectoryForTests({});
    }

    // Phase "p1" gives this device the progress "42"; another device gets "easy".
    static config::FirebaseRemoteConfigContainer::RestoreProgressTable Table42() {
        // The keys are the phase and then the progress, and the value lists the device
        // identifiers. The fixture's device is "device-1", so p1 leads to "42" and from there to
        // 42.zip.
        config::FirebaseRemoteConfigContainer::RestoreProgressTable table;
        table["p1"]["easy"] = {"device-2"};
        table["p1"]["42"] = {"device-1", "device-3"};
        return table;
    }

    // The files of a player who has played a while, and a restore already done before.
    void WriteOldProgress() {
        Write("authorization.json", R"({"Uid":5})");
        Write("Main/persistent.json", R"({"Level":30})");
        Write("Event5/persistent.json", R"({"Level":2})");
        Write("restoreProgressData.json", R"({"RestoreHistory":["p0"]})");
    }

    // What lies under Progress/ ends up directly in the save directory. The archive brings a
    // history of its own, whose "from-archive" entry would give it away if it replaced the
    // device's history.
    static std::string PreparedArchive() {
        return MakeZip({
            {"Progress/", ""},
            {"Progress/statistics.json", R"({"LevelsChecked":true})"},
            {"Progress/Main/", ""},
            {"Progress/Main/persistent.json", R"({"Level":41})"},
            {"Progress/restoreProgressData.json", R"({"RestoreHistory":["from-archive"]})"},
        });
    }

    // The ASSERT leaves only this helper, not the test that called it, so after a failed write the
    // test runs on with the failure recorded. The same holds for Package.
    void Write(const std::string& relative, const std::string& text) {
        const fs::path path = save_ / relative;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(FileSystem::WriteAllText(path, text));
    }
    void Package(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(FileSystem::WriteAllText(packaged_ / name, bytes));
    }
    // A file that does not exist gives nullopt, so a test can state that a file is gone by
    // comparing with nullopt.
    std::optional<std::string> Read(const std::string& relative) const {
        return FileSystem::FileExists(save_ / relative) ? FileSystem::ReadAllText(save_ / relative)
                                                        : std::nullopt;
    }

    // A fresh service, as at a start of the game, through both start-up steps.
    bool StartAndCheck() {
        ProgressRestoreService service(saver_, remoteConfig_, *runner_, analytics_, packaged_.Path());
        platform::task::Task<> initialized = service.Initialize();
        EXPECT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
        platform::task::Task<bool> check = service.CheckToRestore();
        // The restore runs as a routine and needs frames to advance. The bound of ten turns a
        // check that hangs into a failed test, and the result is read only once the task has
        // completed.
        for (int frame = 0; frame < 10 && !check.IsCompleted(); ++frame) {
            RunFrames(1);
        }
        EXPECT_TRUE(check.IsCompleted()) << "the check does not end";
        return check.IsCompleted() && check.GetResult();
    }

    // Compares with exactly what WriteOldProgress wrote, so call that first or write the same
    // files. The history must still hold p0 alone: a phase recorded without its restore would not
    // be tried again. Neither working folder may stay behind.
    void ExpectOldProgressIntact() const {
        EXPECT_EQ(Read("authorization.json"), R"({"Uid":5})");
        EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":30})");
        EXPECT_EQ(Read("Event5/persistent.json"), R"({"Level":2})");
        EXPECT_EQ(Read("restoreProgressData.json"), R"({"RestoreHistory":["p0"]})");
        EXPECT_FALSE(fs::exists(save_ / std::string(ProgressRestoreService::StagingFolderName)));
        EXPECT_FALSE(fs::exists(save_ / std::string(ProgressRestoreService::BackupFolderName)));
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory save_;
    platform::device::test_support::TemporaryDirectory packaged_;
    platform::device::DeviceInfo device_;
    test_support::CapturingReporter reporter_;
    test_support::FakeAnrManager anr_;
    // Takes anr_, so that member has to stay declared above it: members are built in the order of
    // declaration and destroyed in reverse.
    UserDataSaver saver_{anr_};
    config::FirebaseRemoteConfigContainer remoteConfig_;
    RecordingAnalytics analytics_;
    platform::engine::GameObject* root_ = nullptr;
    common::RoutineRunner* runner_ = nullptr;
};

TEST_F(ProgressRestoreServiceTest, AListedDeviceGetsThePreparedProgressOncePerPhase) {
    WriteOldProgress();
    Package("42.zip", PreparedArchive());
    remoteConfig_.SetRestoreProgressConfig(Table42());

    EXPECT_TRUE(StartAndCheck());

    // The archive has no authorization.json and no Event5 folder, so both must vanish: the old
    // progress is replaced as a whole, not merged with the new one.
    EXPECT_EQ(Read("authorization.json"), std::nullopt);
    EXPECT_FALSE(fs::exists(save_ / "Event5"));
    EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":41})");
    EXPECT_EQ(Read("statistics.json"), R"({"LevelsChecked":true})");
    // The device's own history survives, and the archive's copy of it is not moved over it.
    const std::optional<platform::json::Value> history =
        platform::json::JsonParser::ParseDocument(Read("restoreProgressData.json").value_or(""));
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(platform::json::Dump(*history), R"({"RestoreHistory":["p0","p1"]})");
    EXPECT_EQ(analytics_.events,
              (std::vector<std::string>{R"(progress_restored {"phase":"p1","progress":"42"})"}));
    EXPECT_FALSE(fs::exists(save_ / std::string(ProgressRestoreService::StagingFolderName)));
    EXPECT_FALSE(fs::exists(save_ / std::string(ProgressRestoreService::BackupFolderName)));
    EXPECT_FALSE(fs::exists(save_ / "Progress"));

    // The next start loads the restored files and leaves them alone.
    Write("Main/persistent.json", R"({"Level":42})");
    // The table is unchanged but p1 is now in the history, so nothing is pending. Level 42 was
    // written by hand to tell the cases apart, as a second restore would put 41 back.
    EXPECT_FALSE(StartAndCheck());
    EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":42})");

    // A new phase for the same device restores again.
    auto table = Table42();
    table["p2"]["22"] = {"device-1"};
    remoteConfig_.SetRestoreProgressConfig(table);
    // This archive has no entries for the folders themselves, so Progress/Main has to be created
    // from the file's path alone.
    Package("22.zip", MakeZip({{"Progress/Main/persistent.json", R"({"Level":22})"}}));
    EXPECT_TRUE(StartAndCheck());
    EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":22})");
    EXPECT_EQ(analytics_.events.back(), R"(progress_restored {"phase":"p2","progress":"22"})");
}

// Records the saver wrote before the restore (still in its journal) or still buffers belong to
// the progress that goes; neither the saves that follow nor a replay after a crash bring them
// back over the restored one.
TEST_F(ProgressRestoreServiceTest, WhatTheSaverHeldOfTheOldProgressStaysOutOfTheRestoredOne) {
    WriteOldProgress();
    Package("42.zip", PreparedArchive());
    remoteConfig_.SetRestoreProgressConfig(Table42());
    // Built by hand and not through StartAndCheck, because the records have to reach the saver
    // between the two start-up steps.
    ProgressRestoreService service(saver_, remoteConfig_, *runner_, analytics_, packaged_.Path());
    platform::task::Task<> initialized = service.Initialize();
    ASSERT_TRUE(initialized.IsCompleted());
    auto written = std::make_shared<test_support::ModeSample>();
    written->Level = 30;
    written->SetIsDirty(true);
    saver_.RequestSave(written);
    saver_.ForceSave();
    ASSERT_TRUE(Read("Main/sample.json").has_value());
    // Requested but not forced out, so this record is still waiting in the saver when the restore
    // begins, while the one before it is already on disk.
    auto buffered = std::make_shared<test_support::GlobalSample>();
    buffered->SetIsDirty(true);
    saver_.RequestSave(buffered);

    platform::task::Task<bool> check = service.CheckToRestore();
    for (int frame = 0; frame < 10 && !check.IsCompleted(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(check.IsCompleted() && check.GetResult());

    // The copy stands for a process that died right after the restore. Recover replays whatever
    // journal was copied along, and doing so on a copy leaves save_ as the live saver has it, so
    // both outcomes are checked by the same loop.
    const fs::path crashed = packaged_ / "crashed";
    fs::copy(save_.Path(), crashed, fs::copy_options::recursive);
    SaveJournal::Recover(crashed);
    for (const fs::path& data : {save_.Path(), crashed}) {
        EXPECT_EQ(FileSystem::ReadAllText(data / "Main/persistent.json"), R"({"Level":41})") << data;
        EXPECT_FALSE(fs::exists(data / "Main/sample.json")) << data;
        EXPECT_FALSE(fs::exists(data / "global.json")) << data;
        EXPECT_FALSE(fs::exists(data / "authorization.json")) << data;
    }
}

// A credential file of the prepared progress is the user's alone from its first byte on, not
// only from the next start that loads it.
TEST_F(ProgressRestoreServiceTest, CredentialFilesOfThePreparedProgressAreOwnerOnlyAsTheyAreUnpacked) {
    WriteOldProgress();
    Package("42.zip", MakeZip({{"Progress/authorization.json", R"({"Uid":8})"},
                               {"Progress/Main/persistent.json", R"({"Level":41})"}}));
    remoteConfig_.SetRestoreProgressConfig(Table42());
    EXPECT_TRUE(StartAndCheck());

    // The text is still the archive's, byte for byte, which shows that the unpacked file itself is
    // in place. The mask below drops the file type bits that st_mode also carries.
    EXPECT_EQ(Read("authorization.json"), R"({"Uid":8})");
    struct stat info {};
    ASSERT_EQ(::stat((save_ / "authorization.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ProgressRestoreServiceTest, NothingHappensWithoutAPendingPhaseForThisDevice) {
    WriteOldProgress();
    Package("42.zip", PreparedArchive());
    // Two reasons for nothing to be pending: p0 names this device but is already in the history of
    // the old progress, and p3 is new but names another device.
    config::FirebaseRemoteConfigContainer::RestoreProgressTable table;
    table["p0"]["42"] = {"device-1"};  // already applied
    table["p3"]["42"] = {"device-9"};
    remoteConfig_.SetRestoreProgressConfig(table);

    EXPECT_FALSE(StartAndCheck());
    ExpectOldProgressIntact();
    EXPECT_TRUE(analytics_.events.empty());
    // The check must not leave a routine behind on the runner when there is nothing to restore.
    EXPECT_EQ(runner_->RunningRoutines(), 0U);
}

TEST_F(ProgressRestoreServiceTest, AnArchiveThatCannotBeUsedLeavesTheOldProgressAndReportsAFailure) {
    struct Row {
        const char* what;
        std::optional<std::string> archive;
        const char* logged;
    };
    // The second row starts with the zip signature, so its first bytes alone do not show that it
    // is broken. The last two rows pair a good file with one bad entry: that single entry must
    // refuse the whole archive, with nothing of it moved in.
    const std::vector<Row> rows = {
        {"missing", std::nullopt, "cannot be read"},
        {"not a zip", std::string("PK\x03\x04 broken"), "cannot be unpacked"},
        {"no Progress folder", MakeZip({{"Other/persistent.json", "{}"}}), "Progress Not Found: "},
        {"an entry outside its folder", MakeZip({{"Progress/a.json", "{}"}, {"../escaped.json", "{}"}}),
         "outside its folder"},
        {"a link", MakeZip({{"Progress/a.json", "{}"}, {"Progress/link.json", "/etc/passwd", true}}),
         "a link"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // All rows share one fixture, so the old files are written anew, the archive is removed
        // and the reports and log are cleared. Without that, a message from an earlier row could
        // satisfy a later one.
        WriteOldProgress();
        fs::remove(packaged_ / "42.zip");
        if (row.archive) {
            Package("42.zip", *row.archive);
        }
        remoteConfig_.SetRestoreProgressConfig(Table42());
        reporter_.reports.clear();
        log_.Clear();

        EXPECT_FALSE(StartAndCheck());

        ExpectOldProgressIntact();
        EXPECT_FALSE(fs::exists(save_.Path().parent_path() / "escaped.json"));
        EXPECT_TRUE(log_.Contains(row.logged, LogLevel::Error));
        EXPECT_TRUE(reporter_.HasGroup("Progress Restore"));
        EXPECT_TRUE(analytics_.events.empty());
    }
}

TEST_F(ProgressRestoreServiceTest, ARestoreThatItsRunnerNeverRunsEndsTheCheckWithoutARestore) {
    WriteOldProgress();
    Package("42.zip", PreparedArchive());
    remoteConfig_.SetRestoreProgressConfig(Table42());
    ProgressRestoreService service(saver_, remoteConfig_, *runner_, analytics_, packaged_.Path());
    service.Initialize().GetResult();

    scenes->Destroy(*root_);  // the runner is going away and takes no more routines
    platform::task::Task<bool> check = service.CheckToRestore();
    RunFrames(2);

    // A check that waited for the refused routine would stay incomplete for good and hold up the
    // start. It has to complete with false instead.
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_FALSE(check.GetResult());
    ExpectOldProgressIntact();
}

TEST_F(ProgressRestoreServiceTest, AnInterruptedRestoreIsFinishedFromItsBackup) {
    // A restore stopped after moving the old progress aside and part of the new one in.
    Write(".restore-backup/authorization.json", R"({"Uid":5})");
    Write("Main/persistent.json", R"({"Level":1})");
    Write("restoreProgressData.json", R"({"RestoreHistory":["p0"]})");
    Package("42.zip", PreparedArchive());
    remoteConfig_.SetRestoreProgressConfig(Table42());

    // The history holds only p0, so p1 is still pending and the same start goes on to restore it.
    // The old authorization.json must end up neither in the save directory nor in a leftover
    // backup.
    EXPECT_TRUE(StartAndCheck());
    EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":41})");
    EXPECT_EQ(Read("authorization.json"), std::nullopt);
    EXPECT_FALSE(fs::exists(save_ / ".restore-backup"));
}

TEST_F(ProgressRestoreServiceTest, AnInterruptedRestoreIsRolledBackAtTheNextStartEvenWithNoneListed) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
    };
    // The .complete mark decides how files outside the backup are read. With it, the old progress
    // is wholly in the backup, so level 41 and statistics.json are new and must go. Without it,
    // the move was cut short, and Event5, still in its old place, is old progress that must stay.
    // In both rows the history lies outside the backup and must survive.
    const Row rows[] = {
        {"killed while the new progress was moved in",
         {{".restore-backup/authorization.json", R"({"Uid":5})"},
          {".restore-backup/Main/persistent.json", R"({"Level":30})"},
          {".restore-backup/Event5/persistent.json", R"({"Level":2})"},
          {".restore-backup/.complete", ""},
          {"Main/persistent.json", R"({"Level":41})"},
          {"statistics.json", R"({"LevelsChecked":true})"}}},
        {"killed while the old progress was moved aside",
         {{".restore-backup/authorization.json", R"({"Uid":5})"},
          {".restore-backup/Main/persistent.json", R"({"Level":30})"},
          {"Event5/persistent.json", R"({"Level":2})"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(save_.Path());
        fs::create_directories(save_.Path());
        Write("restoreProgressData.json", R"({"RestoreHistory":["p0"]})");
        for (const auto& [path, text] : row.files) {
            Write(path, text);
        }

        // No table is set in this test, so the rollback has to happen without a pending phase, and
        // the check reports no restore.
        EXPECT_FALSE(StartAndCheck());
        ExpectOldProgressIntact();
        EXPECT_FALSE(fs::exists(save_ / "statistics.json"));
        EXPECT_FALSE(fs::exists(save_ / ".complete"));
    }
}

TEST_F(ProgressRestoreServiceTest, OldProgressThatCannotBeMovedAsideStaysInPlace) {
    // A save directory so deep that one of its files cannot get a longer path in the backup.
    fs::path deep = save_.Path();
    // Adds folders of at most 200 characters, since a single name may not exceed 255 bytes on
    // common file systems. The separator counts as well, so the path ends at 3840 or 3841
    // characters.
    while (deep.string().size() < 3840) {
        deep /= std::string(std::min<std::size_t>(200, 3840 - deep.string().size()), 'd');
    }
    ASSERT_TRUE(fs::create_directories(deep));
    UserDataSaver::SetSaveDirectoryForTests(deep);
    // Folder, separator and name add up to 4080 + 1 + 5 = 4086 characters, which fits Linux's path
    // limit of 4096 bytes. Inside ".restore-backup/" it would be 16 longer, 4102, so this file
    // cannot be moved. a.json is short enough to move, so it shows that a file which could be
    // moved aside is back in place too.
    const std::string longName = std::string(4080 - deep.string().size(), 'n') + ".json";
    ASSERT_TRUE(FileSystem::WriteAllText(deep / "a.json", "{}"));
    ASSERT_TRUE(FileSystem::WriteAllText(deep / longName, "{}"));
    Package("42.zip", MakeZip({{"Progress/b.json", "{}"}}));
    remoteConfig_.SetRestoreProgressConfig(Table42());

    EXPECT_FALSE(StartAndCheck());
    EXPECT_TRUE(FileSystem::FileExists(deep / "a.json"));
    EXPECT_TRUE(FileSystem::FileExists(deep / longName));
    EXPECT_FALSE(FileSystem::FileExists(deep / "b.json"));
    EXPECT_FALSE(fs::exists(deep / std::string(ProgressRestoreService::BackupFolderName)));
    EXPECT_TRUE(log_.Contains("could not be moved aside", LogLevel::Error));
}

TEST_F(ProgressRestoreServiceTest, AnUnreadableHistoryRestoresNothingAndKeepsTheListedPhasesFromNowOn) {
    Write("authorization.json", R"({"Uid":5})");
    // Without a readable history there is no telling whether p1 was applied before. Restoring
    // could wipe progress made since then, so the service restores nothing and records the listed
    // phase as done.
    Write("restoreProgressData.json", "{broken");
    Package("42.zip", PreparedArchive());
    remoteConfig_.SetRestoreProgressConfig(Table42());

    EXPECT_FALSE(StartAndCheck());
    EXPECT_EQ(Read("authorization.json"), R"({"Uid":5})");
    EXPECT_TRUE(log_.Contains("restore history could not be read", LogLevel::Error));

    // The next start does not restore either: phase "p1" now counts as applied.
    EXPECT_FALSE(StartAndCheck());
    EXPECT_EQ(Read("authorization.json"), R"({"Uid":5})");
    EXPECT_NE(Read("restoreProgressData.json").value_or("").find("p1"), std::string::npos);
}

TEST(ProgressRestoreFileNamesTest, EveryDifficultyHasAnArchive) {
    struct Row {
        const char* difficulty;
        const char* archive;
    };
    // In these rows only "22" and "42" have archives of their own. Every other name, the empty one
    // included, gives Progress.zip, so a progress without its own archive still yields a file
    // name.
    for (const Row row : {Row{"easy", "Progress.zip"}, Row{"22", "22.zip"}, Row{"42", "42.zip"},
                          Row{"7", "Progress.zip"}, Row{"", "Progress.zip"}, Row{"Easy", "Progress.zip"}}) {
        EXPECT_EQ(ProgressRestoreService::GetProgressFileName(row.difficulty), row.archive) << row.difficulty;
    }
}

TEST(ZipExtractorTest, EntryNamesMustStayInsideTheFolder) {
    struct Row {
        const char* name;
        bool safe;
    };
    // The rule is stricter than resolving the path: "./a.json" and "Progress//a.json" would stay
    // inside the folder, yet both are refused. A slash at the end is allowed, because that is how
    // a zip names a folder. "Progress/../../a" climbs one level more than it descends and would
    // leave the folder.
    const Row rows[] = {
        {"Progress/Main/persistent.json", true},
        {"Progress/", true},
        {"a.json", true},
        {"../a.json", false},
        {"Progress/../../a", false},
        {"/etc/passwd", false},
        {"Progress\\..\\a", false},
        {"./a.json", false},
        {"Progress//a.json", false},
        {"", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ZipExtractor::IsSafeEntryName(row.name), row.safe) << row.name;
    }
}

}  // namespace tobrins::userdata::progressrestoreservicetest
