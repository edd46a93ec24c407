/*
 * Moves records between memory and their JSON files. Save requests collect in a buffer with one
 * entry per path; a timer tick or a forced save serialises a copy of that buffer, writes the
 * changed files as one batch through the save journal and keeps what failed for the next attempt.
 * Loading looks in the buffer, then in the journal, then at the file, so the newest state wins.
 * Both directions share what is remembered per path: contents last read or written, failures, and
 * files that could not be read and so must not be written over.
 */
#include "userdata/UserDataSaver.h"

#include "userdata/CredentialJson.h"
#include "userdata/DataDirectoryNames.h"
#include "userdata/PrivateFiles.h"
#include "userdata/SaveJournal.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "common/CurrentEvent.h"
#include "common/DirectoryConstants.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/ExceptionData.h"
#include "common/ExceptionExtensions.h"
#include "common/SaveDirectoryName.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/PosixFile.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {

namespace {

using platform::device::AtomicFile;
using platform::device::FileSystem;
using platform::log::Logger;

// The wait before the one retry of files whose temporary copy disappeared. It blocks the calling
// thread, so it has to stay short.
constexpr std::chrono::milliseconds VanishedFileRetryDelay{16};

// A record's file name comes from code, but it still must not lead out of its directory.
bool IsPlainFileName(std::string_view name) {
    // The text comparisons of paths below rest on this too: with no separator in the name, what
    // follows the last '/' is the whole name.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// What follows the last separator: the file name of a path that ends in a plain file name.
std::string_view LastComponent(const std::filesystem::path& path) {
    // The result is a view into the path's own text, so it is valid only while that path lives
    // unchanged.
    const std::string_view text = path.native();
    const auto separator = text.rfind('/');
    return separator == std::string_view::npos ? text : text.substr(separator + 1);
}

// What precedes the last separator: parent_path() of a path that ends in a plain file name.
std::string_view DirectoryText(const std::filesystem::path& path) {
    const std::string_view text = path.native();
    const auto separator = text.rfind('/');
    if (separator == std::string_view::npos) {
        return {};
    }
    // A leading separator is kept: "/a.json" gives "/" rather than an empty text, and
    // "/save/Main/a.json" gives "/save/Main".
    return text.substr(0, separator == 0 ? 1 : separator);
}

// LastComponent(path) == fileName, for a plain file name, without looking for the separator.
bool EndsWithFileName(const std::filesystem::path& path, std::string_view fileName) {
    const std::string_view text = path.native();
    // The name must be the whole text or follow a separator: "mylevel.json" ends with "level.json"
    // but is another file.
    return text.ends_with(fileName) &&
           (text.size() == fileName.size() || text[text.size() - fileName.size() - 1] == '/');
}

// Returns a view for the parser, so the text passed in must outlive the result. The text itself
// keeps its mark, and LoadInto remembers it in that form.
std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(UserDataSaverUtil::ByteOrderMark)) {
        text.remove_prefix(UserDataSaverUtil::ByteOrderMark.size());
    }
    return text;
}

[[noreturn]] void ThrowFileError(std::error_code code, const std::string& what) {
    throw std::system_error(code, what);
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// -1 for an empty text, 0 when nothing was written or read.
long long TextLength(const std::optional<std::string>& text) {
    if (!text.has_value()) {
        return 0;
    }
    return text->empty() ? -1 : static_cast<long long>(text->size());
}

std::string UtcStamp() {
    const std::time_t seconds = static_cast<std::time_t>(platform::time::WallClock::Current().UnixSeconds());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Beside the broken file, under a name no reader of records looks for; never over another file.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    const std::string base = path.filename().string() + "." + UtcStamp();
    std::filesystem::path candidate = path.parent_path() / (base + ".broken");
    // The stamp counts whole seconds, so a second broken copy of one file within the same second
    // gets "-2" before the ending, the next one "-3". The ending also keeps these copies out of a
    // listing of ".json" files.
    for (int index = 2; FileSystem::Exists(candidate); ++index) {
        candidate = path.parent_path() / fmt::format("{}-{}.broken", base, index);
    }
    return candidate;
}

void Report(const common::ErrorData& prototype) {
    common::ErrorData error = prototype;
    // With no reporter installed the error goes to the log, so it still leaves a trace.
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        reporter->ReportError(error);
    } else {
        Logger::Error("{}: {}", error.Group, error.Reason);
    }
}

// The failure itself, without what was attached to it on the way.
std::string Reason(std::exception_ptr exception) {
    // Rethrowing is how the type behind an exception_ptr is found. Wrappers are opened
    // recursively, so a failure with data attached several times still gives its innermost
    // message. ReportFailures compares this text to recognise a repeated failure.
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const common::ExceptionWithData& wrapper) {
        return Reason(wrapper.Inner());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

// Looks through the wrappers as Reason does. The comparison is with the portable condition, so the
// system's own ENOSPC code matches; a failure that is no system_error counts as something other
// than a full disk.
bool IsNoSpace(std::exception_ptr exception) {
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const common::ExceptionWithData& wrapper) {
        return IsNoSpace(wrapper.Inner());
    } catch (const std::system_error& error) {
        return error.code() == std::errc::no_space_on_device;
    } catch (...) {
        return false;
    }
}

}  // namespace

UserDataSaver::UserDataSaver(IAnrSupervisor& anrManager) : anrManager_(anrManager) {}

// The timer's subscription ends first, so no tick starts a save while the journal is checkpointed.
// Records still in the buffer are not written here; whoever needs them on disk calls ForceSave
// before.
UserDataSaver::~UserDataSaver() {
    disposables_.Dispose();
    if (journal_ != nullptr) {
        journal_->Checkpoint();
    }
}

void UserDataSaver::Initialize() {
    // Until this subscription exists, only ForceSave writes the buffer. The handler captures this,
    // so the subscription is held in disposables_ and must end before the saver does.
    disposables_.Add(timer_.Subscribe([this](std::int64_t) { SaveBuffer(); }));
}

// LoadInto opens the journal as well before it reads a file, so this call lets recovery happen
// earlier. It matters for readers that go straight to the files, such as ReadEventDocument.
void UserDataSaver::RecoverJournal() {
    Journal().Open();
}

void UserDataSaver::Checkpoint() {
    // Tests the pointer instead of calling Journal(), which would create a journal just to
    // checkpoint it.
    if (journal_ != nullptr) {
        journal_->Checkpoint();
    }
}

// Makes the journal on first use and binds it to one global directory. When that directory
// changes, the old journal is checkpointed and then destroyed, so a reference returned earlier
// must not be kept across such a change.
SaveJournal& UserDataSaver::Journal() {
    const std::filesystem::path directory = GlobalDirectoryPath();
    if (journal_ == nullptr || journal_->Directory() != directory) {
        if (journal_ != nullptr) {
            journal_->Checkpoint();
        }
        journal_ = std::make_unique<SaveJournal>(directory);
    }
    return *journal_;
}

// Ends the periodic saves. The buffer and the journal stay as they are, so ForceSave still writes
// afterwards.
void UserDataSaver::Dispose() {
    disposables_.Clear();
}

// Keeps at most one entry per path, so a later record for the same file replaces the earlier one.
// The entry shares ownership of the record but holds object and type as bare pointers: object must
// stay valid as long as the record lives, and type as long as the entry. A clean record is
// ignored, and while saving is locked a dirty one stays dirty, so a request after the unlock still
// takes it.
void UserDataSaver::AddToBuffer(std::shared_ptr<ISavable> record, const void* object,
                                const platform::reflect::ValueType& type) {
    if (!record->IsDirty() || isSaveFunctionalLocked_) {
        return;
    }
    std::filesystem::path path;
    try {
        path = record->DirectoryPath() / record->FileName();
        if (!IsPlainFileName(record->FileName())) {
            throw std::invalid_argument("the record's file name is not a plain file name: " +
                                        record->FileName());
        }
    } catch (...) {
        // The record stays dirty, so a later request, once its place is known, still writes it.
        Logger::Exception(std::current_exception(), "A record to save has no valid path");
        return;
    }
    // Cleared at the request, not after the write: a change made while the entry waits sets the
    // mark again. The entry refers to the live record, which is serialised only when the buffer is
    // written, so such a change can already go out with this entry. A failed write loses nothing
    // either, because the entry stays buffered.
    record->SetIsDirty(false);
    BufferEntry entry{std::move(path), std::move(record), object, &type};
    // A path comparison walks every component; the file names, plain by now, tell most records
    // apart at the cost of comparing the ends of two strings, and a forced save asks for all of
    // them at once.
    const std::string_view fileName = LastComponent(entry.path);
    const auto existing =
        std::find_if(saveBuffer_.begin(), saveBuffer_.end(), [&](const BufferEntry& buffered) {
            return EndsWithFileName(buffered.path, fileName) && buffered.path == entry.path;
        });
    // Replacing in place keeps the order of the first requests: after A, B and A again the buffer
    // holds the newer A, then B. fileName views entry.path, so it must not be used once the entry
    // is moved.
    if (existing != saveBuffer_.end()) {
        *existing = std::move(entry);
    } else {
        saveBuffer_.push_back(std::move(entry));
    }
}

// Does the same work as a timer tick, at once and on the calling thread. The checks at the top of
// SaveBuffer apply here too, so the call can return with the buffer unwritten.
void UserDataSaver::ForceSave() {
    SaveBuffer();
}

// Writes what is waiting and keeps what could not be written. While saving is locked, or shortly
// after the supervisor saw an ANR, it returns with the buffer untouched and a later call tries
// again.
void UserDataSaver::SaveBuffer() {
    // A listener of the level trigger that forces a save while one runs waits for the next one:
    // the batch being written owns the serializer.
    if (isSaving_ || isSaveFunctionalLocked_ || saveBuffer_.empty() || anrManager_.HadAnrRecently()) {
        return;
    }
    isSaving_ = true;
    anrManager_.PauseANRSupervisor();
    // A copy, because listeners called during the write may add to saveBuffer_ and so move or
    // replace its entries. The copies share ownership of the records and keep them alive until the
    // end of this method.
    const std::vector<BufferEntry> batch = saveBuffer_;
    std::vector<Failure> failures;
    try {
        failures = Save(batch);
    } catch (...) {
        failures.clear();
        // An exception that leaves Save does not tell which files were written, so the whole batch
        // counts as failed and stays buffered.
        for (const BufferEntry& entry : batch) {
            failures.push_back(Failure{entry.path, std::current_exception()});
        }
    }
    // Only what was written leaves the buffer: a request made while writing (a listener of the
    // level trigger) is kept for the next write, and so is every record that failed.
    std::erase_if(saveBuffer_, [&batch, &failures](const BufferEntry& entry) {
        // Suppose A and B are in the batch, B fails, and a new record A2 was buffered for A's path
        // meanwhile. B stays because its path failed, and A2 stays because its record is not the
        // one in the batch.
        const bool failed = std::any_of(failures.begin(), failures.end(), [&entry](const Failure& failure) {
            return failure.path == entry.path;
        });
        // The records tell the entries apart before their paths need comparing.
        return !failed && std::any_of(batch.begin(), batch.end(), [&entry](const BufferEntry& written) {
            return written.record == entry.record && written.path == entry.path;
        });
    });
    ReportFailures(batch, failures);
    serializer_.Clear();
    anrManager_.ResumeANRSupervisor();
    // Reset last, so that a save asked for while the failures are reported returns at once instead
    // of running inside this one.
    isSaving_ = false;
}

// Settles the files that recovered first, then logs the failures that are new. failures_ lasts
// from one save to the next, which is how a repeated failure is recognised; a path that is written
// again is removed, so a later failure of it is logged afresh.
void UserDataSaver::ReportFailures(const std::vector<BufferEntry>& batch,
                                   const std::vector<Failure>& failures) {
    for (const BufferEntry& entry : batch) {
        const auto known = failures_.find(entry.path);
        const bool failed = std::any_of(failures.begin(), failures.end(), [&entry](const Failure& failure) {
            return failure.path == entry.path;
        });
        if (known != failures_.end() && !failed) {
            Logger::Log("UserDataSaver> {} is written again, after {} failed attempts", entry.path.string(),
                        known->second.attempts);
            failures_.erase(known);
        }
    }
    if (failures.empty()) {
        return;
    }
    // One text for the whole batch, such as "[a.json, b.json]", attached to each logged failure to
    // show what was being saved together. The opening bracket makes the size 1, so no comma
    // precedes the first path.
    std::string paths = "[";
    for (const BufferEntry& entry : batch) {
        paths += (paths.size() > 1 ? ", " : "") + entry.path.string();
    }
    paths += "]";
    bool diskFull = false;
    for (const Failure& failure : failures) {
        const bool noSpace = IsNoSpace(failure.error);
        // Noted before repeated failures are skipped below, so a disk that stays full still puts
        // the timer to sleep when nothing is logged.
        diskFull = diskFull || noSpace;
        const std::string reason = Reason(failure.error);
        WriteFailure& known = failures_[failure.path];
        // Refreshed at each attempt, also for a failure that is not logged again, since a later
        // attempt may get the record into the journal.
        known.inJournal = failure.inJournal;
        ++known.attempts;
        // attempts counts the failures in a row for one reason: failing with X, X and then Y gives
        // 1, 2 and 1, and the second X is not logged.
        if (known.attempts > 1 && known.reason == reason) {
            // The same file failing the same way at every tick says nothing new.
            continue;
        }
        known.path = failure.path;
        known.reason = reason;
        known.attempts = 1;
        std::exception_ptr error = common::ExceptionExtensions::AddData(failure.error, "saveBuffer", paths);
        if (noSpace) {
            common::ExceptionExtensions::LogTobrinsException(error, "Disk full");
        } else {
            common::ExceptionExtensions::LogTobrinsException(error);
        }
    }
    // A full disk would fail the next tick in the same way, so the timer is told to sleep.
    // ForceSave does not go through the timer and still tries.
    if (diskFull) {
        timer_.Sleep();
    }
}

// Joins two kinds of loss: buffered records whose writes failed, and changes refused because their
// file could not be read. A buffered record not tried yet is not listed, nor is an unread file
// that nothing has tried to save.
std::vector<UserDataSaver::WriteFailure> UserDataSaver::UnwrittenRecords() const {
    std::vector<WriteFailure> unwritten;
    for (const BufferEntry& entry : saveBuffer_) {
        if (const auto known = failures_.find(entry.path); known != failures_.end()) {
            unwritten.push_back(known->second);
        }
    }
    for (const auto& [path, unread] : unreadPaths_) {
        if (unread.refusals > 0) {
            // The refusals stand in for the attempts. A refused record is never serialised, so the
            // journal has not taken it either, hence false for inJournal.
            unwritten.push_back(WriteFailure{path, unread.reason, unread.refusals, false});
        }
    }
    return unwritten;
}

// Asking counts: each call on a marked path adds one refusal, so Save asks once per record. The
// count before the increment is compared, so the log line comes with the first refusal and not
// with later ones.
bool UserDataSaver::RefusesToWrite(const std::filesystem::path& path) {
    const auto unread = unreadPaths_.find(path);
    if (unread == unreadPaths_.end()) {
        return false;
    }
    if (unread->second.refusals++ == 0) {
        Logger::Error("UserDataSaver> {} is not written over ({}); the changes to its record are not saved",
                      path.string(), unread->second.reason);
    }
    return true;
}

// An existing mark keeps its reason and its count, so a file that fails to load a second time does
// not lose the refusals so far. LoadInto takes the mark away once the record is read, the file is
// missing or it has been put aside.
void UserDataSaver::MarkUnread(const std::filesystem::path& path, std::string reason) {
    unreadPaths_.try_emplace(path, Unread{std::move(reason), 0});
}

// The caller notes the counter before it fills the record; another value afterwards, say 5 before
// and 7 after, means that this record held values that could not be opened. It must run after
// LoadInto has removed the path's old mark, or the mark set here would be lost with it.
bool UserDataSaver::NoteLockedCredentials(const std::filesystem::path& path, std::uint64_t lockedBefore) {
    if (CredentialJson::LockedValuesRead() == lockedBefore) {
        return false;
    }
    // Its credentials loaded empty; a save would write the empty values over the sealed ones
    // that the key opens again once it can be read.
    MarkUnread(path, "its credentials cannot be opened while the key file cannot be read");
    Logger::Error("UserDataSaver> the credentials in {} cannot be opened while the key file cannot be read",
                  path.string());
    return true;
}

// Spares a write when the file already holds these bytes. The remembered contents, the size on
// disk and the modification time must all agree; a file edited elsewhere to the same length still
// differs in its time and is written again.
bool UserDataSaver::IsUnchanged(const std::filesystem::path& path, std::string_view contents) const {
    const auto known = knownContents_.find(path);
    if (known == knownContents_.end() || known->second.contents != contents) {
        return false;
    }
    // Someone else may have removed or replaced the file since.
    std::uint64_t size = 0;
    std::filesystem::file_time_type time;
    return !platform::device::PosixFile::SizeAndTime(path, size, time) && size == contents.size() &&
           time == known->second.time;
}

// Takes the time from the disk, so it belongs after the read or write it describes. Without a time
// the contents could not be checked later; the entry is then dropped, and the next save writes the
// file.
void UserDataSaver::NoteKnown(const std::filesystem::path& path, std::string contents) {
    std::error_code code;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, code);
    if (code) {
        knownContents_.erase(path);
        return;
    }
    knownContents_.insert_or_assign(path, KnownFile{std::move(contents), time});
}

// Works in passes: serialise, create the directories, leave out unchanged files, write the rest as
// one batch, then record the outcomes. A record that fails in one of them is returned as a Failure
// with its path, which keeps it in the buffer.
std::vector<UserDataSaver::Failure> UserDataSaver::Save(const std::vector<BufferEntry>& records) {
    std::vector<Failure> failures;
    // Everything is serialised before the first file is touched; a record that cannot be
    // serialised costs no other file of the batch.
    std::vector<const BufferEntry*> serialized;
    for (const BufferEntry& entry : records) {
        // A refusal is not returned as a failure, so SaveBuffer drops the entry; UnwrittenRecords
        // tells of it through unreadPaths_ instead.
        if (RefusesToWrite(entry.path)) {
            continue;
        }
        try {
            serializer_.Serialize(entry.object, *entry.type, entry.record->SerializerSettings(), entry.path);
            serialized.push_back(&entry);
        } catch (...) {
            failures.push_back(Failure{entry.path, std::current_exception()});
        }
    }
    // Keyed by the directory's text: the paths end in plain file names, so what precedes the
    // last separator is the directory, and no path of its own needs building per record.
    std::map<std::string_view, std::exception_ptr> directories;
    // The keys are views into the batch's own paths, which outlive the map. Two records in
    // "/save/Main" share one key and one attempt to create the directory.
    for (const BufferEntry* entry : serialized) {
        const std::string_view directory = DirectoryText(entry->path);
        if (directories.contains(directory)) {
            continue;
        }
        std::error_code code;
        std::filesystem::create_directories(std::filesystem::path(directory), code);
        // A directory that exists already is no error for create_directories. The outcome is kept
        // per directory, null for success, so one that cannot be made fails its own records and no
        // others.
        directories.emplace(directory,
                            code ? std::make_exception_ptr(std::system_error(
                                       code, "Could not create the save directory " + std::string(directory)))
                                 : std::exception_ptr());
    }

    std::vector<platform::device::AtomicFile::BatchEntry> writes;
    for (const UserDataSaverUtil::Record& record : serializer_.Records()) {
        if (const std::exception_ptr& error = directories.at(DirectoryText(record.FilePath))) {
            failures.push_back(Failure{record.FilePath, error});
            continue;
        }
        const std::string_view data = record.GetData();
        // Neither written nor counted as a failure, so the record leaves the buffer as if it had
        // been written.
        if (IsUnchanged(record.FilePath, data)) {
            continue;
        }
        // Mode 0600 lets only the owner read and write the file. The contents are a view into the
        // serializer's text, so the serializer must not be cleared before this method is done with
        // the writes.
        writes.push_back({record.FilePath, data, 0600u, {}});
    }
    WriteFiles(writes);
    // Each file's outcome is in its error. A success refreshes the remembered contents; a failure
    // forgets them, because what the file holds is then no longer certain and the next save must
    // not skip it.
    for (const platform::device::AtomicFile::BatchEntry& write : writes) {
        if (!write.error) {
            // The journal took the file's time on its way out; a second look would walk the path again.
            if (const auto rewritten =
                    journal_ != nullptr ? journal_->RewrittenAt(write.path) : std::nullopt) {
                // The last save's copy takes the new bytes into the memory it already has.
                KnownFile& known = knownContents_[write.path];
                known.contents.assign(write.contents);
                known.time = *rewritten;
            } else {
                NoteKnown(write.path, std::string(write.contents));
            }
            continue;
        }
        knownContents_.erase(write.path);
        std::exception_ptr error = std::make_exception_ptr(
            std::system_error(write.error, "Could not write the save file " + write.path.string()));
        error = common::ExceptionExtensions::AddData(error, "tmpFilePath",
                                                     AtomicFile::TemporaryPath(write.path).string());
        error = common::ExceptionExtensions::AddData(error, "filePath", write.path.string());
        // The record counts as held by the journal only when the journal's text equals the one
        // that failed; an older text does not do. With no journal or no entry the empty optional
        // compares unequal, which gives false.
        const std::optional<std::string_view> journaled =
            journal_ != nullptr ? journal_->UnwrittenContents(write.path) : std::nullopt;
        failures.push_back(Failure{write.path, error, journaled == write.contents});
    }
    return failures;
}

// Leaves the outcome of each file in its entry's error. When the journal reports success for the
// batch, the retry below is not considered.
void UserDataSaver::WriteFiles(std::vector<platform::device::AtomicFile::BatchEntry>& writes) {
    for (const platform::device::AtomicFile::BatchEntry& write : writes) {
        // Fires before the write, once for each path that contains the text anywhere. The
        // listeners run in the middle of a save, so one they force returns at once, and what they
        // request goes into the buffer and not into this batch.
        if (write.path.string().find("level.json") != std::string::npos) {
            levelSaveTrigger_.OnNext(std::string());
        }
    }
    if (Journal().Write(writes)) {
        return;
    }
    // A temporary file can vanish under us (a cleaner of the data directory); those once more.
    std::vector<platform::device::AtomicFile::BatchEntry> vanished;
    for (const platform::device::AtomicFile::BatchEntry& write : writes) {
        // The entries are built anew with an empty error, so the second attempt reports its own
        // outcome. Other errors are not retried here; they wait in the buffer for the next save.
        if (write.error == std::errc::no_such_file_or_directory) {
            vanished.push_back({write.path, write.contents, write.mode, {}});
        }
    }
    if (vanished.empty()) {
        return;
    }
    std::this_thread::sleep_for(VanishedFileRetryDelay);
    Journal().Write(vanished);
    // The caller looks only at writes, so the second outcome is copied back by path. A success
    // carries an empty error and clears the first one; a file that failed again keeps its new
    // error.
    for (platform::device::AtomicFile::BatchEntry& write : writes) {
        for (const platform::device::AtomicFile::BatchEntry& again : vanished) {
            if (again.path == write.path) {
                write.error = again.error;
            }
        }
    }
}

// A flag, not a counter: one unlock ends the lock however often it was set. Entries already
// buffered stay there and are written after the unlock.
void UserDataSaver::LockSaveFunctional() {
    isSaveFunctionalLocked_ = true;
}

void UserDataSaver::UnLockSaveFunctional() {
    isSaveFunctionalLocked_ = false;
}

// Drops the waiting records unwritten, and the journal's contents with them, since a replay could
// otherwise bring them back. The records lost their dirty mark when they were buffered, so they
// are saved again only after being marked anew.
void UserDataSaver::CleanBuffer() {
    saveBuffer_.clear();
    if (journal_ != nullptr) {
        journal_->Discard();
    }
}

// Forgets what is held about files at or below the roots; changes still waiting there are dropped,
// not written. Later saves of such a path are neither refused nor compared with old contents. The
// result is the journal's answer to letting go of the same roots.
bool UserDataSaver::ReleaseFiles(const std::vector<std::filesystem::path>& roots) {
    const auto released = [&roots](const std::filesystem::path& path) {
        return std::any_of(roots.begin(), roots.end(), [&path](const std::filesystem::path& root) {
            return SaveJournal::IsAtOrBelow(path, root);
        });
    };
    std::erase_if(saveBuffer_, [&released](const BufferEntry& entry) { return released(entry.path); });
    std::erase_if(knownContents_, [&released](const auto& known) { return released(known.first); });
    std::erase_if(failures_, [&released](const auto& failure) { return released(failure.first); });
    std::erase_if(unreadPaths_, [&released](const auto& unread) { return released(unread.first); });
    return Journal().Release(roots);
}

std::vector<std::filesystem::path> UserDataSaver::BufferedPaths() const {
    std::vector<std::filesystem::path> paths;
    paths.reserve(saveBuffer_.size());
    for (const BufferEntry& entry : saveBuffer_) {
        paths.push_back(entry.path);
    }
    return paths;
}

// Fills the record through request.populate and returns true, or returns false when the defaults
// are to stand, with lastLoadOutcome_ telling Missing from Replaced. It throws when the file
// cannot be looked for, read or put aside, and marks the path in these cases so that no save
// writes over it. After a throw lastLoadOutcome_ still holds the outcome of an earlier load.
bool UserDataSaver::LoadInto(const LoadRequest& request) {
    const std::filesystem::path& directory = request.directory;
    const std::filesystem::path path = directory / request.fileName;
    bool directoryExists1 = false;
    bool directoryExists2 = false;
    bool fileExists1 = false;
    bool fileExists2 = false;
    std::optional<std::string> text;

    // Captures by reference, so the text shows how far the load had come when it is called: a flag
    // still False was either not reached or found nothing.
    const auto details = [&](const std::string& message) {
        return fmt::format(
            "{}\nPRUVO2-1324\ndirectoryPath:{} fileName:{} directoryExists1:{} directoryExists2:{} "
            "filePath:{} "
            "fileExists1:{} fileExists2:{} length1:{} length2:{} ",
            message, directory.string(), request.fileName, Bool(directoryExists1), Bool(directoryExists2),
            path.string(), Bool(fileExists1), Bool(fileExists2), 0, TextLength(text));
    };

    // A write of this file still waiting in the buffer holds what the player has; the file is
    // older.
    if (const auto buffered = std::find_if(saveBuffer_.begin(), saveBuffer_.end(),
                                           [&path](const BufferEntry& entry) { return entry.path == path; });
        buffered != saveBuffer_.end()) {
        // Goes through a document instead of handing out the buffered record, so the loaded record
        // is an object of its own and the buffered one still waits for its write.
        request.populate(platform::json::ToDomErased(buffered->object, *buffered->type,
                                                     buffered->record->SerializerSettings()));
        lastLoadOutcome_ = LoadOutcome::Read;
        return true;
    }

    // Only a replayed journal leaves the files to be read; one the disk did not let be replayed
    // holds the records whose files may be torn.
    SaveJournal& journal = Journal();
    journal.Open();
    if (const std::optional<std::string_view> journaled = journal.UnwrittenContents(path)) {
        // A text that does not parse, is no object or does not fit the record does not end the
        // load: control reaches the log line below, and the file is tried.
        try {
            const std::optional<platform::json::Value> document =
                platform::json::JsonParser::ParseDocument(WithoutByteOrderMark(*journaled));
            if (document.has_value() && document->IsObject()) {
                const std::uint64_t lockedBefore = CredentialJson::LockedValuesRead();
                request.populate(*document);
                unreadPaths_.erase(path);
                NoteLockedCredentials(path, lockedBefore);
                lastLoadOutcome_ = LoadOutcome::Read;
                return true;
            }
        } catch (const std::exception&) {
        }
        Logger::Error("UserDataSaver> the save journal holds no record for {}; its file is read instead",
                      path.string());
    }

    // Failures in this part go to the caller with the details attached. Unlike an unusable text
    // further down, a file that cannot be reached does not lead to defaults, because the player's
    // data may still be in it.
    try {
        if (!IsPlainFileName(request.fileName)) {
            throw std::invalid_argument("The record's file name is not a plain file name: " +
                                        request.fileName);
        }
        directoryExists1 = FileSystem::DirectoryExists(directory);
        directoryExists2 = directoryExists1;
        std::error_code code;
        const std::filesystem::file_status status = std::filesystem::status(path, code);
        // A missing file is an ordinary answer. Another error, such as a denied directory, leaves
        // open whether a save exists, so it must not pass for a first start.
        if (code && code != std::errc::no_such_file_or_directory) {
            MarkUnread(path, "its file could not be looked for: " + code.message());
            ThrowFileError(code, "Could not look for the save file " + path.string());
        }
        fileExists1 = std::filesystem::exists(status);
        fileExists2 = fileExists1;
        if (!fileExists1) {
            // Normal on a first start; the record containers say once how many start afresh.
            platform::log::DebugLog::Write("Save file in path {} doesnt exist", path.string());
            // With no file there is nothing to protect or to compare with, so an older mark and
            // the remembered contents go, and the next save may create the file.
            unreadPaths_.erase(path);
            knownContents_.erase(path);
            lastLoadOutcome_ = LoadOutcome::Missing;
            return false;
        }
        platform::device::PosixFile file = platform::device::PosixFile::OpenForReading(path, code);
        // Set before reading, so the details show length -1 for a file that is empty; after a
        // failed read the reset below makes it 0.
        text.emplace();
        if (!code) {
            code = file.ReadAll(*text);
        }
        if (code) {
            text.reset();
            MarkUnread(path, "its file could not be read: " + code.message());
            ThrowFileError(code, "Could not read the save file " + path.string());
        }
    } catch (...) {
        std::rethrow_exception(common::ExceptionExtensions::AddData(
            std::current_exception(), "details",
            details(platform::log::DescribeException(std::current_exception()))));
    }

    std::exception_ptr unreadable;
    try {
        std::optional<platform::json::Value> document =
            platform::json::JsonParser::ParseDocument(WithoutByteOrderMark(*text));
        // No document or a bare null is reported under its own heading as well. The throw is
        // caught below, so the file is then put aside like other unusable ones.
        if (!document.has_value() || document->IsNull()) {
            Report(common::ErrorData{"Save Issue", "type: " + request.typeName, std::string(), {}});
            throw std::runtime_error("Save Issue");
        }
        if (!document->IsObject()) {
            throw platform::json::JsonError("a saved record must be a JSON object");
        }
        // The counters are shared by all records, so only their change across populate tells
        // something about this one.
        const std::uint64_t plainBefore = CredentialJson::PlainValuesRead();
        const std::uint64_t lockedBefore = CredentialJson::LockedValuesRead();
        request.populate(*document);
        unreadPaths_.erase(path);
        // Remembered only after the record accepted the text, so a later save that yields the same
        // bytes can skip the write.
        NoteKnown(path, std::move(*text));
        lastLoadOutcome_ = LoadOutcome::Read;
        const bool locked = NoteLockedCredentials(path, lockedBefore);
        if (request.ownerOnly) {
            if (!PrivateFiles::IsOwnerOnly(path)) {
                PrivateFiles::RestrictToOwner(path);
            }
            // Not while some credentials are locked: those were loaded empty, and writing the
            // record back now would replace their sealed values with empty ones.
            if (CredentialJson::PlainValuesRead() != plainBefore && !locked) {
                SealPlainCredentials(request, path);
            }
        }
        return true;
    } catch (const std::exception& error) {
        // A parser's message quotes the text it stopped at, and a credential must not reach a report.
        const std::string message = request.ownerOnly
                                        ? std::string(
                                              "the file holds no readable record (its text is not shown: it "
                                              "holds credentials)")
                                        : std::string(error.what());
        unreadable = common::ExceptionExtensions::AddData(
            request.ownerOnly ? std::make_exception_ptr(std::runtime_error(message))
                              : std::current_exception(),
            "details", details(message));
    }

    // An unusable file must not stop the game, and the player's data in it must not be lost:
    // it is kept aside for a later repair, and the record starts from its defaults. Its file is
    // made again by the record's first save.
    common::ExceptionExtensions::LogTobrinsException(unreadable);
    const std::filesystem::path aside = AsidePath(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    // With the file still in its place, going on from defaults would let the next save write over
    // it, so the path is marked and the load fails.
    if (code) {
        MarkUnread(path, "its unreadable file could not be kept aside: " + code.message());
        std::rethrow_exception(common::ExceptionExtensions::AddData(
            std::make_exception_ptr(std::system_error(
                code, "Could not keep the unreadable save file " + path.string() + " aside")),
            "details", details("the unreadable file stays where it is")));
    }
    // The copy put aside still holds the credentials, so it is restricted like the file it came
    // from.
    if (request.ownerOnly) {
        PrivateFiles::RestrictToOwner(aside);
    }
    Logger::Error("The unreadable save file {} was kept as {}; the record starts from its defaults",
                  path.string(), aside.string());
    unreadPaths_.erase(path);
    knownContents_.erase(path);
    // Differs from Missing so that the caller can tell lost progress from a first start.
    lastLoadOutcome_ = LoadOutcome::Replaced;
    return false;
}

// Writes the record just loaded straight back to its file, past the buffer and the journal.
// Neither a failing serialisation nor a failing write ends the load, because the record is filled
// already.
void UserDataSaver::SealPlainCredentials(const LoadRequest& request, const std::filesystem::path& path) {
    std::string sealed;
    try {
        sealed = request.loadedText();
    } catch (...) {
        Logger::Warning("UserDataSaver> the plain credentials of {} stay plain until its next save: {}",
                        path.string(), platform::log::DescribeException(std::current_exception()));
        return;
    }
    std::error_code code;
    if (AtomicFile::Write(path, sealed, &code)) {
        // Durable already: no replay may put back what the journal held for it.
        if (journal_ != nullptr) {
            journal_->Forget(path);
        }
        NoteKnown(path, std::move(sealed));
        Logger::Log("UserDataSaver> the plain credentials an older build left in {} are sealed",
                    path.string());
    }
}

// Reads from the disk alone: the buffer and the journal are not asked, so changes still waiting
// there are not seen. Nothing is remembered or put aside. A bad id or name, a file without
// readable text and a document that is no object all throw.
platform::json::Value UserDataSaver::ReadEventDocument(std::string_view eventId,
                                                       const std::string& fileName) const {
    const std::optional<std::filesystem::path> directory =
        common::SaveDirectoryName::Join(GlobalDirectoryPath(), eventId);
    if (!directory.has_value()) {
        throw std::invalid_argument("The event id is no valid directory name: " + std::string(eventId));
    }
    if (!IsPlainFileName(fileName)) {
        throw std::invalid_argument("The record's file name is not a plain file name: " + fileName);
    }
    const std::filesystem::path path = *directory / fileName;
    const std::optional<std::string> text = FileSystem::ReadAllText(path);
    if (!text.has_value()) {
        ThrowFileError(std::make_error_code(std::errc::no_such_file_or_directory),
                       "Could not read the save file " + path.string());
    }
    std::optional<platform::json::Value> document =
        platform::json::JsonParser::ParseDocument(WithoutByteOrderMark(*text));
    if (!document.has_value() || !document->IsObject()) {
        throw platform::json::JsonError("The save file " + path.string() + " holds no record");
    }
    return std::move(*document);
}

// A reserved name, an invalid id and a missing directory end without an exception; the existing
// directory of the main event and a failed deletion throw.
void UserDataSaver::DeleteDirectory(std::string_view eventId) {
    if (DataDirectoryNames::IsReserved(eventId)) {
        platform::log::Logger::Error(
            "SaveDirectory> Refused to delete {:?}: the data directory keeps it for itself", eventId);
        return;
    }
    const std::optional<std::filesystem::path> directory =
        common::SaveDirectoryName::Join(GlobalDirectoryPath(), eventId);
    if (!directory.has_value()) {
        return;
    }
    if (!FileSystem::DirectoryExists(*directory)) {
        return;
    }
    if (eventId == common::CurrentEvent::MainEventId) {
        throw std::logic_error("Attempt to delete main event.");
    }
    if (!FileSystem::DeleteDirectory(*directory)) {
        throw std::runtime_error("Could not delete the directory " + directory->string());
    }
    // Done after the deletion has succeeded. The journal must forget these files as well, or a
    // replay could bring them back.
    std::erase_if(knownContents_,
                  [&directory](const auto& known) { return known.first.parent_path() == *directory; });
    if (journal_ != nullptr) {
        journal_->ForgetUnder(*directory);
    }
}

// The prefix is compared with its case and says nothing of what follows it, so the whole name must
// also be valid as a directory name.
bool UserDataSaver::IsCommonDirectory(std::string_view name) {
    return common::SaveDirectoryName::IsValid(name) &&
           (name == common::CurrentEvent::MainEventId || name.starts_with("Event"));
}

// The default record passed in tells where to look; the loaded one is temporary and goes once this
// field is read.
std::int64_t UserDataSaver::LoadLastVisitTimeUtc() {
    return LoadNow(PersistentData{})->LastVisitTimeUtc;
}

// The demangler allocates its result with malloc, so it is released with free and not delete. When
// it fails, the mangled name is returned.
std::string UserDataSaver::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace tobrins::userdata
