#include "userdata/SaveJournal.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "platform/device/PosixFile.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "userdata/InPlaceFile.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using platform::device::PosixFile;
using platform::log::Logger;

// The layout of a journal file: the magic, the sequence number, the number of entries and the
// payload's size, then per entry its name's length and name, its mode, its size and contents,
// and last the SHA-256 of everything before it. Integers are little-endian.
constexpr std::string_view Magic = "TOBRJRN1";
constexpr std::size_t HeaderSize = 8 + 8 + 4 + 8;
constexpr std::size_t DigestSize = 32;

void AppendInteger(std::string& out, std::uint64_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        out.push_back(static_cast<char>((value >> (8 * index)) & 0xffu));
    }
}

class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}

    bool Integer(std::uint64_t& value, int bytes) {
        if (data_.size() - position_ < static_cast<std::size_t>(bytes)) {
            return false;
        }
        value = 0;
        for (int index = 0; index < bytes; ++index) {
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(data_[position_ + index]))
                     << (8 * index);
        }
        position_ += static_cast<std::size_t>(bytes);
        return true;
    }

    bool Bytes(std::uint64_t size, std::string_view& out) {
        if (size > data_.size() - position_) {
            return false;
        }
        out = data_.substr(position_, static_cast<std::size_t>(size));
        position_ += static_cast<std::size_t>(size);
        return true;
    }

    bool AtEnd() const { return position_ == data_.size(); }

private:
    std::string_view data_;
    std::size_t position_ = 0;
};

struct JournalEntry {
    std::string name;
    unsigned int mode = 0644;
    std::string contents;
};

struct JournalFile {
    std::uint64_t sequence = 0;
    std::vector<JournalEntry> entries;
};

// A name below the data directory that cannot lead out of it, nor onto a journal slot.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.starts_with(".journal-")) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

struct EncodedEntry {
    std::string_view name;
    std::string_view contents;
    unsigned int mode = 0644;
};

// The entries in the order of their names.
std::string Encode(std::uint64_t sequence, std::span<const EncodedEntry> entries) {
    std::size_t size = HeaderSize + DigestSize;
    for (const EncodedEntry& entry : entries) {
        size += 4 + entry.name.size() + 4 + 8 + entry.contents.size();
    }
    std::string out;
    out.reserve(size);
    out.append(Magic);
    AppendInteger(out, sequence, 8);
    AppendInteger(out, entries.size(), 4);
    AppendInteger(out, size - HeaderSize - DigestSize, 8);
    for (const EncodedEntry& entry : entries) {
        AppendInteger(out, entry.name.size(), 4);
        out.append(entry.name);
        AppendInteger(out, entry.mode, 4);
        AppendInteger(out, entry.contents.size(), 8);
        out.append(entry.contents);
    }
    out.append(platform::codec::Digest::Sha256(out));
    return out;
}

// A whole journal, or nothing for a missing, empty, torn or foreign file.
std::optional<JournalFile> Decode(std::string_view data) {
    if (data.size() < HeaderSize + DigestSize || !data.starts_with(Magic)) {
        return std::nullopt;
    }
    Reader header(data.substr(Magic.size(), HeaderSize - Magic.size()));
    JournalFile journal;
    std::uint64_t count = 0;
    std::uint64_t payloadSize = 0;
    header.Integer(journal.sequence, 8);
    header.Integer(count, 4);
    header.Integer(payloadSize, 8);
    if (payloadSize > data.size() - HeaderSize - DigestSize) {
        return std::nullopt;
    }
    const std::string_view covered = data.substr(0, HeaderSize + static_cast<std::size_t>(payloadSize));
    if (platform::codec::Digest::Sha256(covered) != data.substr(covered.size(), DigestSize)) {
        return std::nullopt;
    }
    Reader payload(covered.substr(HeaderSize));
    for (std::uint64_t index = 0; index < count; ++index) {
        std::uint64_t nameSize = 0;
        std::uint64_t mode = 0;
        std::uint64_t size = 0;
        std::string_view name;
        std::string_view contents;
        if (!payload.Integer(nameSize, 4) || !payload.Bytes(nameSize, name) || !payload.Integer(mode, 4) ||
            !payload.Integer(size, 8) || !payload.Bytes(size, contents)) {
            return std::nullopt;
        }
        journal.entries.push_back(
            JournalEntry{std::string(name), static_cast<unsigned int>(mode), std::string(contents)});
    }
    if (!payload.AtEnd()) {
        return std::nullopt;
    }
    return journal;
}

fs::path SlotPath(const fs::path& directory, std::size_t slot) {
    return directory / std::string(SaveJournal::SlotNames[slot]);
}

std::optional<JournalFile> ReadSlot(const fs::path& directory, std::size_t slot) {
    const fs::path path = SlotPath(directory, slot);
    std::error_code code;
    PosixFile file = PosixFile::OpenForReading(path, code);
    if (code) {
        if (code != std::errc::no_such_file_or_directory) {
            Logger::Warning("SaveJournal> cannot read {}: {}", path.string(), code.message());
        }
        return std::nullopt;
    }
    std::string data;
    if (code = file.ReadAll(data); code) {
        Logger::Warning("SaveJournal> cannot read {}: {}", path.string(), code.message());
        return std::nullopt;
    }
    return Decode(data);
}

// What the file holds; nothing when it cannot be read.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code code;
    PosixFile file = PosixFile::OpenForReading(path, code);
    std::string data;
    if (code || file.ReadAll(data)) {
        return std::nullopt;
    }
    return data;
}

// Cut to nothing and flushed, so that nothing is replayed from it; the file stays for the next
// journal, which then needs no flush of the directory.
std::error_code EmptySlot(const fs::path& directory, std::size_t slot) {
    const fs::path path = SlotPath(directory, slot);
    std::error_code code;
    // An empty one is left alone: a start that finds nothing to replay writes nothing.
    const std::uintmax_t size = fs::file_size(path, code);
    if (code == std::errc::no_such_file_or_directory || (!code && size == 0)) {
        return {};
    }
    PosixFile file = PosixFile::OpenForUpdate(path, code, 0600);
    if (!code) {
        code = file.Truncate(0);
    }
    if (!code) {
        code = file.Sync();
    }
    return code;
}

std::string UtcStamp() {
    const auto seconds = static_cast<std::time_t>(platform::time::WallClock::Current().UnixSeconds());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

SaveJournal::CrashHook& Hook() {
    static SaveJournal::CrashHook hook;
    return hook;
}

}  // namespace

SaveJournal::SaveJournal(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<std::string> SaveJournal::NameInJournal(const std::filesystem::path& path) const {
    std::string_view base = directory_.native();
    while (base.size() > 1 && base.back() == '/') {
        base.remove_suffix(1);
    }
    const std::string_view text = path.native();
    if (base.empty() || text.size() <= base.size() + 1 || !text.starts_with(base) ||
        text[base.size()] != '/') {
        return std::nullopt;
    }
    const std::string_view name = text.substr(base.size() + 1);
    return IsSafeName(name) ? std::optional<std::string>(name) : std::nullopt;
}

std::size_t SaveJournal::Recover(const std::filesystem::path& directory) {
    std::map<std::string, Pending> unreplayed;
    return Replay(directory, unreplayed);
}

std::size_t SaveJournal::Replay(const std::filesystem::path& directory,
                                std::map<std::string, Pending>& unreplayed) {
    std::array<std::optional<JournalFile>, 2> slots{ReadSlot(directory, 0), ReadSlot(directory, 1)};
    std::optional<std::size_t> newest;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] && (!newest || slots[slot]->sequence > slots[*newest]->sequence)) {
            newest = slot;
        }
    }
    if (!newest) {
        return 0;
    }
    const fs::path slotPath = SlotPath(directory, *newest);
    // A run killed while it flushed the journal leaves it whole in the cache but maybe not on the
    // device; the rewrites in place below must not reach the device before it.
    if (const std::error_code code = InPlaceFile::Flush(slotPath)) {
        Logger::Error(
            "SaveJournal> cannot make {} durable: {}; it is not replayed now, and its records are "
            "read from it",
            slotPath.string(), code.message());
        for (const JournalEntry& entry : slots[*newest]->entries) {
            if (IsSafeName(entry.name)) {
                unreplayed.insert_or_assign(
                    entry.name,
                    Pending{entry.contents, entry.mode == 0644 ? 0644u : 0600u, false, false, std::nullopt});
            }
        }
        return 0;
    }
    // Rewritten in place like a batch, so that a disk too full for a second copy of a file can
    // still take it; the journal stays whole until every file is durable.
    std::vector<std::pair<const JournalEntry*, fs::path>> settled;
    bool refused = false;
    for (std::size_t index = 0; index < slots[*newest]->entries.size(); ++index) {
        const JournalEntry& entry = slots[*newest]->entries[index];
        // The journal is a file on disk like any other: what it names must not choose a place
        // outside the data directory.
        if (!IsSafeName(entry.name)) {
            Logger::Error("SaveJournal> entry {} of {} names no file inside {}; it is not written", index,
                          slotPath.string(), directory.string());
            refused = true;
            continue;
        }
        const fs::path path = directory / entry.name;
        // A directory removed since (a finished event's) stays removed.
        std::error_code code;
        if (!fs::is_directory(path.parent_path(), code)) {
            Logger::Warning("SaveJournal> {} is not written again: its directory is gone", path.string());
            continue;
        }
        const unsigned int mode = entry.mode == 0644 ? 0644u : 0600u;
        // A file that already holds its contents (the run was killed, the device kept its cache)
        // needs no space, only a flush.
        if (ReadFile(path) != entry.contents) {
            code = InPlaceFile::Rewrite(path, entry.contents, mode);
        }
        if (code) {
            Logger::Error("SaveJournal> cannot write {} from the journal: {}", path.string(), code.message());
            unreplayed.insert_or_assign(entry.name,
                                        Pending{entry.contents, mode, false, false, std::nullopt});
            continue;
        }
        settled.emplace_back(&entry, path);
    }
    std::map<fs::path, std::error_code> directories;
    std::size_t count = 0;
    for (const auto& [entry, path] : settled) {
        if (const std::error_code code = InPlaceFile::Flush(path)) {
            Logger::Error("SaveJournal> cannot make {} durable: {}", path.string(), code.message());
            unreplayed.insert_or_assign(entry->name,
                                        Pending{entry->contents, entry->mode, true, false, std::nullopt});
            continue;
        }
        directories.emplace(path.parent_path(), std::error_code());
        ++count;
    }
    for (auto& [path, code] : directories) {
        code = InPlaceFile::FlushDirectory(path);
    }
    for (const auto& [entry, path] : settled) {
        const auto found = directories.find(path.parent_path());
        if (found != directories.end() && found->second) {
            unreplayed.insert_or_assign(entry->name,
                                        Pending{entry->contents, entry->mode, true, false, std::nullopt});
            --count;
        }
    }
    if (!unreplayed.empty()) {
        // Emptied, or set aside, the journal would leave those files to whatever a torn rewrite
        // left in them; it stays, a run reads those records from it, and a later replay or
        // checkpoint writes them once the disk lets it.
        Logger::Error(
            "SaveJournal> {} files could not be written again from {}; the journal stays until they can "
            "be, and their records are read from it",
            unreplayed.size(), slotPath.string());
        return count;
    }
    if (refused) {
        // Whatever it holds stays readable for a repair; the slot itself is emptied below.
        fs::path aside = slotPath;
        aside += "." + UtcStamp() + ".unreplayed";
        const std::error_code code = PosixFile::Rename(slotPath, aside);
        Logger::Error("SaveJournal> the journal could not be replayed in full; it is kept as {}",
                      code ? slotPath.string() : aside.string());
    } else {
        Logger::Warning("SaveJournal> the last run did not end cleanly: {} files were written again from {}",
                        count, slotPath.string());
    }
    for (const std::size_t slot : {1 - *newest, *newest}) {
        if (const std::error_code code = EmptySlot(directory, slot)) {
            Logger::Warning("SaveJournal> cannot empty {}: {}", SlotPath(directory, slot).string(),
                            code.message());
        }
    }
    return count;
}

std::optional<std::string_view> SaveJournal::UnwrittenContents(const std::filesystem::path& path) const {
    const std::optional<std::string> name = NameInJournal(path);
    if (!name) {
        return std::nullopt;
    }
    const auto found = pending_.find(*name);
    if (found == pending_.end() || found->second.inPlace) {
        return std::nullopt;
    }
    return std::string_view(found->second.contents);
}

std::optional<std::filesystem::file_time_type> SaveJournal::RewrittenAt(
    const std::filesystem::path& path) const {
    const std::optional<std::string> name = NameInJournal(path);
    const auto found = name ? pending_.find(*name) : pending_.end();
    return found != pending_.end() ? found->second.rewrittenAt : std::nullopt;
}

void SaveJournal::Open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    Replay(directory_, pending_);
    for (const auto& [name, entry] : pending_) {
        pendingBytes_ += entry.contents.size();
    }
    // Slots that could not be emptied still count: a new journal must be newer than both.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (const std::optional<JournalFile> journal = ReadSlot(directory_, slot)) {
            if (journal->sequence >= sequence_) {
                sequence_ = journal->sequence;
                nextSlot_ = 1 - slot;
            }
        }
    }
}

bool SaveJournal::Crashes(CrashPoint point) {
    if (!crashed_ && Hook() && Hook()(point)) {
        crashed_ = true;
    }
    return crashed_;
}

std::error_code SaveJournal::WriteJournal(const std::map<std::string, Pending>& pending) {
    std::vector<EncodedEntry> entries;
    entries.reserve(pending.size());
    for (const auto& [name, entry] : pending) {
        entries.push_back(EncodedEntry{name, entry.contents, entry.mode});
    }
    const std::string data = Encode(sequence_ + 1, entries);

    std::error_code code;
    fs::create_directories(directory_, code);
    if (code) {
        return code;
    }
    const fs::path path = SlotPath(directory_, nextSlot_);
    bool created = false;
    PosixFile::Extent old;
    code = AtomicFile::InjectedFault(AtomicFile::Step::Open, data.size());
    PosixFile file;
    if (!code) {
        // It holds the sealed contents of credential records, so it is the user's alone.
        file = PosixFile::OpenForUpdate(path, code, 0600, &created, &old);
    }
    if (!code) {
        code = file.WriteAll(data, [](std::size_t written) {
            return AtomicFile::InjectedFault(AtomicFile::Step::Write, written);
        });
    }
    if (!code && old.size > data.size()) {
        // What the last journal left beyond this one's end.
        code = file.Truncate(data.size());
    }
    if (!code) {
        code = AtomicFile::InjectedFault(AtomicFile::Step::Sync, data.size());
    }
    if (!code) {
        code = file.DataSync();
    }
    if (!code && created) {
        // A new slot must survive a crash as surely as its contents.
        PosixFile directory = PosixFile::OpenDirectory(directory_, code);
        if (!code) {
            code = directory.Sync();
        }
    }
    if (file.IsOpen()) {
        const std::error_code closed = file.Close();
        code = code ? code : closed;
    }
    if (code) {
        return code;
    }
    sequence_ += 1;
    nextSlot_ = 1 - nextSlot_;
    return {};
}

bool SaveJournal::Write(std::span<AtomicFile::BatchEntry> entries) {
    if (entries.empty()) {
        return true;
    }
    Open();
    std::vector<AtomicFile::BatchEntry> elsewhere;
    std::vector<std::size_t> elsewhereIndex;
    std::vector<std::pair<std::size_t, std::string>> journaled;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index].error = {};
        if (std::optional<std::string> name = NameInJournal(entries[index].path)) {
            journaled.emplace_back(index, std::move(*name));
        } else {
            elsewhere.push_back({entries[index].path, entries[index].contents, entries[index].mode, {}});
            elsewhereIndex.push_back(index);
        }
    }
    if (!elsewhere.empty()) {
        AtomicFile::WriteBatch(elsewhere);
        for (std::size_t index = 0; index < elsewhere.size(); ++index) {
            entries[elsewhereIndex[index]].error = elsewhere[index].error;
        }
    }
    if (journaled.empty()) {
        return std::none_of(entries.begin(), entries.end(),
                            [](const auto& entry) { return bool(entry.error); });
    }
    if (crashed_) {
        for (const auto& [index, name] : journaled) {
            entries[index].error = std::make_error_code(std::errc::operation_canceled);
        }
        return false;
    }

    // The journal carries this batch together with everything since the last checkpoint; when it
    // cannot be written, the previous journal still holds all that, and this batch touches no file.
    std::vector<std::pair<std::string, std::optional<Pending>>> previous;
    for (const auto& [index, name] : journaled) {
        auto found = pending_.find(name);
        // Moved aside rather than copied: the new contents replace them, and a failed journal
        // puts them back.
        previous.emplace_back(
            name, found == pending_.end() ? std::nullopt : std::optional(std::move(found->second)));
        Pending fresh{std::string(entries[index].contents), entries[index].mode, false, false, std::nullopt};
        if (found != pending_.end()) {
            found->second = std::move(fresh);
        } else {
            pending_.emplace(name, std::move(fresh));
        }
    }
    if (const std::error_code code = WriteJournal(pending_)) {
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
            if (it->second) {
                pending_.insert_or_assign(it->first, std::move(*it->second));
            } else {
                pending_.erase(it->first);
            }
        }
        for (const auto& [index, name] : journaled) {
            entries[index].error = code;
        }
        return false;
    }
    ++batches_;
    if (Crashes(CrashPoint::JournalFlushed)) {
        return false;
    }

    for (const auto& [index, name] : journaled) {
        AtomicFile::BatchEntry& entry = entries[index];
        Pending& written = pending_.at(name);
        // Left as it is by a rewrite beside the file.
        std::filesystem::file_time_type modified = std::filesystem::file_time_type::min();
        const std::error_code code = InPlaceFile::Rewrite(entry.path, entry.contents, entry.mode, &modified);
        entry.error = code;
        written.inPlace = !code;
        written.rewrittenAt = code || modified == std::filesystem::file_time_type::min()
                                  ? std::nullopt
                                  : std::optional(modified);
        if (Crashes(CrashPoint::FileRewritten)) {
            return false;
        }
    }

    pendingBytes_ = 0;
    for (const auto& [name, entry] : pending_) {
        pendingBytes_ += entry.contents.size();
    }
    if (batches_ >= BatchesPerCheckpoint || pendingBytes_ >= BytesPerCheckpoint) {
        Checkpoint();
    }
    return std::none_of(entries.begin(), entries.end(), [](const auto& entry) { return bool(entry.error); });
}

std::error_code SaveJournal::EmptySlots() {
    // The older one first: until the newer one is empty, a crash still finds it whole.
    for (const std::size_t slot : {nextSlot_, 1 - nextSlot_}) {
        if (const std::error_code code = EmptySlot(directory_, slot)) {
            return code;
        }
        if (Crashes(CrashPoint::SlotEmptied)) {
            return std::make_error_code(std::errc::operation_canceled);
        }
    }
    return {};
}

std::error_code SaveJournal::FlushRewrittenFiles() {
    // Each file on its own, then each of their directories once: a flush of the whole file system
    // would wait for every other writer of a shared disk as well.
    std::set<fs::path> directories;
    std::error_code first;
    for (auto& [name, entry] : pending_) {
        if (!entry.inPlace || entry.durable) {
            continue;
        }
        const fs::path path = directory_ / name;
        const std::error_code code = InPlaceFile::Flush(path);
        if (code == std::errc::no_such_file_or_directory) {
            // Removed by other code since: no longer the journal's to write.
            entry.durable = true;
            continue;
        }
        if (code) {
            first = first ? first : code;
            continue;
        }
        entry.durable = true;
        directories.insert(path.parent_path());
    }
    for (const fs::path& directory : directories) {
        const std::error_code code = InPlaceFile::FlushDirectory(directory);
        first = first ? first : code;
    }
    return first;
}

bool SaveJournal::Checkpoint() {
    Open();
    if (crashed_) {
        return false;
    }
    if (batches_ == 0 && pending_.empty()) {
        return true;
    }
    // The journal holds what these files are to hold, so they are rewritten in place as well,
    // which a nearly full disk is likelier to allow than a second copy.
    std::error_code unwritten;
    std::string unwrittenName;
    for (auto& [name, entry] : pending_) {
        if (entry.inPlace) {
            continue;
        }
        if (const std::error_code code =
                InPlaceFile::Rewrite(directory_ / name, entry.contents, entry.mode)) {
            if (!unwritten) {
                unwritten = code;
                unwrittenName = name;
            }
            continue;
        }
        entry.inPlace = true;
    }
    const std::error_code unflushed = FlushRewrittenFiles();
    if (unwritten || unflushed) {
        // The next attempt comes after as many batches as usual, and what is durable by now need
        // not be carried by the next journal: a file that keeps failing costs neither a flush of
        // every file at every batch nor a warning each time.
        std::erase_if(pending_, [](const auto& entry) { return entry.second.durable; });
        pendingBytes_ = 0;
        for (const auto& [name, entry] : pending_) {
            pendingBytes_ += entry.contents.size();
        }
        batches_ = 0;
        if (failedCheckpoints_++ == 0) {
            if (unwritten) {
                Logger::Warning(
                    "SaveJournal> {} in {} cannot be written yet: {}; the journal keeps it for a later "
                    "checkpoint or the next start",
                    unwrittenName, directory_.string(), unwritten.message());
            } else {
                Logger::Warning(
                    "SaveJournal> cannot make the files in {} durable: {}; the journal stays for a later "
                    "checkpoint or the next start",
                    directory_.string(), unflushed.message());
            }
        }
        return false;
    }
    if (const std::error_code code = EmptySlots(); code) {
        if (!crashed_) {
            Logger::Warning("SaveJournal> cannot empty the journal in {}: {}", directory_.string(),
                            code.message());
        }
        return false;
    }
    if (failedCheckpoints_ > 0) {
        Logger::Log("SaveJournal> the files in {} are durable again, after {} failed checkpoints",
                    directory_.string(), failedCheckpoints_);
        failedCheckpoints_ = 0;
    }
    pending_.clear();
    pendingBytes_ = 0;
    batches_ = 0;
    return true;
}

void SaveJournal::Discard() {
    Open();
    if (crashed_) {
        return;
    }
    if (batches_ > 0 || !pending_.empty()) {
        std::error_code code = FlushRewrittenFiles();
        if (code) {
            Logger::Warning("SaveJournal> cannot make the files in {} durable: {}", directory_.string(),
                            code.message());
        }
        if (code = EmptySlots(); code && !crashed_) {
            Logger::Warning("SaveJournal> cannot empty the journal in {}: {}", directory_.string(),
                            code.message());
        }
    }
    pending_.clear();
    pendingBytes_ = 0;
    batches_ = 0;
}

bool SaveJournal::Release(std::span<const std::filesystem::path> roots) {
    Open();
    if (crashed_) {
        return false;
    }
    // Released or not, what was rewritten in place is made durable first: a file that is put
    // aside rather than deleted (the old progress of a restore) must be whole should it return.
    if (const std::error_code code = FlushRewrittenFiles()) {
        Logger::Error("SaveJournal> cannot make the files in {} durable: {}; none is given up",
                      directory_.string(), code.message());
        return false;
    }
    std::erase_if(pending_, [this, roots](const auto& entry) {
        const fs::path path = directory_ / entry.first;
        return std::any_of(roots.begin(), roots.end(),
                           [&path](const fs::path& root) { return IsAtOrBelow(path, root); });
    });
    // Slots that an earlier start could not empty are emptied here too.
    if (Checkpoint() && !EmptySlots()) {
        return true;
    }
    if (crashed_) {
        return false;
    }
    // A file that still cannot be written keeps the journal, without the released ones.
    if (const std::error_code code = WriteJournal(pending_)) {
        Logger::Error("SaveJournal> cannot write the journal in {} without the files given up: {}",
                      directory_.string(), code.message());
        return false;
    }
    return true;
}

void SaveJournal::Forget(const std::filesystem::path& path) {
    if (const std::optional<std::string> name = NameInJournal(path)) {
        pending_.erase(*name);
    }
}

void SaveJournal::ForgetUnder(const std::filesystem::path& directory) {
    const std::optional<std::string> prefix = NameInJournal(directory);
    if (!prefix) {
        return;
    }
    std::erase_if(pending_, [&prefix](const auto& entry) {
        return entry.first.size() > prefix->size() && entry.first.starts_with(*prefix) &&
               entry.first[prefix->size()] == '/';
    });
}

bool SaveJournal::IsAtOrBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
    const std::string full = path.lexically_normal().native();
    std::string base = root.lexically_normal().native();
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return full.starts_with(base) && (full.size() == base.size() || full[base.size()] == '/' || base == "/");
}

SaveJournal::CrashHook SaveJournal::SetCrashHookForTests(CrashHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

}  // namespace tobrins::userdata
