#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/FileTrace.h"
#include "platform/device/SmallFileSystem.h"
#include "platform/json/JsonParser.h"
#include "userdata/SaveJournal.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::test_support::SmallFileSystem;
using test_support::FakeAnrManager;
using test_support::GlobalSample;
using test_support::ModeSample;

// One page of text before, five after: a rewrite needs four more pages than the file has.
constexpr std::size_t OldBlob = 3000;
constexpr std::size_t NewBlob = 18'000;

class FullDiskSaveTest : public test_support::SaverFixture {
protected:
    FullDiskSaveTest() : disk_(directory_ / "disk", "2m") { UserDataSaver::SetSaveDirectoryForTests(Data()); }

    fs::path Data() const { return directory_ / "disk" / "data"; }
    fs::path RecordFile() const { return Data() / "Main" / "sample.json"; }

    // The level the record's file holds, when it holds a whole record.
    std::optional<int> LevelOnDisk() const {
        const std::optional<std::string> text = Read(RecordFile());
        if (!text) {
            return std::nullopt;
        }
        try {
            const std::optional<platform::json::Value> document =
                platform::json::JsonParser::ParseDocument(*text);
            if (document && document->IsObject() && document->Find("level") != nullptr) {
                return static_cast<int>(document->Find("level")->AsInt64());
            }
        } catch (const std::exception&) {
        }
        return -1;
    }

    static std::shared_ptr<ModeSample> Sample(int level, std::size_t blob) {
        auto record = std::make_shared<ModeSample>();
        record->Level = level;
        record->Blob = std::string(blob, static_cast<char>('a' + level));
        record->SetIsDirty(true);
        return record;
    }

    // A start: a new saver loads the record, as the next run does.
    std::unique_ptr<ModeSample> LoadInNewSaver() {
        FakeAnrManager anr;
        UserDataSaver saver(anr);
        saver.RecoverJournal();
        auto loaded = saver.Load(ModeSample{});
        EXPECT_TRUE(loaded.IsCompleted());
        return loaded.GetResult();
    }

    bool AnyBrokenFile() const {
        for (const auto& entry : fs::recursive_directory_iterator(Data())) {
            if (entry.path().extension() == ".broken" || entry.path().extension() == ".unreplayed") {
                return true;
            }
        }
        return false;
    }

    SmallFileSystem disk_;
};

#define SKIP_WITHOUT_SMALL_DISK()                                                       \
    if (!disk_.Mounted()) {                                                             \
        GTEST_SKIP() << "no small file system can be mounted here (" << disk_.Problem() \
                     << "); the test needs to run as root";                             \
    }

// A record that grows while the disk has room for the journal but not for the file's new blocks:
// the file keeps its old text, the journal its new one, and the record is never torn nor reset,
// across a start with the disk still full and the one after with room.
TEST_F(FullDiskSaveTest, AGrowingRecordKeepsItsOldOrNewTextAcrossStartsOnAFullDisk) {
    SKIP_WITHOUT_SMALL_DISK();
    {
        UserDataSaver saver(anr_);
        saver.RequestSave(Sample(1, OldBlob));
        saver.ForceSave();
        saver.Checkpoint();
        ASSERT_EQ(LevelOnDisk(), 1);

        disk_.LeaveFree(6);
        saver.RequestSave(Sample(2, NewBlob));
        saver.ForceSave();
        const auto unwritten = saver.UnwrittenRecords();
        ASSERT_EQ(unwritten.size(), 1u);
        EXPECT_TRUE(unwritten.front().inJournal);
        EXPECT_EQ(LevelOnDisk(), 1);
        // The run ends with its checkpoint, which cannot write the file either.
    }
    EXPECT_EQ(LevelOnDisk(), 1);

    // Still full: the replay cannot write the file, so the record is read from the journal.
    EXPECT_EQ(LoadInNewSaver()->Level, 2);
    EXPECT_EQ(LevelOnDisk(), 1);

    disk_.Free();
    EXPECT_EQ(LoadInNewSaver()->Level, 2);
    EXPECT_EQ(LevelOnDisk(), 2);
    EXPECT_EQ(SaveJournal::Recover(Data()), 0u);
    EXPECT_FALSE(AnyBrokenFile());
}

// A record that cannot be written for hundreds of batches, beside one that can: the journal tells
// once, and checkpoints (each a flush of every file rewritten since the last) keep their usual pace.
TEST_F(FullDiskSaveTest, AFileThatKeepsFailingIsReportedOnceAndCheckpointsKeepTheirPace) {
    SKIP_WITHOUT_SMALL_DISK();
    constexpr int Batches = 200;
    auto other = std::make_shared<GlobalSample>();
    {
        UserDataSaver saver(anr_);
        saver.RequestSave(Sample(1, OldBlob));
        saver.ForceSave();
        saver.Checkpoint();

        // Each batch finds room for its journal; once that is flushed, the disk has one page
        // left, which the other record's rewrite needs no more of and the growing one too few.
        SaveJournal::SetCrashHookForTests([this](SaveJournal::CrashPoint point) {
            if (point == SaveJournal::CrashPoint::JournalFlushed) {
                disk_.LeaveFree(1);
            }
            return false;
        });
        std::size_t flushes = 0;
        const auto previous = platform::device::FileTrace::SetObserverForTests(
            [&flushes](const platform::device::FileTrace::Event& event) {
                flushes += event.kind == platform::device::FileTrace::Kind::SyncFile ? 1 : 0;
            });
        for (int batch = 0; batch < Batches; ++batch) {
            disk_.Free();
            saver.RequestSave(Sample(2 + batch % 2, NewBlob));
            other->Count = batch;
            other->SetIsDirty(true);
            saver.RequestSave(other);
            saver.ForceSave();
        }
        platform::device::FileTrace::SetObserverForTests(previous);
        SaveJournal::SetCrashHookForTests({});
        const auto unwritten = saver.UnwrittenRecords();
        ASSERT_EQ(unwritten.size(), 1u);
        EXPECT_EQ(unwritten[0].path, RecordFile());
        EXPECT_EQ(unwritten[0].attempts, Batches);
        EXPECT_NE(Read(Data() / "global.json").value_or("").find("\"count\":" + std::to_string(Batches - 1)),
                  std::string::npos);
        // One for the journal of each batch, and for each checkpoint one for the other record.
        EXPECT_LE(flushes,
                  static_cast<std::size_t>(Batches + Batches / SaveJournal::BatchesPerCheckpoint + 1));
    }
    const auto& messages = log_.Messages();
    const auto journalWarnings = std::count_if(messages.begin(), messages.end(), [](const auto& message) {
        return message.level == platform::log::LogLevel::Warning && message.text.starts_with("SaveJournal>");
    });
    EXPECT_EQ(journalWarnings, 1);
    const auto aboutTheRecord = std::count_if(messages.begin(), messages.end(), [](const auto& message) {
        return message.level >= platform::log::LogLevel::Warning &&
               (message.text + message.details).find("sample.json") != std::string::npos;
    });
    EXPECT_LE(aboutTheRecord, 2);
    EXPECT_EQ(LevelOnDisk(), 1);
}

// A fresh directory whose first batch does not fit: no record is left as an empty file, and what
// could not be written is read back from the journal.
TEST_F(FullDiskSaveTest, AFirstBatchThatDoesNotFitLeavesNoEmptyFile) {
    SKIP_WITHOUT_SMALL_DISK();
    fs::create_directories(Data() / "Main");
    {
        UserDataSaver saver(anr_);
        // Room for the journal of both, not for the record files too.
        disk_.LeaveFree(6);
        auto other = std::make_shared<GlobalSample>();
        other->Count = 5;
        other->SetIsDirty(true);
        saver.RequestSave(other);
        saver.RequestSave(Sample(4, NewBlob));
        saver.ForceSave();
        EXPECT_FALSE(saver.UnwrittenRecords().empty());
    }
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            EXPECT_GT(entry.file_size(), 0u) << entry.path();
        }
    }
    EXPECT_EQ(LoadInNewSaver()->Level, 4);
}

}  // namespace
}  // namespace tobrins::userdata
