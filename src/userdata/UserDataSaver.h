#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/CurrentEvent.h"
#include "common/DirectoryConstants.h"
#include "common/SaveDirectoryName.h"
#include "platform/device/AtomicFile.h"
#include "platform/json/Json.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/ISavable.h"
#include "userdata/IUserDataSaver.h"
#include "userdata/UserDataSaverTimer.h"
#include "userdata/UserDataSaverUtil.h"

namespace tobrins::userdata {

class IAnrSupervisor;
class SaveJournal;

// The one writer and reader of the player's record files: one compact UTF-8 JSON file per record.
//
// Writing is buffered: RequestSave only notes a dirty record under its file path (one entry per
// file, a later request replaces it) and clears its dirty mark; the buffer is written every 5
// seconds, or at once by ForceSave. A write serialises the whole batch first, then writes it
// through the save journal of the data directory (SaveJournal: one flushed journal file per
// batch, then the files rewritten in place), so that a failed write leaves the old file and a
// crash leaves, once the next start has replayed the journal, the old file or the new one. A file
// whose bytes would not change is not written. Errors never leave the saver: a record that cannot
// be written stays buffered and is tried again at the next tick, without holding back the others
// of its batch, and each failing file is reported once, not at every attempt. The buffer holds
// the record objects themselves, so a record is written as it is at the moment of writing, into
// the path it had when it was requested.
//
// Everything runs on the main thread.
class UserDataSaver final : public IUserDataSaver {
public:
    explicit UserDataSaver(IAnrSupervisor& anrManager);
    ~UserDataSaver() override;
    UserDataSaver(const UserDataSaver&) = delete;
    UserDataSaver& operator=(const UserDataSaver&) = delete;

    // Writes the buffer at every timer tick from now on.
    void Initialize();

    // Writes again what a run that did not end cleanly left in the save journal; before any
    // record loads (and after an interrupted restore is rolled back, whose backup holds the
    // journal of the progress it put aside). The first save does it too.
    void RecoverJournal();
    // Makes every file written so far durable and empties the journal; the end of a run does it,
    // and so does the saver's destruction.
    void Checkpoint();
    void Dispose();

    template <std::derived_from<ISavable> T>
    void RequestSave(const std::shared_ptr<T>& record) {
        TryAddToBuffer(record);
    }

    // Takes a dirty record into the buffer and clears its mark. A record that is not dirty, or any
    // record while saving is locked, is left as it is (still dirty, in the second case).
    template <std::derived_from<ISavable> T>
    void TryAddToBuffer(const std::shared_ptr<T>& record) {
        if (record == nullptr) {
            return;
        }
        AddToBuffer(record, static_cast<const void*>(record.get()), platform::reflect::ValueTypeOf<T>());
    }

    // Writes the buffer now, even while the timer sleeps after a full disk.
    void ForceSave();
    void SaveBuffer();

    // While locked, requests are ignored and nothing is written. What was buffered before stays
    // buffered and goes out with the first save after the lock is lifted (the next tick or forced
    // save), into the files it was requested for; a load of one of those files reads the buffered
    // record, which is newer than the file. Code that replaces record files itself (a restored
    // progress, a profile from the server, a clear of the player's data) must call ReleaseFiles
    // before it touches them, or the buffered records and the journal write the old contents
    // over its files.
    void LockSaveFunctional();
    void UnLockSaveFunctional();
    bool IsSaveFunctionalActive() const { return !isSaveFunctionalLocked_; }

    // Drops everything buffered (the records stay clean), and empties the journal once what it
    // holds is durable, so that no replay writes it over the files that replace the progress.
    void CleanBuffer();

    // Before other code removes or replaces the player's files under `roots` (a path names a
    // file, or a directory and all below it): nothing buffered for them is written any more, and
    // the journal gives them up durably, so that neither the next batch nor a replay after a
    // crash puts their old contents back. False when the journal could not give them up (a
    // failing disk); the caller must then leave the files as they are.
    [[nodiscard]] bool ReleaseFiles(const std::vector<std::filesystem::path>& roots);

    // A new record of the given record's type, read from its file (its directory, file name and
    // settings) once the save journal a run that did not end cleanly left is replayed; while the
    // journal holds contents the file could not take (a full disk), those are read instead. Loading
    // writes no record: a missing file gives the defaults, made by the record's first save. A file
    // that cannot be used (empty, "null", malformed, not an object) is reported, kept aside under a
    // time-stamped name, and the defaults are returned. A write of the file still buffered (failed,
    // or saving locked) is newer than the file and is what is read. The task fails only when the
    // file system does (the error carries "details"); such a file is never written over until a
    // later load reads it. A credential record is made private (0600) and sealed when it loads.
    template <std::derived_from<ISavable> T>
    platform::task::Task<std::unique_ptr<T>> Load(const T& record) {
        try {
            return platform::task::Task<std::unique_ptr<T>>::FromResult(LoadNow(record));
        } catch (...) {
            return platform::task::Task<std::unique_ptr<T>>::FromException(std::current_exception());
        }
    }

    // A record of another mode, read without loading that mode: the file named by a new record's
    // FileName in the directory of that event id. Throws when the id is no valid directory name,
    // the file is missing or unreadable, or holds no object (JsonError for malformed text).
    template <std::derived_from<ISavable> T>
    std::unique_ptr<T> Load(std::string_view eventId) {
        auto result = std::make_unique<T>();
        const platform::json::JsonSettings& settings = result->SerializerSettings();
        const platform::json::Value document = ReadEventDocument(eventId, result->FileName());
        platform::json::PopulateObject(document, *result, settings);
        return result;
    }

    // Deletes the directory of that mode with all its files; an id without a directory is ignored.
    // Throws "Attempt to delete main event." for the main game's id while its directory exists. An
    // id that is no valid directory name is refused with an error log.
    void DeleteDirectory(std::string_view eventId);

    // True for the main game's id "Main" and for names that begin with "Event", when they are
    // valid directory names (no separator, no "..").
    static bool IsCommonDirectory(std::string_view name);

    // The directories are defined here, so that code which only makes records (and its tests)
    // needs no saver.

    // The persistent data directory (common::DirectoryConstants::SaveDirectory).
    static std::filesystem::path GlobalDirectoryPath() {
        if (const std::optional<std::filesystem::path>& directory = SaveDirectoryOverride();
            directory.has_value()) {
            return *directory;
        }
        return common::DirectoryConstants::SaveDirectory();
    }

    // The directory of the current mode: the global directory joined with the current event id.
    // Throws std::invalid_argument when the id is no valid directory name.
    static std::filesystem::path EventDirectoryPath() {
        const std::string& eventId = common::CurrentEvent::Id();
        if (!common::SaveDirectoryName::IsValid(eventId)) {
            throw std::invalid_argument("The current event id is no valid directory name: " + eventId);
        }
        return GlobalDirectoryPath() / eventId;
    }

    // The global directory joined with "cacheData".
    static std::filesystem::path ServerCacheDirectoryPath() {
        return GlobalDirectoryPath() / common::DirectoryConstants::CacheDirectory;
    }

    // Test hook: the directory GlobalDirectoryPath gives; empty goes back to the real one.
    static void SetSaveDirectoryForTests(std::filesystem::path directory) {
        if (directory.empty()) {
            SaveDirectoryOverride().reset();
        } else {
            SaveDirectoryOverride() = std::move(directory);
        }
    }

    // Published just before a file whose path contains "level.json" is replaced, with the call
    // stack as text (empty: no stack is available here).
    platform::reactive::Observable<std::string> LevelSaveTrigger() const {
        return levelSaveTrigger_.AsObservable();
    }

    // The targets of the buffered records, in buffer order.
    std::vector<std::filesystem::path> BufferedPaths() const;

    // How the last load ended: the file was read (or a buffered record newer than it), there was
    // none, or it was unusable and was kept aside. A load that fails reports nothing here.
    enum class LoadOutcome { Read, Missing, Replaced };
    LoadOutcome LastLoadOutcome() const { return lastLoadOutcome_; }

    // A record whose file the last attempts could not write.
    struct WriteFailure {
        std::filesystem::path path;
        std::string reason;
        int attempts = 0;
        // The save journal holds the new contents, so the next start writes them; otherwise the
        // file keeps what it held before.
        bool inJournal = false;
    };
    // The records still waiting to be written after failed attempts, in buffer order, then the
    // records whose changes were refused because their files could not be read.
    std::vector<WriteFailure> UnwrittenRecords() const;

    std::filesystem::path GlobalDirectory() const override { return GlobalDirectoryPath(); }
    std::int64_t LoadLastVisitTimeUtc() override;

private:
    static std::optional<std::filesystem::path>& SaveDirectoryOverride() {
        static std::optional<std::filesystem::path> directory;
        return directory;
    }

    struct BufferEntry {
        std::filesystem::path path;
        std::shared_ptr<const ISavable> record;
        const void* object = nullptr;
        const platform::reflect::ValueType* type = nullptr;
    };

    struct LoadRequest {
        std::filesystem::path directory;
        std::string fileName;
        std::string typeName;
        std::function<void(const platform::json::Value&)> populate;
        // The record holds credentials: its file is readable by the user only.
        bool ownerOnly = false;
        // The loaded record's text, to seal credentials an older build stored plain.
        std::function<std::string()> loadedText;
    };

    struct Failure {
        std::filesystem::path path;
        std::exception_ptr error;
        bool inJournal = false;
    };

    template <typename T>
    std::unique_ptr<T> LoadNow(const T& record) {
        const platform::json::JsonSettings& settings = record.SerializerSettings();
        auto result = std::make_unique<T>();
        LoadRequest request{
            record.DirectoryPath(),
            record.FileName(),
            TypeName(typeid(T)),
            [&result, &settings](const platform::json::Value& document) {
                platform::json::PopulateObject(document, *result, settings);
            },
            std::is_base_of_v<IPrivateRecord, T>,
            [&result, &settings] { return platform::json::ToJson(*result, settings); },
        };
        if (!LoadInto(request)) {
            result = std::make_unique<T>();
        }
        return result;
    }

    void AddToBuffer(std::shared_ptr<ISavable> record, const void* object,
                     const platform::reflect::ValueType& type);
    // The records of the batch that could not be written, each with its error.
    std::vector<Failure> Save(const std::vector<BufferEntry>& records);
    void WriteFiles(std::vector<platform::device::AtomicFile::BatchEntry>& writes);
    // The journal of the current data directory (which tests change).
    SaveJournal& Journal();
    void ReportFailures(const std::vector<BufferEntry>& batch, const std::vector<Failure>& failures);
    // True when the file holds exactly these bytes, as far as this saver wrote or read it.
    bool IsUnchanged(const std::filesystem::path& path, std::string_view contents) const;
    bool RefusesToWrite(const std::filesystem::path& path);
    void MarkUnread(const std::filesystem::path& path, std::string reason);
    // True, with the record's file marked unread, when the load just made left sealed credentials
    // closed because the key file could not be read.
    bool NoteLockedCredentials(const std::filesystem::path& path, std::uint64_t lockedBefore);
    void SealPlainCredentials(const LoadRequest& request, const std::filesystem::path& path);
    // True when the file's record was read into the request; false when a new record is to be used
    // (the file was missing, or unusable and kept aside).
    bool LoadInto(const LoadRequest& request);
    platform::json::Value ReadEventDocument(std::string_view eventId, const std::string& fileName) const;
    static std::string TypeName(const std::type_info& type);

    IAnrSupervisor& anrManager_;
    platform::reactive::CompositeDisposable disposables_;
    UserDataSaverUtil serializer_;
    UserDataSaverTimer timer_;
    std::unique_ptr<SaveJournal> journal_;
    std::vector<BufferEntry> saveBuffer_;
    // What each file holds, as this saver last wrote or read it, and the file's time then.
    struct KnownFile {
        std::string contents;
        std::filesystem::file_time_type time;
    };
    // Looked up for every record of every save: ordered by the paths' text, which the save builds
    // the same way each time, rather than element by element.
    struct ByText {
        bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
            return a.native() < b.native();
        }
    };
    std::map<std::filesystem::path, KnownFile, ByText> knownContents_;
    void NoteKnown(const std::filesystem::path& path, std::string contents);
    // Files whose records could not be read in full, which are therefore never written over.
    struct Unread {
        std::string reason;
        int refusals = 0;
    };
    std::map<std::filesystem::path, Unread> unreadPaths_;
    std::map<std::filesystem::path, WriteFailure> failures_;
    LoadOutcome lastLoadOutcome_ = LoadOutcome::Read;
    platform::reactive::Subject<std::string> levelSaveTrigger_;
    bool isSaveFunctionalLocked_ = false;
    bool isSaving_ = false;
};

}  // namespace tobrins::userdata
