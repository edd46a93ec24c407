#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/codec/Digest.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/SaveJournal.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using platform::device::FileSystem;

class SaveJournalTest : public ::testing::Test {
protected:
    SaveJournalTest() { fs::create_directories(directory_ / "Main"); }
    ~SaveJournalTest() override {
        SaveJournal::SetCrashHookForTests({});
        AtomicFile::SetFaultInjector({});
    }

    // Writes the files (name below the directory, contents) as one batch.
    bool Batch(SaveJournal& journal, const std::vector<std::pair<std::string, std::string>>& files,
               unsigned int mode = 0644) {
        std::vector<AtomicFile::BatchEntry> entries;
        for (const auto& [name, contents] : files) {
            entries.push_back({directory_ / name, contents, mode, {}});
        }
        return journal.Write(entries);
    }

    // The next batch or checkpoint dies, as a killed process would, when it first reaches `point`.
    static void CrashAt(SaveJournal::CrashPoint point) {
        SaveJournal::SetCrashHookForTests(
            [point](SaveJournal::CrashPoint reached) { return reached == point; });
    }

    std::string Read(const std::string& name) const {
        return FileSystem::ReadAllText(directory_ / name).value_or("<missing>");
    }
    std::uintmax_t SlotSize(std::size_t slot) const {
        std::error_code ignored;
        const std::uintmax_t size =
            fs::file_size(directory_ / std::string(SaveJournal::SlotNames[slot]), ignored);
        return ignored ? 0 : size;
    }
    // A rewrite in place that was not flushed when the power went.
    void Tear(const std::string& name) const { fs::resize_file(directory_ / name, Read(name).size() / 2); }

    platform::device::test_support::TemporaryDirectory directory_;
};

TEST_F(SaveJournalTest, BatchesRewriteFilesInPlaceAndACheckpointEmptiesTheJournal) {
    SaveJournal journal(directory_.Path());
    ASSERT_TRUE(Batch(journal, {{"a.json", "A1-long"}, {"Main/b.json", "B1"}}));
    ASSERT_TRUE(Batch(journal, {{"a.json", "A2"}}, 0600));
    EXPECT_EQ(Read("a.json"), "A2");
    EXPECT_EQ(Read("Main/b.json"), "B1");
    struct stat info {};
    ASSERT_EQ(::stat((directory_ / "a.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The journal holds sealed credentials.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        ASSERT_EQ(::stat((directory_ / std::string(SaveJournal::SlotNames[slot])).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_GT(SlotSize(slot), 0u);
    }
    // A journal shorter than the one its slot held (the same files, one of them shorter) leaves
    // none of the old one's tail behind.
    const std::uintmax_t before[2] = {SlotSize(0), SlotSize(1)};
    ASSERT_TRUE(Batch(journal, {{"a.json", "A"}}, 0600));
    const std::uintmax_t after[2] = {SlotSize(0), SlotSize(1)};
    EXPECT_TRUE((after[0] < before[0] && after[1] == before[1]) ||
                (after[1] < before[1] && after[0] == before[0]))
        << before[0] << " " << before[1] << " -> " << after[0] << " " << after[1];

    EXPECT_TRUE(journal.Checkpoint());
    EXPECT_EQ(SlotSize(0), 0u);
    EXPECT_EQ(SlotSize(1), 0u);
    EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 0u);
    EXPECT_EQ(Read("a.json"), "A");
}

TEST_F(SaveJournalTest, ReplayAfterACrashWritesEveryFileSinceTheLastCheckpoint) {
    struct Case {
        const char* name;
        SaveJournal::CrashPoint point;
    };
    for (const Case& crash :
         {Case{"journal flushed, no file rewritten", SaveJournal::CrashPoint::JournalFlushed},
          Case{"one file of two rewritten", SaveJournal::CrashPoint::FileRewritten}}) {
        SCOPED_TRACE(crash.name);
        {
            SaveJournal journal(directory_.Path());
            ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}, {"Main/b.json", "B1"}, {"c.json", "C1"}}));
            CrashAt(crash.point);
            Batch(journal, {{"a.json", "A2-longer"}, {"Main/b.json", "B2-longer"}});
        }
        SaveJournal::SetCrashHookForTests({});
        EXPECT_EQ(Read("Main/b.json"), "B1");
        // What the first batch rewrote was not flushed either.
        Tear("c.json");

        EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 3u);
        EXPECT_EQ(Read("a.json"), "A2-longer");
        EXPECT_EQ(Read("Main/b.json"), "B2-longer");
        EXPECT_EQ(Read("c.json"), "C1");
        EXPECT_EQ(SlotSize(0) + SlotSize(1), 0u);
        EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 0u);
    }
}

TEST_F(SaveJournalTest, TornNewestJournalLeavesTheOlderOneToReplay) {
    struct Case {
        const char* name;
        void (*tear)(const fs::path& slot);
    };
    const Case cases[] = {
        {"cut short", [](const fs::path& slot) { fs::resize_file(slot, fs::file_size(slot) - 40); }},
        {"a byte changed",
         [](const fs::path& slot) {
             std::fstream file(slot, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(30);
             file.put('#');
         }},
        {"emptied", [](const fs::path& slot) { fs::resize_file(slot, 0); }},
    };
    for (const Case& torn : cases) {
        SCOPED_TRACE(torn.name);
        {
            SaveJournal journal(directory_.Path());
            ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}, {"Main/b.json", "B1"}}));
            ASSERT_TRUE(Batch(journal, {{"a.json", "A2"}}));
        }
        // The second batch went into the second slot.
        torn.tear(directory_ / std::string(SaveJournal::SlotNames[1]));
        Tear("Main/b.json");

        EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 2u);
        EXPECT_EQ(Read("a.json"), "A1");
        EXPECT_EQ(Read("Main/b.json"), "B1");
    }
}

TEST_F(SaveJournalTest, TornJournalWriteFailsTheBatchAndKeepsWhatTheJournalHeld) {
    SaveJournal journal(directory_.Path());
    ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}}));
    // The disk fills halfway through the journal.
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t written) {
        return step == AtomicFile::Step::Write && written > 0
                   ? std::make_error_code(std::errc::no_space_on_device)
                   : std::error_code{};
    });
    EXPECT_FALSE(Batch(journal, {{"big.json", std::string(200 * 1024, 'x')}}));
    AtomicFile::SetFaultInjector({});
    EXPECT_FALSE(FileSystem::Exists(directory_ / "big.json"));
    EXPECT_GT(SlotSize(1), 0u);
    ASSERT_TRUE(Batch(journal, {{"c.json", "C1"}}));

    CrashAt(SaveJournal::CrashPoint::SlotEmptied);
    journal.Checkpoint();
    SaveJournal::SetCrashHookForTests({});
    Tear("a.json");
    SaveJournal::Recover(directory_.Path());
    EXPECT_EQ(Read("a.json"), "A1");
    EXPECT_EQ(Read("c.json"), "C1");
    EXPECT_FALSE(FileSystem::Exists(directory_ / "big.json"));
}

TEST_F(SaveJournalTest, InterruptedCheckpointEmptiesTheOlderSlotFirst) {
    {
        SaveJournal journal(directory_.Path());
        ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}}));
        ASSERT_TRUE(Batch(journal, {{"a.json", "A2"}}));
        ASSERT_TRUE(Batch(journal, {{"a.json", "A3"}}));
        CrashAt(SaveJournal::CrashPoint::SlotEmptied);
        EXPECT_FALSE(journal.Checkpoint());
    }
    SaveJournal::SetCrashHookForTests({});
    // The third batch is in the first slot; the second one's slot went first.
    EXPECT_GT(SlotSize(0), 0u);
    EXPECT_EQ(SlotSize(1), 0u);
    Tear("a.json");
    EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 1u);
    EXPECT_EQ(Read("a.json"), "A3");
}

TEST_F(SaveJournalTest, FileThatCannotBeRewrittenKeepsTheJournalUntilItIsWritten) {
    SaveJournal journal(directory_.Path());
    ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}, {"b.json", "B1"}}));
    // Only the rewrites of the files ask for this step; the journal itself is whole.
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
        return step == AtomicFile::Step::Rename ? std::make_error_code(std::errc::permission_denied)
                                                : std::error_code{};
    });
    std::vector<AtomicFile::BatchEntry> entries{{directory_ / "a.json", "A2", 0644, {}},
                                                {directory_ / "b.json", "B2", 0644, {}}};
    EXPECT_FALSE(journal.Write(entries));
    EXPECT_EQ(entries[0].error, std::errc::permission_denied);
    EXPECT_EQ(Read("a.json"), "A1");
    EXPECT_FALSE(journal.Checkpoint());
    EXPECT_GT(SlotSize(0) + SlotSize(1), 0u);

    AtomicFile::SetFaultInjector({});
    EXPECT_TRUE(journal.Checkpoint());
    EXPECT_EQ(Read("a.json"), "A2");
    EXPECT_EQ(Read("b.json"), "B2");
    EXPECT_EQ(SlotSize(0) + SlotSize(1), 0u);
}

// A checkpoint flushes each file rewritten since the last one and each of their directories, and
// nothing else of the disk; a flush that fails keeps the journal for the next start.
TEST_F(SaveJournalTest, CheckpointFlushesEachRewrittenFileAndDirectoryOnce) {
    struct Case {
        const char* name;
        bool failOneFile;
    };
    for (const Case& flush : {Case{"every flush works", false}, Case{"one file's flush fails", true}}) {
        SCOPED_TRACE(flush.name);
        SaveJournal journal(directory_.Path());
        ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}, {"Main/b.json", "B1"}}));
        ASSERT_TRUE(Batch(journal, {{"a.json", "A2"}, {"c.json", "C1"}}));
        int fileFlushes = 0;
        int directoryFlushes = 0;
        AtomicFile::SetFaultInjector([&](AtomicFile::Step step, std::size_t) {
            if (step == AtomicFile::Step::Sync) {
                if (++fileFlushes == 1 && flush.failOneFile) {
                    return std::make_error_code(std::errc::io_error);
                }
            }
            directoryFlushes += step == AtomicFile::Step::SyncDirectory ? 1 : 0;
            return std::error_code{};
        });
        EXPECT_EQ(journal.Checkpoint(), !flush.failOneFile);
        // a.json once for both batches, b.json, c.json; the root and Main once each (Main/b.json,
        // flushed first, is the one that fails).
        EXPECT_EQ(fileFlushes, 3);
        EXPECT_EQ(directoryFlushes, flush.failOneFile ? 1 : 2);
        EXPECT_EQ(SlotSize(0) + SlotSize(1) > 0, flush.failOneFile);
        AtomicFile::SetFaultInjector({});
        if (flush.failOneFile) {
            // Only the file that failed is flushed again.
            fileFlushes = 0;
            AtomicFile::SetFaultInjector([&](AtomicFile::Step step, std::size_t) {
                fileFlushes += step == AtomicFile::Step::Sync ? 1 : 0;
                return std::error_code{};
            });
            EXPECT_TRUE(journal.Checkpoint());
            EXPECT_EQ(fileFlushes, 1);
            AtomicFile::SetFaultInjector({});
        }
        EXPECT_EQ(SlotSize(0) + SlotSize(1), 0u);
    }
}

// Files given up for other code to remove are never written by the journal again, even while
// another file keeps the journal alive; that one is still replayed.
TEST_F(SaveJournalTest, ReleasedFilesAreNotReplayedWhileTheJournalStaysForAnother) {
    {
        SaveJournal journal(directory_.Path());
        ASSERT_TRUE(Batch(journal, {{"a.json", "A1"}, {"Main/b.json", "B1"}, {"c.json", "C1"}}));
        AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
            return step == AtomicFile::Step::Rename ? std::make_error_code(std::errc::permission_denied)
                                                    : std::error_code{};
        });
        EXPECT_FALSE(Batch(journal, {{"c.json", "C2"}}));

        const std::vector<fs::path> roots{directory_ / "Main"};
        EXPECT_TRUE(journal.Release(roots));
        EXPECT_GT(SlotSize(0) + SlotSize(1), 0u);
        fs::remove_all(directory_ / "Main");
        AtomicFile::SetFaultInjector({});
    }
    // A new Main/ before the crash; only what was not given up comes back. a.json was made
    // durable on the way, so the journal need not carry it.
    fs::create_directories(directory_ / "Main");
    EXPECT_EQ(SaveJournal::Recover(directory_.Path()), 1u);
    EXPECT_EQ(Read("a.json"), "A1");
    EXPECT_EQ(Read("c.json"), "C2");
    EXPECT_FALSE(fs::exists(directory_ / "Main/b.json"));
}

// A journal as a crafted or damaged file could hold it, with a valid checksum.
std::string Journal(std::uint64_t sequence, const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto integer = [](std::string& out, std::uint64_t value, int bytes) {
        for (int index = 0; index < bytes; ++index) {
            out.push_back(static_cast<char>((value >> (8 * index)) & 0xffu));
        }
    };
    std::string payload;
    for (const auto& [name, contents] : entries) {
        integer(payload, name.size(), 4);
        payload += name;
        integer(payload, 0644, 4);
        integer(payload, contents.size(), 8);
        payload += contents;
    }
    std::string out = "TOBRJRN1";
    integer(out, sequence, 8);
    integer(out, entries.size(), 4);
    integer(out, payload.size(), 8);
    out += payload;
    return out + platform::codec::Digest::Sha256(out);
}

TEST_F(SaveJournalTest, EntryNamingAFileOutsideTheDirectoryIsRefused) {
    const fs::path inside = directory_ / "inside";
    fs::create_directories(inside / "Main");
    const std::vector<std::string> refused = {"../outside.json",
                                              (directory_ / "absolute.json").string(),
                                              "Main/../../outside2.json",
                                              ".journal-b",
                                              "Main//x.json",
                                              ""};
    std::vector<std::pair<std::string, std::string>> entries{{"Main/ok.json", "fine"}};
    for (const std::string& name : refused) {
        entries.emplace_back(name, "evil");
    }
    ASSERT_TRUE(AtomicFile::Write(inside / ".journal-a", Journal(7, entries)));

    platform::log::ScopedLogCapture log;
    EXPECT_EQ(SaveJournal::Recover(inside), 1u);
    EXPECT_EQ(FileSystem::ReadAllText(inside / "Main/ok.json"), "fine");
    EXPECT_FALSE(FileSystem::Exists(directory_ / "outside.json"));
    EXPECT_FALSE(FileSystem::Exists(directory_ / "outside2.json"));
    EXPECT_FALSE(FileSystem::Exists(directory_ / "absolute.json"));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), refused.size() + 1);
    // What it held stays for a repair, and it is not replayed again.
    std::size_t kept = 0;
    for (const fs::path& file : FileSystem::ListFiles(inside)) {
        kept += file.filename().string().ends_with(".unreplayed") ? 1 : 0;
    }
    EXPECT_EQ(kept, 1u);
    EXPECT_EQ(SaveJournal::Recover(inside), 0u);
}

}  // namespace
}  // namespace tobrins::userdata
