/*
 * Checks the byte format of stored records and the stores built on it, mostly by writing or
 * reading the raw files A and B and comparing whole record lists. Events enter a write stream,
 * TrySwap makes that stream the read stream, and sent records leave from the head of the read
 * stream. The file store keeps the role of each file in the preferences, so a test plays a restart
 * by building another store over the same directory and preferences_. Damage, excess records and
 * old member names are dealt with by the time a new store is read, so bytes must be written before
 * the store is constructed.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/FileMessageStorage.h"
#include "analytics/MemoryMessageStorage.h"
#include "analytics/OstrelTestSupport.h"
#include "analytics/StorageRecord.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using testing::OstrelFixture;

// When ReadAllText yields no value the result is an empty string, so a file that can't be read and
// an empty one look alike. Callers that depend on the difference must assert on emptiness first.
std::string ReadBytes(const std::filesystem::path& file) {
    return platform::device::FileSystem::ReadAllText(file).value_or(std::string());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes have left its buffer
    // before a store opens the file. Binary mode keeps them exactly as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(StorageRecordTest, RecordsSurviveTheirOwnBytesAtEveryLengthOfTheLengthField) {
    // Lengths at the edges of one, two, three and four 7-bit groups.
    for (const std::size_t length : {8UL, 127UL, 128UL, 16383UL, 16384UL, 2097152UL}) {
        SCOPED_TRACE(length);
        // Five seconds before the epoch: the time field has to carry negative values too.
        const StorageRecord record{platform::time::WallClock::FromUnixSeconds(-5),
                                   OstrelFixture::MessageOfLength(length)};
        // The record goes in twice because a length field read with the wrong number of bytes
        // would shift everything behind it, and the second record would then no longer compare
        // equal.
        const StorageRecord::Decoded decoded = StorageRecord::Decode(StorageRecord::Encode({record, record}));
        EXPECT_EQ(decoded.Damaged, 0U);
        ASSERT_EQ(decoded.Records.size(), 2U);
        EXPECT_EQ(decoded.Records[1], record);
    }
}

TEST(StorageRecordTest, LaysOutTimeAndLengthAsTheFileFormatSays) {
    // 258 is 0x0102, so the eight time bytes start 02 01 and the .75 is lost. The length 200 is 1
    // * 128 + 72: the low group 0x48 with the continuation bit 0x80 gives 0xC8, and the 1 follows.
    const StorageRecord record{platform::time::WallClock::FromUnixSecondsPrecise(258.75),
                               std::string("{") + std::string(198, 'a') + "}"};
    const std::string bytes = StorageRecord::Encode({record});
    // Seconds little-endian with the fraction dropped, then 200 as the groups 0xC8 0x01.
    ASSERT_EQ(bytes.size(), 8U + 2U + 200U);
    // The explicit count of 10 matters, because the literal contains zero bytes and would
    // otherwise end after the first two.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x02\x01\0\0\0\0\0\0\xC8\x01", 10));
}

class MessageStorageTest : public OstrelFixture {
protected:
    // A file store over an empty directory, or a memory store.
    std::unique_ptr<MessageStorageBase> FreshStorage(bool file) {
        // The directory goes away even for a memory store, so no file store from an earlier pass
        // may still be in use. The loops that call this dispose of their store at the end of each
        // pass.
        std::filesystem::remove_all(StoreDirectory());
        if (file) {
            return std::make_unique<FileMessageStorage>(StoreDirectory(), *preferences_);
        }
        return std::make_unique<MemoryMessageStorage>();
    }
};

// Each case puts damage behind or between good records, lets a new store repair the file, and then
// pushes and reopens to prove that the repaired file is still one that can be appended to.
TEST_F(MessageStorageTest, ADamagedFileKeepsEveryRecordThatReadsWhole) {
    const std::string good = StorageRecord::Encode(NumberedRange(1, 3));
    const std::string notJson = StorageRecord::Encode({Record(5, "not json")});
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<StorageRecord> kept;
    };
    const std::string fourth = StorageRecord::Encode({Numbered(4)});
    // Cut by two bytes, the fourth message is shorter than its length says; cut to five bytes, not
    // even the eight-byte time is whole; 0x7F promises 127 bytes where two follow. Nothing after
    // such a break can be framed. The last case has intact framing around bad content, so decoding
    // steps over it and record 4 survives.
    const std::vector<Case> cases = {
        {"last message cut in the middle", good + fourth.substr(0, fourth.size() - 2), NumberedRange(1, 3)},
        {"last time cut short", good + fourth.substr(0, 5), NumberedRange(1, 3)},
        {"a length that runs past the end", good + std::string("\0\0\0\0\0\0\0\0\x7F{}", 11),
         NumberedRange(1, 3)},
        {"a message that is no JSON between good ones", good + notJson + fourth, NumberedRange(1, 4)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::filesystem::remove_all(StoreDirectory());
        WriteBytes(StoreDirectory() / "A", item.bytes);
        platform::log::ScopedLogCapture logs;
        {
            FileMessageStorage storage(StoreDirectory(), *preferences_);
            ASSERT_TRUE(storage.IsInitialised());
            // The error is already logged here, before anything has been pushed or read.
            EXPECT_TRUE(
                logs.Contains("OstrelAnalytics> Problem reading events: ", platform::log::LogLevel::Error));
            // A new event lands after the last good record, not behind the damage.
            ASSERT_TRUE(storage.Push(Numbered(9)));
            // The flush and the end of this scope come before the second store opens, so what that
            // store reads has been through the file.
            storage.FlushBuffers();
        }
        FileMessageStorage reopened(StoreDirectory(), *preferences_);
        std::vector<StorageRecord> expected = item.kept;
        expected.push_back(Numbered(9));
        EXPECT_EQ(reopened.ReadInput(), expected);
    }
}

TEST_F(MessageStorageTest, ARepairOverTheLimitKeepsTheNewestRecords) {
    // 650 records against a limit of 500: the oldest 150 go, which leaves 151 to 650.
    WriteBytes(StoreDirectory() / "A", StorageRecord::Encode(NumberedRange(1, 650)));
    platform::log::ScopedLogCapture logs;
    FileMessageStorage storage(StoreDirectory(), *preferences_);
    EXPECT_TRUE(logs.Contains("OstrelAnalytics> Events cache validation complete. Before:650 After:500"));
    EXPECT_EQ(storage.ReadInput(), NumberedRange(151, 650));

    // Cleared so that the next message can only come from the second check, which finds the
    // trimmed file within the limit and has nothing to cut.
    logs.Clear();
    storage.RemoveInvalidEventsFromStorage();
    EXPECT_TRUE(logs.Contains("OstrelAnalytics> Events cache is valid"));
}

TEST_F(MessageStorageTest, TheFilesTakeTurnsAndTheirRolesSurviveARestart) {
    // The roles start the other way round from the A and B that the store falls back to, so a
    // store that ignored the preferences would write to A and fail the check on B.
    preferences_->SetString(FileMessageStorage::InFileKey, "B");
    preferences_->SetString(FileMessageStorage::OutFileKey, "A");
    {
        FileMessageStorage storage(StoreDirectory(), *preferences_);
        ASSERT_TRUE(storage.Push(Numbered(1)));
        storage.FlushBuffers();
        EXPECT_EQ(ReadBytes(StoreDirectory() / "B"), StorageRecord::Encode({Numbered(1)}));

        // B holds record 1 and becomes the read file, while the empty A takes over the writing.
        // The new roles are in the preferences as soon as the swap returns.
        storage.TrySwap();
        EXPECT_EQ(preferences_->GetString(FileMessageStorage::InFileKey), "A");
        EXPECT_EQ(preferences_->GetString(FileMessageStorage::OutFileKey), "B");
        EXPECT_EQ(storage.ReadOutput(), std::vector<StorageRecord>{Numbered(1)});

        // While the read file holds records, a swap changes nothing.
        ASSERT_TRUE(storage.Push(Numbered(2)));
        storage.TrySwap();
        EXPECT_EQ(storage.ReadOutput(), std::vector<StorageRecord>{Numbered(1)});
        storage.FlushBuffers();
    }
    // The reloaded preferences and a second store play the restart. Record 2 in the input shows
    // that A is still the write file and that the refused swap did not change the saved roles.
    ReloadPreferences();
    FileMessageStorage reopened(StoreDirectory(), *preferences_);
    EXPECT_EQ(reopened.ReadOutput(), std::vector<StorageRecord>{Numbered(1)});
    EXPECT_EQ(reopened.ReadInput(), std::vector<StorageRecord>{Numbered(2)});
}

TEST_F(MessageStorageTest, FileNamesFromThePreferencesThatAreEqualOrForeignFallBackToAAndB) {
    // Equal names would put both streams into one file, and "../x" would lead out of the store
    // directory to dataDirectory_ / "x", which the last check looks for.
    for (const auto& [in, out] :
         std::vector<std::pair<std::string, std::string>>{{"A", "A"}, {"../x", "B"}}) {
        preferences_->SetString(FileMessageStorage::InFileKey, in);
        preferences_->SetString(FileMessageStorage::OutFileKey, out);
        platform::log::ScopedLogCapture logs;
        FileMessageStorage storage(StoreDirectory(), *preferences_);
        EXPECT_TRUE(logs.Contains("OstrelAnalytics> Error in ", platform::log::LogLevel::Error));
        // Both names are written back as a pair, so the saved roles agree with the files the store
        // goes on to use.
        EXPECT_EQ(preferences_->GetString(FileMessageStorage::InFileKey), "A");
        EXPECT_EQ(preferences_->GetString(FileMessageStorage::OutFileKey), "B");
    }
    EXPECT_FALSE(std::filesystem::exists(dataDirectory_ / "x"));
}

TEST_F(MessageStorageTest, AnUnwritableDirectoryLeavesTheStoreUninitialised) {
    // A file where the directory should be: nothing can be created below it.
    WriteBytes(dataDirectory_ / "blocked", "");
    platform::log::ScopedLogCapture logs;
    FileMessageStorage storage(dataDirectory_ / "blocked" / "OstrelAnalytics", *preferences_);
    EXPECT_FALSE(storage.IsInitialised());
    EXPECT_TRUE(logs.Contains("OstrelAnalytics> Can't write to the directory "));
    EXPECT_FALSE(storage.Push(Numbered(1)));
    EXPECT_TRUE(
        logs.Contains("OstrelAnalytics> Event Store not initialised", platform::log::LogLevel::Error));
    // An uninitialised store can still be called: a push answers false and a read gives an empty
    // list.
    EXPECT_TRUE(storage.ReadInput().empty());
}

TEST_F(MessageStorageTest, TheStageTimeMigrationRenamesTheMemberNotTheText) {
    // The note holds the quoted word "time" inside its text, which a plain search and replace
    // would change as well. The third event has a time member but another event name, and must
    // come through untouched.
    const std::vector<StorageRecord> before = {
        Record(10, R"({"event":"vudovorav_milestone","time":5,"note":"\"time\" stays"})"),
        Record(11, R"({"event":"vudovorav_end","time":7})"),
        Record(12, R"({"event":"other","time":9})"),
    };
    // The events to migrate are split over A and B, so migrating just the write file would not be
    // enough.
    WriteBytes(StoreDirectory() / "A", StorageRecord::Encode({before[0], before[2]}));
    WriteBytes(StoreDirectory() / "B", StorageRecord::Encode({before[1]}));
    FileMessageStorage storage(StoreDirectory(), *preferences_);
    EXPECT_EQ(storage.ReadInput(),
              (std::vector<StorageRecord>{
                  Record(10, R"({"event":"vudovorav_milestone","stage_time":5,"note":"\"time\" stays"})"),
                  before[2]}));
    EXPECT_EQ(storage.ReadOutput(),
              std::vector<StorageRecord>{Record(11, R"({"event":"vudovorav_end","stage_time":7})")});
    EXPECT_EQ(preferences_->GetString(FileMessageStorage::MigrationKey), "vudovorav_migration_111");
}

TEST_F(MessageStorageTest, AnUploadThatStoppedPartWayDropsOnlyWhatWasSent) {
    for (const bool file : {true, false}) {
        SCOPED_TRACE(file ? "file" : "memory");
        std::unique_ptr<MessageStorageBase> storage = FreshStorage(file);
        ASSERT_TRUE(storage->Push(NumberedRange(1, 4)));
        storage->TrySwap();
        storage->RemoveSentFromReadStream(NumberedRange(1, 2));
        EXPECT_EQ(storage->ReadOutput(), NumberedRange(3, 4));
        // Records that are not the read stream's head are no proof of anything sent.
        storage->RemoveSentFromReadStream(NumberedRange(4, 4));
        // Record 4 is in the stream, but record 3 is the head, so the call removes nothing.
        // Removing by mere membership would have dropped an event out of order.
        EXPECT_EQ(storage->ReadOutput(), NumberedRange(3, 4));
        storage->Dispose();
    }
}

TEST_F(MessageStorageTest, AKillLosesOnlyTheRecordsOfTheFrameThatWasNotOver) {
    // The child writes to the same store directory as the parent and dies there; the parent opens
    // the store only after waitpid has reported the death.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileMessageStorage storage(StoreDirectory(), *preferences_);
        storage.Push(NumberedRange(1, 3));
        // The end of a frame is what puts the pushed records on disk: 1 to 3 here, then 4 after
        // the next push.
        RunFrame();
        storage.Push(Numbered(4));
        RunFrame();
        // Enough bytes to overflow any stdio buffer, so a buffered store would write part of them.
        storage.Push(Record(2000, MessageOfLength(10000)));
        // No frame ends after these two pushes. SIGKILL can't be caught, so no destructor or exit
        // handler gets a chance to write them either.
        storage.Push(Numbered(5));
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child that was killed from one that reached _exit or failed earlier, which would
    // make the checks below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    platform::log::ScopedLogCapture logs;
    FileMessageStorage storage(StoreDirectory(), *preferences_);
    EXPECT_EQ(storage.ReadInput(), NumberedRange(1, 4));
    // The missing records must be missing cleanly: a partly written one would have been reported
    // as damage.
    EXPECT_FALSE(logs.Contains("Problem reading events"));
}

TEST_F(MessageStorageTest, EveryRewriteLeavesTheOldOrTheNewFileOnDiskAtEachStep) {
    struct Case {
        const char* name;
        std::function<void(MessageStorageBase&)> rewrite;
        std::vector<StorageRecord> readAfter;
    };
    const std::vector<Case> cases = {
        {"dropping what an upload sent",
         [](MessageStorageBase& storage) { storage.RemoveSentFromReadStream(NumberedRange(1, 2)); },
         NumberedRange(3, 4)},
        {"re-indexing the whole store",
         [](MessageStorageBase& storage) { storage.ReplaceAll(NumberedRange(7, 8)); },
         {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::filesystem::remove_all(StoreDirectory());
        FileMessageStorage storage(StoreDirectory(), *preferences_);
        ASSERT_TRUE(storage.Push(NumberedRange(1, 4)));
        storage.TrySwap();
        // Looked up after the swap, since the swap changes which file OutFileKey names.
        const std::filesystem::path readFile =
            StoreDirectory() / preferences_->GetString(FileMessageStorage::OutFileKey);
        const std::string before = ReadBytes(readFile);
        ASSERT_FALSE(before.empty());
        std::vector<std::string> seen;
        // The injector is called at the steps of an atomic replacement and takes a snapshot of the
        // read file each time. Returning an empty error code lets the step go on as usual.
        const auto previous = platform::device::AtomicFile::SetFaultInjector(
            [&](platform::device::AtomicFile::Step, std::size_t) {
                seen.push_back(ReadBytes(readFile));
                return std::error_code();
            });
        item.rewrite(storage);
        // The lambda refers to locals of this pass, so it must be uninstalled before they go out
        // of scope.
        platform::device::AtomicFile::SetFaultInjector(previous);
        ASSERT_FALSE(seen.empty()) << "the rewrite did not go through a replacement";
        const std::string after = ReadBytes(readFile);
        for (const std::string& bytes : seen) {
            // In the first case a half-written file, or a missing one that reads as empty, would
            // match neither side.
            EXPECT_TRUE(bytes == before || bytes == after);
        }
        EXPECT_EQ(storage.ReadOutput(), item.readAfter);
    }
}

TEST_F(MessageStorageTest, TheWriteStreamStaysBoundedWhileTheStoreRuns) {
    for (const bool file : {true, false}) {
        SCOPED_TRACE(file ? "file" : "memory");
        std::unique_ptr<MessageStorageBase> storage = FreshStorage(file);
        const int total = 1300;
        for (int n = 1; n <= total; ++n) {
            ASSERT_TRUE(storage->Push(Numbered(n)));
            if (n % 25 == 0) {
                // Between trims the stream may run over the count by the slack, so the bound is
                // the sum of both and not the count alone.
                ASSERT_LE(storage->ReadInput().size(),
                          MessageStorageBase::EventStorageCount + MessageStorageBase::TrimSlack);
            }
        }
        const std::vector<StorageRecord> kept = storage->ReadInput();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), Numbered(total));
        // The cut keeps a run of the newest records, with nothing missing in between.
        EXPECT_EQ(kept, NumberedRange(total - static_cast<int>(kept.size()) + 1, total));
        storage->Dispose();
    }
}

}  // namespace
}  // namespace tobrins::analytics
