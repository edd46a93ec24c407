#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/AtomicFile.h"

namespace tobrins::userdata {

// Writes batches of the player's files with one flush per batch while keeping the promise that,
// after a crash, each file holds its old or its new contents once the next start has run
// Recover.
//
// A batch first writes one journal file holding the new contents of every file written since the
// last checkpoint (the latest contents per file), and flushes it; only then are the files
// themselves rewritten in place, without a flush and without a rename (replacing a file, or
// cutting it to nothing, makes the file system allocate its blocks at once, which costs more than
// the whole journal). A crash before the journal is whole leaves every file as the batch found
// it; a crash after it leaves files that the journal can write again. Two journal slots take
// turns, so that a torn journal still leaves the previous whole one, which holds everything up to
// the batch before, to replay. A checkpoint (at a clean end of the run, and once the journal has
// carried enough batches) makes the files themselves durable and empties both slots, the older
// one first: until the newer one is empty, it can still be replayed.
//
// Files outside the directory are written by AtomicFile, each with a flush of its own.
//
// Everything runs on the main thread.
class SaveJournal {
public:
    static constexpr std::array<std::string_view, 2> SlotNames{".journal-a", ".journal-b"};
    // A checkpoint follows the batch that brings the journal to this many batches or bytes.
    static constexpr int BatchesPerCheckpoint = 64;
    static constexpr std::size_t BytesPerCheckpoint = 16 * 1024 * 1024;

    explicit SaveJournal(std::filesystem::path directory);
    // A journal left on disk is replayed by the next start; the end of a run that wants the files
    // durable without it calls Checkpoint.
    ~SaveJournal() = default;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    const std::filesystem::path& Directory() const { return directory_; }

    // Replays what a run that did not end cleanly left in the journal (once per journal object;
    // the first Write does it too).
    void Open();

    // The promise and error reporting of AtomicFile::WriteBatch: a file that fails keeps its old
    // contents (or, after a crash, gets the new ones from the journal) and does not stop the
    // others; a failed journal fails every file of the batch under the directory.
    bool Write(std::span<platform::device::AtomicFile::BatchEntry> entries);

    // Makes the files written since the last checkpoint durable and empties the journal. A file
    // whose rewrite in place failed is rewritten first; while one still fails the journal stays,
    // without the files that are durable by now, for a later checkpoint (as many batches later as
    // usual) or the next start to write. True when the journal is empty.
    bool Checkpoint();

    // For code that replaces the files itself: what was written is made durable and the journal
    // emptied, so that no replay writes the older contents over the new files.
    void Discard();

    // For code about to remove, move or replace the files under `roots` itself (a path names a
    // file, or a directory and all below it): every file written so far is made durable, and the
    // journal gives up those under `roots`, durably, so that neither a later batch nor a replay
    // after a crash writes their old contents back. The journal is emptied, or, while another of
    // its files still cannot be written, a newer journal without the released ones supersedes
    // it. False when that could not be done; the files under `roots` must then stay as they are.
    bool Release(std::span<const std::filesystem::path> roots);

    // Whether `path` is `root` or lies below it, compared as written once the dots are resolved
    // (callers build both from one directory).
    static bool IsAtOrBelow(const std::filesystem::path& path, const std::filesystem::path& root);

    // A file removed by other code (or replaced atomically) is no longer the journal's to write.
    void Forget(const std::filesystem::path& path);
    void ForgetUnder(const std::filesystem::path& directory);

    // Replays the newest whole journal of the directory: each file that does not hold its contents
    // is rewritten in place, every file is flushed, then both slots are emptied. While a file cannot
    // be written (a full disk), the journal stays as it is, for a run to read that record from
    // (UnwrittenContents) and for a later replay. A journal naming files outside the directory is
    // replayed without them and kept aside under a time-stamped name beside the slots. Returns the
    // number of files that hold their journal's contents durably.
    static std::size_t Recover(const std::filesystem::path& directory);

    // The contents the journal holds for a file that does not hold them (a rewrite or a replay of
    // it failed): what a load of that record is to read. Nothing for any other file.
    std::optional<std::string_view> UnwrittenContents(const std::filesystem::path& path) const;
    // When the last batch rewrote the file in place: its time of last change after that.
    std::optional<std::filesystem::file_time_type> RewrittenAt(const std::filesystem::path& path) const;

    // The name a file has in the journal: its path below the directory, or nothing when it lies
    // elsewhere.
    std::optional<std::string> NameInJournal(const std::filesystem::path& path) const;

    // Test hook: where a simulated crash can strike. When it returns true the journal stops at
    // once, as a killed process would, and does nothing more until it is destroyed.
    enum class CrashPoint { JournalFlushed, FileRewritten, SlotEmptied };
    using CrashHook = std::function<bool(CrashPoint point)>;
    static CrashHook SetCrashHookForTests(CrashHook hook);

private:
    struct Pending {
        std::string contents;
        unsigned int mode = 0600;
        // The file holds these contents; false after its rewrite failed.
        bool inPlace = false;
        // And they are on the device, so the journal need not hold them any more.
        bool durable = false;
        std::optional<std::filesystem::file_time_type> rewrittenAt;
    };

    static std::size_t Replay(const std::filesystem::path& directory,
                              std::map<std::string, Pending>& unreplayed);
    bool Crashes(CrashPoint point);
    std::error_code WriteJournal(const std::map<std::string, Pending>& pending);
    std::error_code EmptySlots();
    std::error_code FlushRewrittenFiles();

    std::filesystem::path directory_;
    std::map<std::string, Pending> pending_;
    std::size_t pendingBytes_ = 0;
    std::uint64_t sequence_ = 0;
    std::size_t nextSlot_ = 0;
    int batches_ = 0;
    // Since the last checkpoint that worked; only the first of a row is reported.
    int failedCheckpoints_ = 0;
    bool opened_ = false;
    bool crashed_ = false;
};

}  // namespace tobrins::userdata
