/*
 * Checks the saver, which buffers dirty records by file path and replaces their files on a timer
 * tick or a forced save. The tests follow a record from RequestSave through the buffer to the
 * atomic replacement, then make single steps fail to see what stays in the buffer, what is
 * reported and when writing is tried again. Loading is covered for missing, damaged, unreadable
 * and still buffered files. The last tests cover the directories of game modes and the names
 * accepted for them. The timer runs only after Initialize; without it a test writes through
 * ForceSave alone.
 */
#include "userdata/UserDataSaver.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "SaverTestSupport.h"
#include "common/ExceptionData.h"
#include "events/EventsService.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"

namespace tobrins::userdata {
namespace {

using platform::device::AtomicFile;
using platform::device::FileSystem;
using test_support::GlobalSample;
using test_support::ModeSample;

class UserDataSaverTest : public test_support::SaverFixture {
protected:
    // The mark is set because RequestSave ignores records that are not dirty.
    std::shared_ptr<ModeSample> DirtySample(std::int32_t level) {
        auto record = std::make_shared<ModeSample>();
        record->Level = level;
        record->SetIsDirty(true);
        return record;
    }

    // Counts the files the saver replaces, failing them with `failure` while it is set.
    void WatchWrites() {
        // The rename is the step that puts a new file in place, so counting it gives one per
        // replaced file. While a failure is set nothing is counted, and just the step named by
        // failingStep returns the error; the other steps go on as usual.
        AtomicFile::SetFaultInjector([this](AtomicFile::Step step, std::size_t) -> std::error_code {
            if (step == AtomicFile::Step::Rename && !failure) {
                ++replacements;
            }
            return step == failingStep ? failure : std::error_code{};
        });
    }

    int replacements = 0;
    // Tests that set no step of their own get their failure while the content is being written.
    AtomicFile::Step failingStep = AtomicFile::Step::Write;
    // An empty code means no error, so assigning {} ends the simulated fault.
    std::error_code failure;
};

TEST_F(UserDataSaverTest, TimerWritesTheBufferEveryFiveSecondsWithTheRecordAsItIsThen) {
    saver_.Initialize();
    WatchWrites();
    auto record = DirtySample(1);
    saver_.RequestSave(record);
    record->Level = 2;
    record->SetIsDirty(true);
    // The second request is for the same path and adds no second entry: one replacement is counted
    // below, holding level 2.
    saver_.RequestSave(record);

    // Together the two frames add up to exactly one tick, so this one must not write yet and the
    // next must.
    RunFrame(UserDataSaverTimer::TickSeconds - 0.5);
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));

    RunFrame(0.5);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(Read(MainFile("sample.json")).value_or(""),
              R"({"level":2,"Name":"fresh","seeds":[7],"blob":"","Version":0})")
        << "no file begins with a byte-order mark, not even the first of a run";
    EXPECT_FALSE(record->IsDirty());

    // The record stays in memory, but it was taken out of the buffer when it was written.
    Tick();
    EXPECT_EQ(replacements, 1) << "an emptied buffer writes nothing";
}

TEST_F(UserDataSaverTest, RecordsThatAreNotDirtyOrRequestedWhileLockedAreNotTaken) {
    auto clean = std::make_shared<ModeSample>();
    saver_.RequestSave(clean);
    EXPECT_TRUE(saver_.BufferedPaths().empty());

    saver_.LockSaveFunctional();
    auto dirty = DirtySample(3);
    saver_.RequestSave(dirty);
    EXPECT_FALSE(saver_.IsSaveFunctionalActive());
    EXPECT_TRUE(saver_.BufferedPaths().empty());
    EXPECT_TRUE(dirty->IsDirty()) << "a request while locked keeps the mark";

    saver_.UnLockSaveFunctional();
    // The request made during the lock was not remembered, so the caller has to ask again once the
    // lock is lifted. The kept mark is what makes the second request count.
    saver_.RequestSave(dirty);
    saver_.ForceSave();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":3)"), std::string::npos);
}

TEST_F(UserDataSaverTest, LockKeepsTheBufferForTheFirstSaveAfterItIsLiftedIntoTheFilesItWasRequestedFor) {
    auto mainRecord = DirtySample(4);
    saver_.RequestSave(mainRecord);
    saver_.LockSaveFunctional();
    // The lock holds back forced saves too, but what was buffered before it stays there.
    saver_.ForceSave();
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));

    // A change of mode while locked: the buffered record still belongs to the main game.
    events::EventsService::SetCurrentEventId("Event7");
    saver_.UnLockSaveFunctional();
    // The path was settled when the save was requested. Working it out at the time of writing
    // would put the main game's progress into the event's directory.
    saver_.ForceSave();

    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":4)"), std::string::npos);
    EXPECT_FALSE(FileSystem::Exists(Root() / "Event7" / "sample.json"));
    EXPECT_TRUE(saver_.BufferedPaths().empty());
}

TEST_F(UserDataSaverTest, CleanBufferDropsWhatWasRequested) {
    saver_.RequestSave(DirtySample(5));
    // What was buffered is given up for good; the forced save that follows finds nothing to write.
    saver_.CleanBuffer();
    saver_.ForceSave();
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
}

TEST_F(UserDataSaverTest, RecentAnrPostponesWritingToTheNextTick) {
    saver_.Initialize();
    saver_.RequestSave(DirtySample(6));
    anr_.hadAnrRecently = true;
    // After a recent ANR even a forced save is put off; the record waits in the buffer for the
    // tick.
    saver_.ForceSave();
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
    EXPECT_EQ(anr_.pauses, 0);

    anr_.hadAnrRecently = false;
    Tick();
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
    // The ANR watchdog is paused once around the write and resumed once. The save that was put off
    // above did not touch it.
    EXPECT_EQ(anr_.pauses, 1);
    EXPECT_EQ(anr_.resumes, 1);
}

TEST_F(UserDataSaverTest, FullDiskKeepsTheBufferAndSkipsTwelveTicks) {
    saver_.Initialize();
    WatchWrites();
    // The error code decides how the failure is treated: no space on the device has its own report
    // group and a longer wait.
    failure = std::make_error_code(std::errc::no_space_on_device);
    saver_.RequestSave(DirtySample(8));
    saver_.ForceSave();

    ASSERT_TRUE(reporter_.HasGroup("Disk full"));
    EXPECT_NE(reporter_.reports.back().Reason.find("saveBuffer"), std::string::npos);
    EXPECT_NE(reporter_.reports.back().Reason.find("sample.json"), std::string::npos);
    EXPECT_EQ(saver_.BufferedPaths().size(), 1U);
    EXPECT_EQ(anr_.resumes, 1) << "the watchdog is resumed after a failed write too";

    // Space is back from here on, so the skipped ticks alone explain why the file is still missing
    // after the loop.
    failure = {};
    // Twelve ticks of five seconds make a pause of one minute, and the thirteenth tick writes.
    for (int tick = 0; tick < 12; ++tick) {
        Tick();
    }
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
    Tick();
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
}

TEST_F(UserDataSaverTest, ForcedSaveStillWritesWhileTheTimerSleeps) {
    saver_.Initialize();
    WatchWrites();
    failure = std::make_error_code(std::errc::no_space_on_device);
    saver_.RequestSave(DirtySample(9));
    saver_.ForceSave();
    failure = {};
    // This tick is one of those skipped after the full disk, although writing would work again.
    // The forced save below does not wait for the pause to end.
    Tick();
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
    saver_.ForceSave();
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
}

// A failed replace leaves the old file as it was and the buffer for the next attempt.
struct WriteFailure {
    // Becomes the ending of the test's name, so it may hold only letters, digits and underscores
    // and must be unique.
    const char* name;
    // The stage of the replacement that fails.
    AtomicFile::Step step;
    std::errc error;
};

class UserDataSaverWriteFailureTest : public UserDataSaverTest,
                                      public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(UserDataSaverWriteFailureTest, OldFileStaysAndTheNextTickRetries) {
    saver_.Initialize();
    const std::string old = R"({"level":1})";
    Write(MainFile("sample.json"), old);
    WatchWrites();
    failingStep = GetParam().step;
    // Set after the old file was written, so that the setup itself does not run into the fault.
    failure = std::make_error_code(GetParam().error);

    saver_.RequestSave(DirtySample(2));
    saver_.ForceSave();

    // New content goes to a temporary file first, so a failure at any of the steps, the rename
    // included, leaves the old content readable.
    EXPECT_EQ(Read(MainFile("sample.json")), old);
    // The failed attempt has to remove its temporary file too.
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json.tmp")));
    ASSERT_FALSE(reporter_.reports.empty());
    EXPECT_FALSE(reporter_.HasGroup("Disk full"));
    EXPECT_NE(reporter_.reports.back().Reason.find("saveBuffer"), std::string::npos);
    EXPECT_NE(reporter_.reports.back().Reason.find("filePath"), std::string::npos);

    failure = {};
    // Errors other than a full disk cause no pause: the very next tick writes the buffered record.
    Tick();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":2)"), std::string::npos);
}

// One run for each step of the replacement, from opening the temporary file to renaming it.
INSTANTIATE_TEST_SUITE_P(
    Steps, UserDataSaverWriteFailureTest,
    ::testing::Values(WriteFailure{"Open", AtomicFile::Step::Open, std::errc::permission_denied},
                      WriteFailure{"Write", AtomicFile::Step::Write, std::errc::io_error},
                      WriteFailure{"Sync", AtomicFile::Step::Sync, std::errc::io_error},
                      WriteFailure{"Rename", AtomicFile::Step::Rename, std::errc::io_error}),
    [](const ::testing::TestParamInfo<WriteFailure>& info) { return info.param.name; });

TEST_F(UserDataSaverTest, VanishedTemporaryFileIsRetriedOnce) {
    WatchWrites();
    int opens = 0;
    AtomicFile::SetFaultInjector([&opens](AtomicFile::Step step, std::size_t) -> std::error_code {
        // Counts the renames, whatever the name of the counter. The first one reports that the
        // file is gone and the later ones pass.
        if (step == AtomicFile::Step::Rename && ++opens == 1) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return {};
    });
    saver_.RequestSave(DirtySample(3));
    saver_.ForceSave();
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
    // The second try happens inside the same forced save, so a temporary file that vanished once
    // causes no report.
    EXPECT_TRUE(reporter_.reports.empty());
}

TEST_F(UserDataSaverTest, BatchLargerThanTheInitialBufferIsWritten) {
    auto big = DirtySample(1);
    // 1024 bytes more than the buffer starts with, so it has to grow while this record is being
    // written.
    big->Blob.assign(UserDataSaverUtil::InitialBufferSize + 1024, 'x');
    auto other = std::make_shared<GlobalSample>();
    other->Count = 3;
    other->SetIsDirty(true);
    saver_.RequestSave(big);
    // The second record shows that growing the buffer does not spoil the output of another record
    // in the same save.
    saver_.RequestSave(other);
    saver_.ForceSave();

    // Each x takes one byte in JSON, so the expected size is the length of the blob plus that of
    // the same record with an empty blob.
    EXPECT_EQ(FileSystem::FileSize(MainFile("sample.json")).value_or(0),
              UserDataSaverUtil::InitialBufferSize + 1024 +
                  std::string(R"({"level":1,"Name":"fresh","seeds":[7],"blob":"","Version":0})").size());
    EXPECT_EQ(Read(Root() / "global.json"), R"({"count":3})");
    EXPECT_TRUE(reporter_.reports.empty());
}

TEST_F(UserDataSaverTest, LevelFileReplacementIsAnnouncedAndASaveAskedForMeanwhileComesNext) {
    auto late = DirtySample(2);
    std::vector<std::string> announcements;
    // The callback runs in the middle of a save and asks for another. The inner ForceSave must
    // return without writing, or two saves would work on the buffer at once.
    auto subscription = saver_.LevelSaveTrigger().Subscribe([&](const std::string& stack) {
        announcements.push_back(stack);
        saver_.RequestSave(late);
        saver_.ForceSave();
    });
    auto level = std::make_shared<GlobalSample>();
    // The file name level.json is what sets off the announcement; the record type is the same as
    // that of the other record.
    level->fileName = "level.json";
    level->SetIsDirty(true);
    auto other = std::make_shared<GlobalSample>();
    other->SetIsDirty(true);
    saver_.RequestSave(level);
    saver_.RequestSave(other);
    saver_.ForceSave();

    // Two files were replaced, but the one called global.json is not announced.
    EXPECT_EQ(announcements.size(), 1U);
    EXPECT_TRUE(FileSystem::Exists(Root() / "global.json"));
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
    // The request made by the callback is not lost when the outer save empties the buffer: it
    // stays for the next one.
    EXPECT_EQ(saver_.BufferedPaths(), std::vector<std::filesystem::path>{MainFile("sample.json")});
    saver_.ForceSave();
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
    // The callback refers to local variables, so it is taken off before they go out of scope.
    subscription.Dispose();
}

TEST_F(UserDataSaverTest, LastVisitOfTheCurrentModeIsReadFromItsPersistentRecord) {
    Write(MainFile("persistent.json"), R"({"LastVisitTimeUtc":1700000123,"Level":4})");
    // No event has been set, so the current mode is the main game and its directory is the one
    // read.
    EXPECT_EQ(saver_.LoadLastVisitTimeUtc(), 1700000123);
    EXPECT_EQ(saver_.GlobalDirectory(), Root());
}

TEST_F(UserDataSaverTest, LoadOfAMissingFileReturnsTheDefaultsAndWritesNothing) {
    // The record passed in supplies the values that the file does not, here all of them.
    const std::unique_ptr<ModeSample> loaded = saver_.Load(ModeSample{}).GetResult();

    EXPECT_EQ(loaded->Level, 0);
    EXPECT_EQ(loaded->Seeds, std::vector<std::int32_t>{7});
    EXPECT_FALSE(loaded->IsDirty());
    // The outcome tells a missing file from one that was unusable, though both give the default
    // values.
    EXPECT_EQ(saver_.LastLoadOutcome(), UserDataSaver::LoadOutcome::Missing);
    EXPECT_FALSE(FileSystem::Exists(Root() / "Main")) << "loading never writes";
    EXPECT_TRUE(
        log_.Contains("Debug> Save file in path " + MainFile("sample.json").string() + " doesnt exist"));

    // The file is made by the record's first save.
    auto record = std::shared_ptr<ModeSample>(loaded.get(), [](ModeSample*) {});
    // The shared pointer above has an empty deleter, so loaded still owns the record and has to
    // outlive the saver's use of it.
    record->SetIsDirty(true);
    saver_.RequestSave(record);
    saver_.ForceSave();
    EXPECT_EQ(Read(MainFile("sample.json")),
              R"({"level":0,"Name":"fresh","seeds":[7],"blob":"","Version":0})");
}

TEST_F(UserDataSaverTest, AFileWhoseBytesWouldNotChangeIsNotWrittenAgain) {
    WatchWrites();
    auto record = DirtySample(3);
    saver_.RequestSave(record);
    saver_.ForceSave();
    // The record is dirty again but gives the same bytes, so the file is not replaced a second
    // time.
    record->SetIsDirty(true);
    saver_.RequestSave(record);
    saver_.ForceSave();
    EXPECT_EQ(replacements, 1);

    // Nor one it has just read.
    const std::unique_ptr<ModeSample> loaded = saver_.Load(ModeSample{}).GetResult();
    // The bytes on disk count as known after a load as well, so an equal record from another
    // object is not written either.
    ASSERT_EQ(loaded->Level, 3);
    auto again = std::make_shared<ModeSample>();
    again->Level = 3;
    again->SetIsDirty(true);
    saver_.RequestSave(again);
    saver_.ForceSave();
    EXPECT_EQ(replacements, 1);

    // A file someone else removed is written again.
    std::filesystem::remove(MainFile("sample.json"));
    again->SetIsDirty(true);
    saver_.RequestSave(again);
    saver_.ForceSave();
    // Equal bytes are no reason to skip once the file is gone: its existence has to be checked,
    // not just the remembered content.
    EXPECT_EQ(replacements, 2);
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));
}

TEST_F(UserDataSaverTest, AFileThatCannotBeWrittenHoldsBackNoOtherRecordAndIsReportedOnce) {
    // A directory where the file should be: this one file can never be written.
    std::filesystem::create_directories(MainFile("sample.json"));
    // Requested just once; it stays in the buffer and is tried again by each forced save in the
    // loop.
    auto stuck = DirtySample(5);
    auto other = std::make_shared<GlobalSample>();
    saver_.RequestSave(stuck);
    for (int count = 1; count <= 3; ++count) {
        other->Count = count;
        other->SetIsDirty(true);
        saver_.RequestSave(other);
        saver_.ForceSave();
        // The other record reaches its file in each round, so a failed file does not end the work
        // on the rest of the buffer.
        EXPECT_EQ(Read(Root() / "global.json"), R"({"count":)" + std::to_string(count) + "}");
    }
    EXPECT_EQ(reporter_.reports.size(), 1U) << "the same failure is reported once, not at every attempt";
    const std::vector<UserDataSaver::WriteFailure> unwritten = saver_.UnwrittenRecords();
    ASSERT_EQ(unwritten.size(), 1U);
    EXPECT_EQ(unwritten[0].path, MainFile("sample.json"));
    // All three attempts are counted although just the first was reported.
    EXPECT_EQ(unwritten[0].attempts, 3);
    EXPECT_EQ(saver_.BufferedPaths(), std::vector<std::filesystem::path>{MainFile("sample.json")});

    // Takes away the empty directory, after which the buffered record can be written without a new
    // request.
    std::filesystem::remove(MainFile("sample.json"));
    saver_.ForceSave();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":5)"), std::string::npos);
    EXPECT_TRUE(saver_.UnwrittenRecords().empty());
    // The late success is logged with the number of failures before it.
    EXPECT_TRUE(log_.Contains("after 3 failed attempts"));
}

TEST_F(UserDataSaverTest, ABufferedRecordIsNewerThanItsFileAndIsWhatALoadReads) {
    Write(MainFile("sample.json"), R"({"level":1})");
    WatchWrites();
    failure = std::make_error_code(std::errc::no_space_on_device);
    saver_.RequestSave(DirtySample(5));
    // The write fails, which leaves level 1 in the file and level 5 in the buffer.
    saver_.ForceSave();
    ASSERT_EQ(Read(MainFile("sample.json")), R"({"level":1})");

    const std::unique_ptr<ModeSample> loaded = saver_.Load(ModeSample{}).GetResult();
    // Reading the file here would bring back level 1 and lose the player's later progress.
    EXPECT_EQ(loaded->Level, 5);
    // The load reads the buffered record but does not take it out, so it is still written once
    // there is space.
    EXPECT_EQ(saver_.BufferedPaths(), std::vector<std::filesystem::path>{MainFile("sample.json")});

    failure = {};
    saver_.ForceSave();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":5)"), std::string::npos);
}

TEST_F(UserDataSaverTest, AFileThatCannotBeReadIsNotWrittenOverUntilItIsRead) {
    // A link that leads back to itself: the file system cannot tell what the file holds.
    std::filesystem::create_directories(Root() / "Main");
    // The target is relative to the link's own directory, so the link names itself and opening it
    // fails with an error instead of finding nothing.
    std::filesystem::create_symlink("sample.json", MainFile("sample.json"));
    platform::task::Task<std::unique_ptr<ModeSample>> load = saver_.Load(ModeSample{});
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THROW(load.GetResult(), std::exception);

    // The saver remembers that the last read of this path failed. Writing now could destroy a save
    // that is merely unreadable at the moment.
    saver_.RequestSave(DirtySample(9));
    saver_.ForceSave();
    EXPECT_TRUE(std::filesystem::is_symlink(MainFile("sample.json"))) << "the unread file is left as it is";
    EXPECT_TRUE(log_.Contains("is not written over"));
    // The refused changes count as unwritten, as a file that failed to be written does: the end
    // of the run reports them and does not claim the records were saved.
    const std::vector<UserDataSaver::WriteFailure> unwritten = saver_.UnwrittenRecords();
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_EQ(unwritten[0].path, MainFile("sample.json"));
    EXPECT_FALSE(unwritten[0].inJournal);

    // Removes the link itself, so that an ordinary file can take its place.
    std::filesystem::remove(MainFile("sample.json"));
    Write(MainFile("sample.json"), R"({"level":2})");
    // The refused level 9 does not come back in place of the file's content, unlike a buffered
    // record. A load that succeeds lifts the ban on writing and clears the list of unwritten
    // records.
    EXPECT_EQ(saver_.Load(ModeSample{}).GetResult()->Level, 2);
    EXPECT_TRUE(saver_.UnwrittenRecords().empty());
    saver_.RequestSave(DirtySample(10));
    saver_.ForceSave();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":10)"), std::string::npos);
}

TEST_F(UserDataSaverTest, LoadKeepsConstructorValuesForMissingMembersAndAcceptsTheMark) {
    // Each round has the same JSON, once plain and once behind a byte-order mark, and both must
    // load alike.
    for (const std::string& mark : {std::string(), std::string(UserDataSaverUtil::ByteOrderMark)}) {
        Write(MainFile("sample.json"), mark + R"({"level":12,"seeds":[1,2]})");
        const std::unique_ptr<ModeSample> loaded = saver_.Load(ModeSample{}).GetResult();
        EXPECT_EQ(loaded->Level, 12);
        EXPECT_EQ(loaded->Name, "fresh");
        // The default list {7} is appended to, not replaced, so reading [1,2] gives three numbers.
        // A record with a non-empty default list has to allow for this.
        EXPECT_EQ(loaded->Seeds, (std::vector<std::int32_t>{7, 1, 2})) << "lists are filled in place";
    }
    EXPECT_TRUE(reporter_.reports.empty());
}

// An unusable file costs neither the start nor the player's data.
struct BrokenFile {
    const char* name;
    // The content of the file, which must be found unchanged in the file set aside.
    const char* text;
    // Whether the report belongs to the group "Save Issue", as it does for empty and null content
    // but not for malformed or unexpected JSON.
    bool saveIssue;
    // The number expected after "length2:" in the report. It is the length of the text, such as 4
    // for null and 9 for the cut-off object, or -1 for an empty file.
    const char* length2;
};

class UserDataSaverBrokenFileTest : public UserDataSaverTest,
                                    public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(UserDataSaverBrokenFileTest, IsKeptAsideReportedAndReplacedByTheDefaults) {
    Write(MainFile("sample.json"), GetParam().text);

    const std::unique_ptr<ModeSample> loaded = saver_.Load(ModeSample{}).GetResult();
    // The load itself succeeds with defaults; the outcome is how a caller learns that a file was
    // set aside.
    EXPECT_EQ(saver_.LastLoadOutcome(), UserDataSaver::LoadOutcome::Replaced);

    EXPECT_EQ(loaded->Level, 0);
    EXPECT_EQ(loaded->Seeds, std::vector<std::int32_t>{7});
    std::vector<std::filesystem::path> aside = FileSystem::ListFiles(Root() / "Main", "broken");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(Read(aside[0]), std::string(GetParam().text));
    // A search from position 0 with rfind is a test for the prefix: the file set aside keeps the
    // original name at its start.
    EXPECT_EQ(aside[0].filename().string().rfind("sample.json.", 0), 0U);
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json"))) << "made again by the record's first save";

    EXPECT_EQ(reporter_.HasGroup("Save Issue"), GetParam().saveIssue);
    ASSERT_FALSE(reporter_.reports.empty());
    const std::string& reason = reporter_.reports.back().Reason;
    EXPECT_NE(reason.find("PRUVO2-1324"), std::string::npos);
    // The space after the number ends the match, so an expected 4 is not found in a longer number
    // such as 40.
    EXPECT_NE(reason.find(std::string("length2:") + GetParam().length2 + " "), std::string::npos) << reason;
}

INSTANTIATE_TEST_SUITE_P(Files, UserDataSaverBrokenFileTest,
                         ::testing::Values(BrokenFile{"Empty", "", true, "-1"},
                                           BrokenFile{"Null", "null", true, "4"},
                                           BrokenFile{"Malformed", R"({"level":)", false, "9"},
                                           BrokenFile{"NoObject", "[1,2]", false, "5"}),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// Unlike damaged content, an error from the file system is passed on to the caller and not covered
// up with defaults.
TEST_F(UserDataSaverTest, LoadFailsWithDetailsWhenTheFileSystemDoes) {
    // A directory where the file should be cannot be read or replaced.
    std::filesystem::create_directories(MainFile("sample.json"));
    platform::task::Task<std::unique_ptr<ModeSample>> load = saver_.Load(ModeSample{});
    ASSERT_TRUE(load.IsCompleted());
    try {
        (void)load.GetResult();
        // FAIL returns from the test and throws nothing here, so the handler below does not catch
        // it.
        FAIL() << "the load succeeded";
    } catch (const common::ExceptionData& error) {
        // Stops the test when the entry is missing, before at() would throw.
        ASSERT_TRUE(error.Data().contains("details"));
        EXPECT_NE(error.Data().at("details").find("directoryExists1:True directoryExists2:True"),
                  std::string::npos);
        EXPECT_NE(error.Data().at("details").find("fileExists1:True"), std::string::npos);
    }
    // The directory that was in the way has not been moved aside as a broken file would be.
    EXPECT_TRUE(std::filesystem::is_directory(MainFile("sample.json")));
}

TEST_F(UserDataSaverTest, LoadByEventIdReadsAnotherModeWithoutTouchingIt) {
    Write(Root() / "Event3" / "sample.json", R"({"level":5})");
    // This overload takes the name of a mode and returns the record directly, without a task,
    // while the current mode stays the main game.
    EXPECT_EQ(saver_.Load<ModeSample>("Event3")->Level, 5);

    // A missing file is an error here, where the other overload would return defaults, and the
    // mode's directory is not made.
    EXPECT_THROW((void)saver_.Load<ModeSample>("Event4"), std::system_error);
    EXPECT_FALSE(FileSystem::Exists(Root() / "Event4"));
    Write(Root() / "Event5" / "sample.json", "null");
    // Null content is refused with an exception too, so the caller does not get an empty pointer.
    EXPECT_THROW((void)saver_.Load<ModeSample>("Event5"), std::exception);
    // The name becomes part of a path, so it is checked before the file is looked for.
    EXPECT_THROW((void)saver_.Load<ModeSample>("../Event3"), std::invalid_argument);
}

TEST_F(UserDataSaverTest, DeleteDirectoryKeepsTheMainGameAndStaysInsideTheSaveDirectory) {
    Write(MainFile("sample.json"), "{}");
    Write(Root() / "Event9" / "sample.json", "{}");
    Write(Root() / "outside" / "keep.json", "{}");

    try {
        saver_.DeleteDirectory("Main");
        FAIL() << "the main game's directory was given up";
    } catch (const std::exception& error) {
        // The check on the text makes sure that this is the refusal itself and not some other
        // error on the way.
        EXPECT_STREQ(error.what(), "Attempt to delete main event.");
    }
    EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json")));

    // This call and the next must return without throwing, as nothing here would catch it: a
    // directory that is not there and a name that is not allowed are passed over.
    saver_.DeleteDirectory("Event10");
    saver_.DeleteDirectory("../outside");
    saver_.DeleteDirectory("Event9");
    EXPECT_FALSE(FileSystem::Exists(Root() / "Event9"));
    EXPECT_TRUE(FileSystem::Exists(Root() / "outside" / "keep.json"));
}

TEST_F(UserDataSaverTest, DirectoriesFollowTheCurrentEventAndRefuseUnsafeNames) {
    EXPECT_EQ(UserDataSaver::GlobalDirectoryPath(), Root());
    EXPECT_EQ(UserDataSaver::ServerCacheDirectoryPath(), Root() / "cacheData");
    EXPECT_EQ(UserDataSaver::EventDirectoryPath(), Root() / "Main");
    // The directory is worked out at each call, so a change of event shows at once in the next
    // result.
    events::EventsService::SetCurrentEventId("Event98");
    EXPECT_EQ(UserDataSaver::EventDirectoryPath(), Root() / "Event98");
    events::EventsService::SetCurrentEventId("../Event98");
    // The event id is taken as it is and refused when a path is made from it, so the exception
    // comes from here and not from the setter.
    EXPECT_THROW((void)UserDataSaver::EventDirectoryPath(), std::invalid_argument);

    auto record = DirtySample(1);
    // The request does not pass that exception on. It leaves the record out of the buffer, and the
    // mark lets a later request succeed once the mode is valid.
    saver_.RequestSave(record);
    EXPECT_TRUE(saver_.BufferedPaths().empty());
    EXPECT_TRUE(record->IsDirty()) << "a record without a valid place stays marked";
}

// Needs no saver, since the name is judged by its text alone. "Main" has to match exactly and with
// its capital, while "Event" may stand alone or be followed by more, but not by dots, slashes or
// spaces. The saver's own "cacheData" is not a mode's directory, so it gives false.
TEST(UserDataSaverDirectoryNames, IsCommonDirectory) {
    const struct {
        const char* name;
        bool common;
    } cases[] = {
        {"Main", true}, {"Event98", true},    {"Event", true}, {"EventX/../..", false}, {"Event..", false},
        {"..", false},  {"cacheData", false}, {"", false},     {"main", false},         {"Event 1", false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(UserDataSaver::IsCommonDirectory(entry.name), entry.common) << entry.name;
    }
}

}  // namespace
}  // namespace tobrins::userdata
