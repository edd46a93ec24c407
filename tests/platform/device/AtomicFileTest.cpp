/*
 * Checks that AtomicFile replaces a file completely or leaves the old one as it was, for single
 * writes and for batches. A fault injector, asked at each step of a write, can return an error
 * code that makes that step fail. The tests then look at the target, the temporary file beside it,
 * the reported error and the captured warnings. The injector is shared static state, so the
 * fixture clears it after each test. The file also checks the permissions PosixFile gives to a
 * file that already exists.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/PosixFile.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::device {
namespace {

using Step = AtomicFile::Step;

// Injectors in these tests may capture locals of the test body by reference. Those locals are gone
// once the body ends, so TearDown removes the injector before another write can call it.
class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { AtomicFile::SetFaultInjector({}); }

    test_support::TemporaryDirectory directory_;
    // Initialised from directory_, so it has to be declared after it.
    std::filesystem::path target_ = directory_ / "record.json";
};

TEST_F(AtomicFileTest, CreatesAndReplacesTheTargetLeavingNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::Write(target_, "first"));
    EXPECT_EQ(FileSystem::ReadAllText(target_), "first");

    // Starts as an error to show that a successful Write clears it.
    std::error_code error = std::make_error_code(std::errc::io_error);
    // The length 15 counts the zero byte: 6 + 1 + 8. Without it the string would end after
    // "second".
    ASSERT_TRUE(AtomicFile::Write(target_, std::string("second\0with nul", 15), &error));
    EXPECT_FALSE(error);
    EXPECT_EQ(FileSystem::ReadAllText(target_), std::string("second\0with nul", 15));
    EXPECT_FALSE(FileSystem::Exists(AtomicFile::TemporaryPath(target_)));
    EXPECT_EQ(FileSystem::ListFiles(directory_.Path()).size(), 1u);
}

// A file opened to be written takes the rights it is opened with, whatever a leftover of it had,
// and one that has them already keeps them.
TEST_F(AtomicFileTest, AFileOpenedToBeWrittenHasTheModeItWasOpenedWith) {
    namespace fs = std::filesystem;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const bool update : {false, true}) {
        // Starts once from 0644, which has to be narrowed, and once from 0600, which has to stay.
        // The trace prints the modes in decimal, as 420 and 384.
        for (const fs::perms before :
             {ownerOnly | fs::perms::group_read | fs::perms::others_read, ownerOnly}) {
            SCOPED_TRACE(std::string(update ? "for update" : "for writing") + ", before " +
                         std::to_string(static_cast<unsigned>(before)));
            ASSERT_TRUE(FileSystem::WriteAllText(target_, "old"));
            fs::permissions(target_, before);
            std::error_code error;
            // Starts as true so that OpenForUpdate must set it to false for a file that already
            // exists.
            bool created = true;
            PosixFile file = update ? PosixFile::OpenForUpdate(target_, error, 0600, &created)
                                    : PosixFile::OpenForWriting(target_, error, 0600);
            ASSERT_FALSE(error) << error.message();
            EXPECT_EQ(fs::status(target_).permissions(), ownerOnly);
            if (update) {
                EXPECT_FALSE(created);
            }
        }
    }
}

struct InjectedFailure {
    const char* name;
    Step step;
    bool afterSomeBytes;  // for Step::Write: fail halfway instead of before the first byte

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const InjectedFailure& failure, std::ostream* out) { *out << failure.name; }
};

class AtomicFileFailureTest : public AtomicFileTest, public ::testing::WithParamInterface<InjectedFailure> {};

TEST_P(AtomicFileFailureTest, OldContentsSurviveAndTemporaryFileIsRemoved) {
    const std::string old = "{\"coins\":100}";
    ASSERT_TRUE(AtomicFile::Write(target_, old));
    // The halfway case needs the injector to be asked again after some bytes are written. Contents
    // small enough to go out in one piece might not give it that chance.
    const std::string large(200 * 1024, 'x');
    const auto temporary = AtomicFile::TemporaryPath(target_);

    const InjectedFailure failure = GetParam();
    std::uintmax_t temporarySizeAtFailure = 0;
    // An empty code lets the step go ahead. With afterSomeBytes the first question, where written
    // is 0, passes, and the fault strikes at a later one.
    AtomicFile::SetFaultInjector([&](Step step, std::size_t written) -> std::error_code {
        if (step != failure.step || (failure.afterSomeBytes && written == 0)) {
            return {};
        }
        std::error_code ignored;
        // Measured at the moment of failure, because Write removes the temporary file before it
        // returns.
        temporarySizeAtFailure =
            std::filesystem::exists(temporary) ? std::filesystem::file_size(temporary, ignored) : 0;
        return std::make_error_code(std::errc::no_space_on_device);
    });

    log::ScopedLogCapture capture;
    std::error_code error;
    EXPECT_FALSE(AtomicFile::Write(target_, large, &error));

    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_EQ(FileSystem::ReadAllText(target_), old);
    EXPECT_FALSE(FileSystem::Exists(temporary));
    EXPECT_TRUE(capture.Contains(target_.string(), log::LogLevel::Warning));
    if (failure.afterSomeBytes) {
        // The failure really struck a half-written temporary file, which was then cleaned up.
        EXPECT_GT(temporarySizeAtFailure, 0u);
        EXPECT_LT(temporarySizeAtFailure, large.size());
    }
}

// SyncDirectory is absent because its failure does not fail the write;
// DirectoryFlushFailureStillCountsAsWritten covers it. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicFileFailureTest,
                         ::testing::Values(InjectedFailure{"Open", Step::Open, false},
                                           InjectedFailure{"WriteBeforeFirstByte", Step::Write, false},
                                           InjectedFailure{"WriteHalfway", Step::Write, true},
                                           InjectedFailure{"Sync", Step::Sync, false},
                                           InjectedFailure{"Close", Step::Close, false},
                                           InjectedFailure{"Rename", Step::Rename, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, FailedFirstWriteLeavesNoTarget) {
    AtomicFile::SetFaultInjector([](Step step, std::size_t) {
        return step == Step::Rename ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    log::ScopedLogCapture capture;
    EXPECT_FALSE(AtomicFile::Write(target_, "new"));
    // An empty listing rules out both a target and a leftover temporary file.
    EXPECT_TRUE(FileSystem::ListFiles(directory_.Path()).empty());
}

TEST_F(AtomicFileTest, RealFailuresAreReportedWithoutInjection) {
    log::ScopedLogCapture capture;
    std::error_code error;

    EXPECT_FALSE(AtomicFile::Write(directory_ / "missing" / "record.json", "x", &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    // A directory in the target's place must not be replaced by the file.
    const auto occupied = directory_ / "occupied";
    // The inner directory makes the occupied one non-empty and later shows that its contents were
    // left alone.
    ASSERT_TRUE(FileSystem::CreateDirectories(occupied / "inner"));
    EXPECT_FALSE(AtomicFile::Write(occupied, "x", &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(FileSystem::DirectoryExists(occupied / "inner"));
    EXPECT_FALSE(FileSystem::Exists(AtomicFile::TemporaryPath(occupied)));
}

// The directory is flushed after the rename, when the new contents are already in place. Reporting
// failure would wrongly tell the caller that the old contents remain, so the write succeeds with
// one warning.
TEST_F(AtomicFileTest, DirectoryFlushFailureStillCountsAsWritten) {
    ASSERT_TRUE(AtomicFile::Write(target_, "old"));
    AtomicFile::SetFaultInjector([](Step step, std::size_t) {
        return step == Step::SyncDirectory ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    log::ScopedLogCapture capture;
    EXPECT_TRUE(AtomicFile::Write(target_, "new"));
    EXPECT_EQ(FileSystem::ReadAllText(target_), "new");
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 1u);
}

// A batch over two directories of one file system, as a save of global and mode records is.
class AtomicFileBatchTest : public AtomicFileTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(FileSystem::CreateDirectories(directory_ / "Main"));
        // Records 0, 2 and 4 go in the root, and 1, 3 and 5 in Main. Each starts as "old" and is
        // to receive 5005 bytes that differ by index, so mixed-up contents would show.
        for (int index = 0; index < 6; ++index) {
            const auto path =
                directory_ / (index % 2 == 0 ? "" : "Main") / ("record" + std::to_string(index) + ".json");
            ASSERT_TRUE(AtomicFile::Write(path, "old"));
            contents_.push_back("new " + std::to_string(index) + std::string(5000, 'x'));
            // The last field is the entry's own error, which WriteBatch sets if that file fails.
            entries_.push_back({path, contents_.back(), 0644, {}});
        }
    }

    std::vector<std::string> contents_;
    std::vector<AtomicFile::BatchEntry> entries_;
};

// The injector acts as an observer here: it returns no fault, but inspects the disk when the first
// rename is about to happen. By then all six temporary files must be flushed and complete, and all
// six targets must still read "old".
TEST_F(AtomicFileBatchTest, EveryTemporaryFileIsWholeAndFlushedBeforeTheFirstTargetChanges) {
    int fileFlushes = 0;
    int renames = 0;
    // Starts as false so that a batch that never renames anything fails the test.
    bool wholeAtFirstRename = false;
    AtomicFile::SetFaultInjector([&](Step step, std::size_t) -> std::error_code {
        if (step == Step::Sync) {
            ++fileFlushes;
        }
        // The step is tested first, so the counter advances on renames alone and the inspection
        // runs once.
        if (step == Step::Rename && renames++ == 0) {
            wholeAtFirstRename = fileFlushes == static_cast<int>(entries_.size());
            for (const auto& entry : entries_) {
                wholeAtFirstRename =
                    wholeAtFirstRename &&
                    FileSystem::ReadAllText(AtomicFile::TemporaryPath(entry.path)) == entry.contents &&
                    FileSystem::ReadAllText(entry.path) == "old";
            }
        }
        return {};
    });
    ASSERT_TRUE(AtomicFile::WriteBatch(entries_));
    EXPECT_TRUE(wholeAtFirstRename);
    EXPECT_EQ(fileFlushes, static_cast<int>(entries_.size()));
    for (const auto& entry : entries_) {
        EXPECT_EQ(FileSystem::ReadAllText(entry.path), entry.contents);
    }
}

// allWritten is the result expected from WriteBatch. When it is false, the file at index 2 is the
// one that must have failed.
struct BatchFailure {
    const char* name;
    Step step;
    bool onlyTheThirdFile;
    bool allWritten;

    friend void PrintTo(const BatchFailure& failure, std::ostream* out) { *out << failure.name; }
};

class AtomicFileBatchFailureTest : public AtomicFileBatchTest,
                                   public ::testing::WithParamInterface<BatchFailure> {};

// A file that fails keeps its old contents and stops no other.
TEST_P(AtomicFileBatchFailureTest, OnlyTheFailingFileKeepsItsOldContents) {
    const BatchFailure failure = GetParam();
    int asked = 0;
    AtomicFile::SetFaultInjector([&](Step step, std::size_t) -> std::error_code {
        // Counts just the questions for the chosen step and fails the third. This relies on one
        // question per file in entry order, so contents large enough to be written in several
        // pieces would move the fault to another file.
        if (step != failure.step || (failure.onlyTheThirdFile && ++asked != 3)) {
            return {};
        }
        return std::make_error_code(std::errc::io_error);
    });
    log::ScopedLogCapture capture;
    EXPECT_EQ(AtomicFile::WriteBatch(entries_), failure.allWritten);

    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const bool failed = !failure.allWritten && index == 2;
        EXPECT_EQ(static_cast<bool>(entries_[index].error), failed) << index;
        EXPECT_EQ(FileSystem::ReadAllText(entries_[index].path), failed ? "old" : contents_[index]) << index;
        EXPECT_FALSE(FileSystem::Exists(AtomicFile::TemporaryPath(entries_[index].path))) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicFileBatchFailureTest,
                         ::testing::Values(BatchFailure{"OneFilesWrite", Step::Write, true, false},
                                           BatchFailure{"OneFilesFlush", Step::Sync, true, false},
                                           BatchFailure{"OneFilesClose", Step::Close, true, false},
                                           BatchFailure{"OneFilesRename", Step::Rename, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrins::platform::device
