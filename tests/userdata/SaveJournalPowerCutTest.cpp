#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/PowerCutDisk.h"
#include "userdata/SaveJournal.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using test_support::PowerCutDisk;

constexpr const char* NoFile = "<missing>";

// A record's text of some size, told apart by its version.
std::string VersionText(const std::string& name, int version, std::size_t size) {
    std::string text = "{\"record\":\"" + name + "\",\"version\":" + std::to_string(version) + ",\"pad\":\"";
    text.append(size, static_cast<char>('a' + version));
    return text + "\"}";
}

// A scratch directory on a file system in memory where there is one: every cut replays the
// journal there, and its flushes would otherwise wait for the disk thousands of times.
fs::path PowerCutScratchRoot() {
    std::error_code ignored;
    return fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

class SaveJournalPowerCutTest : public ::testing::Test {
protected:
    SaveJournalPowerCutTest() {
        fs::create_directories(directory_ / "Main");
        std::string pattern = (PowerCutScratchRoot() / "tobrins-power-cut-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            scratch_ = pattern;
        }
    }
    ~SaveJournalPowerCutTest() override {
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    bool Batch(SaveJournal& journal, const std::map<std::string, std::string>& files) {
        std::vector<AtomicFile::BatchEntry> entries;
        for (const auto& [name, contents] : files) {
            entries.push_back({directory_ / name, contents, 0644, {}});
        }
        return journal.Write(entries);
    }

    // What a start finds after the cut, once it has replayed the journal.
    PowerCutDisk::Files Recovered(const PowerCutDisk::Files& cut) {
        const fs::path disk = scratch_ / std::to_string(++runs_);
        fs::create_directories(disk / "Main");
        PowerCutDisk::Write(cut, disk);
        SaveJournal::Recover(disk);
        PowerCutDisk::Files files;
        for (const auto& entry : fs::recursive_directory_iterator(disk)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.emplace(entry.path().lexically_relative(disk).generic_string(),
                              platform::device::FileSystem::ReadAllText(entry.path()).value_or(""));
            }
        }
        fs::remove_all(disk);
        return files;
    }

    platform::device::test_support::TemporaryDirectory directory_;
    fs::path scratch_;
    int runs_ = 0;
};

// A power cut at any moment of two save batches and the checkpoint after them, with any part of
// what was not flushed lost: once the next start has replayed the journal, each record holds the
// text of the last batch that returned, or that of the batch under way, never a torn text, and
// never nothing where a file was.
TEST_F(SaveJournalPowerCutTest, EveryCutOfABatchAndACheckpointLeavesEachRecordOldOrNew) {
    const std::vector<std::string> names{"a.json", "Main/b.json", "c.json"};
    // a grows past a block, b shrinks, c is new in the first batch.
    const std::map<std::string, std::string> before{{"a.json", VersionText("a", 0, 3000)},
                                                    {"Main/b.json", VersionText("b", 0, 6000)}};
    const std::map<std::string, std::string> first{{"a.json", VersionText("a", 1, 9000)},
                                                   {"Main/b.json", VersionText("b", 1, 200)},
                                                   {"c.json", VersionText("c", 1, 500)}};
    const std::map<std::string, std::string> second{{"a.json", VersionText("a", 2, 5000)},
                                                    {"c.json", VersionText("c", 2, 7000)}};
    for (const auto& [name, contents] : before) {
        ASSERT_TRUE(AtomicFile::Write(directory_ / name, contents));
    }

    // The texts allowed after each stretch of events: before the first batch returned, then
    // before the second did, then up to the end of the checkpoint.
    std::map<std::string, std::string> settled(before.begin(), before.end());
    const auto allowed = [&names](const std::map<std::string, std::string>& old,
                                  const std::map<std::string, std::string>& batch) {
        std::map<std::string, std::set<std::string>> texts;
        for (const std::string& name : names) {
            const auto found = old.find(name);
            texts[name].insert(found != old.end() ? found->second : NoFile);
            if (const auto written = batch.find(name); written != batch.end()) {
                texts[name].insert(written->second);
            }
        }
        return texts;
    };
    std::vector<std::pair<std::size_t, std::map<std::string, std::set<std::string>>>> stretches;

    platform::log::ScopedLogCapture log;
    PowerCutDisk disk(directory_.Path());
    {
        SaveJournal journal(directory_.Path());
        ASSERT_TRUE(Batch(journal, first));
        stretches.emplace_back(disk.Events(), allowed(settled, first));
        settled.insert_or_assign("a.json", first.at("a.json"));
        settled.insert_or_assign("Main/b.json", first.at("Main/b.json"));
        settled.insert_or_assign("c.json", first.at("c.json"));
        ASSERT_TRUE(Batch(journal, second));
        stretches.emplace_back(disk.Events(), allowed(settled, second));
        settled.insert_or_assign("a.json", second.at("a.json"));
        settled.insert_or_assign("c.json", second.at("c.json"));
        ASSERT_TRUE(journal.Checkpoint());
        stretches.emplace_back(disk.Events(), allowed(settled, {}));
    }
    disk.Stop();
    // Both batches flushed their journal and the checkpoint its files: something to cut.
    ASSERT_GT(disk.Events(), 20u);

    // Every cut with every fate; the first record found torn, reset or lost, if any.
    const auto firstViolation = [&]() -> std::string {
        for (std::size_t count = 0; count <= disk.Events(); ++count) {
            // A cut right after a batch returned already owes its texts.
            std::size_t stretch = 0;
            while (stretch + 1 < stretches.size() && count >= stretches[stretch].first) {
                ++stretch;
            }
            const auto& texts = stretches[stretch].second;
            for (const PowerCutDisk::Fate& fate : disk.FatesAt(count)) {
                const PowerCutDisk::Files files = Recovered(disk.After(count, fate));
                for (const std::string& name : names) {
                    const auto found = files.find(name);
                    const std::string text = found != files.end() ? found->second : NoFile;
                    if (!texts.at(name).contains(text)) {
                        return name + " after a cut after " + std::to_string(count) + " of " +
                               std::to_string(disk.Events()) + " events (" + fate.Describe() + ") holds " +
                               text.substr(0, 40) + "... of " + std::to_string(text.size()) + " bytes";
                    }
                }
            }
        }
        return {};
    };
    EXPECT_EQ(firstViolation(), "");

    // The simulation sees the flushes the promise rests on: without the journal's, or without
    // the checkpoint's of the records, some cut finds a record torn or lost.
    disk.IgnoreFlushesOf([](const std::string& name) { return name.starts_with(".journal-"); });
    EXPECT_NE(firstViolation(), "");
    disk.IgnoreFlushesOf([](const std::string& name) { return name.ends_with(".json"); });
    EXPECT_NE(firstViolation(), "");
}

}  // namespace
}  // namespace tobrins::userdata
