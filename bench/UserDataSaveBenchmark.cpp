// Saving every record of the player at once, as a forced save after a field change does: one
// batch of 53 files (the records of all modes and of the current mode), one of them a level with
// a full grid of entities, serialised into the saver's buffer and replaced atomically on disk.
// Side by side: the same batch with every record changed (every file is written), and the floor
// of any durable save, the records' bytes written to one file with one flush. Compare their times:
// the goal is a save of every record within three times that floor.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "analytics/AnrManager.h"
#include "common/GlobalSerializerSettings.h"
#include "events/EventsService.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::bench {
namespace {

using platform::numeric::BigInteger;
using userdata::UserDataProxy;
using userdata::UserDataSaver;

struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t kind = 0;
    std::int32_t level = 0;
    BigInteger health;
    bool opened = false;

    static void Describe(platform::reflect::TypeBuilder<Cell>& type) {
        type.Name("Cell")
            .Field("x", &Cell::x)
            .Field("y", &Cell::y)
            .Field("kind", &Cell::kind)
            .Field("level", &Cell::level)
            .Field("health", &Cell::health)
            .Field("opened", &Cell::opened);
    }
};

// A record of the usual size: a few counters, times, a list and a map of amounts.
class CommonRecord final : public userdata::SavedRecord {
public:
    std::int64_t LastUtc = 1'700'000'000;
    std::int32_t Counter = 42;
    std::string Id = "record";
    std::vector<std::int64_t> Times;
    std::map<std::string, BigInteger> Amounts;

    std::filesystem::path DirectoryPath() const override {
        return global ? UserDataSaver::GlobalDirectoryPath() : UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override { return fileName; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    static void Describe(platform::reflect::TypeBuilder<CommonRecord>& type) {
        type.Name("CommonRecord")
            .Field("lastUtc", &CommonRecord::LastUtc)
            .Field("counter", &CommonRecord::Counter)
            .Field("id", &CommonRecord::Id)
            .Field("times", &CommonRecord::Times)
            .Field("amounts", &CommonRecord::Amounts);
    }

    std::string fileName;
    bool global = true;
};

// The level: every cell of the 11 by 16 grid, type-tagged like the saved level.
class LevelRecord final : public userdata::SavedRecord {
public:
    std::vector<Cell> Cells;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override { return "level.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::WithType();
    }

    static void Describe(platform::reflect::TypeBuilder<LevelRecord>& type) {
        type.Name("LevelRecord").Field("cells", &LevelRecord::Cells);
    }
};

class SaveAllRecords {
public:
    SaveAllRecords() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tobrins-bench-userdata-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            directory_ = pattern;
        }
        UserDataSaver::SetSaveDirectoryForTests(directory_);
        events::EventsService::SetCurrentEventId("Main");
        for (int index = 0; index < 52; ++index) {
            auto& proxy = records_.emplace_back(std::make_unique<UserDataProxy<CommonRecord>>(saver_));
            CommonRecord& record = proxy->ReadWrite();
            record.fileName = "record" + std::to_string(index) + ".json";
            record.global = index < 33;
            for (int entry = 0; entry < 20; ++entry) {
                record.Times.push_back(1'700'000'000 + entry * 3600);
                record.Amounts.emplace("amount" + std::to_string(entry),
                                       BigInteger::Parse("123456789012345678901234567890"));
            }
        }
        LevelRecord& level = level_.ReadWrite();
        for (std::int32_t y = 0; y < 16; ++y) {
            for (std::int32_t x = 0; x < 11; ++x) {
                level.Cells.push_back(
                    Cell{x, y, (x + y) % 7, y + 1, BigInteger::Parse("98765432109876543210"), x > 5});
            }
        }
    }
    ~SaveAllRecords() {
        UserDataSaver::SetSaveDirectoryForTests({});
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // Every record asked for; only the files whose bytes changed are written.
    void Save() {
        for (auto& proxy : records_) {
            proxy->ForceIsDirty();
            proxy->RequestSave();
        }
        level_.ForceIsDirty();
        level_.ForceSave();
    }

    // Every record changed, so every file is written.
    void ChangeAndSave() {
        for (auto& proxy : records_) {
            ++proxy->ReadWrite().Counter;
            proxy->RequestSave();
        }
        level_.ReadWrite().Cells.front().level += 1;
        level_.ForceSave();
    }

    // The bytes of the records' own files after a save of every record: not the save journal's
    // slots, which are the saver's way of writing them, not part of what any save must write.
    std::uintmax_t RecordBytes() const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(directory_)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                bytes += entry.file_size();
            }
        }
        return bytes;
    }

    const std::filesystem::path& Directory() const { return directory_; }

private:
    std::filesystem::path directory_;
    analytics::AnrManager anr_;
    UserDataSaver saver_{anr_};
    std::vector<std::unique_ptr<UserDataProxy<CommonRecord>>> records_;
    UserDataProxy<LevelRecord> level_{saver_};
};

void BM_SaveAllRecords(benchmark::State& state) {
    platform::log::Logger::SetFilter(platform::log::LogLevel::Error);
    SaveAllRecords records;
    for (auto _ : state) {
        records.Save();
    }
    state.SetItemsProcessed(state.iterations() * 53);
}

void BM_SaveAllRecordsAllChanged(benchmark::State& state) {
    platform::log::Logger::SetFilter(platform::log::LogLevel::Error);
    SaveAllRecords records;
    for (auto _ : state) {
        records.ChangeAndSave();
    }
    state.SetItemsProcessed(state.iterations() * 53);
}

// The floor: the records' bytes, as one file with one flush.
void BM_SameBytesOneFileOneFlush(benchmark::State& state) {
    platform::log::Logger::SetFilter(platform::log::LogLevel::Error);
    SaveAllRecords records;
    records.ChangeAndSave();
    const std::string bytes(records.RecordBytes(), 'x');
    const std::filesystem::path path = records.Directory() / "one.bin";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("the one file cannot be written");
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAllRecordsAllChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameBytesOneFileOneFlush)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrins::bench
