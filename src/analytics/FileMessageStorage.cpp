/*
 * Keeps analytics messages in two files that swap the roles of write and read file, with the
 * current roles held in the preferences. Construction runs in a fixed order: old messages are
 * migrated, the streams are opened, and then the write file is cleared of invalid records. An
 * unwritable directory makes CreateStreams return false instead of throwing, and the later steps
 * check IsInitialised for that.
 */
#include "analytics/FileMessageStorage.h"

#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/FileMessageStream.h"
#include "analytics/MessageStream.h"
#include "platform/codec/Guid.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Preferences.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& FileMessageStorageLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

// A cheap text search that spares most messages the JSON parse. It may let too much through, since
// "time" also matches inside "stage_time"; RenameTimeMember then decides by the exact member name.
bool NeedsStageTime(const std::string& message) {
    return message.find("vudovorav_milestone") != std::string::npos ||
           (message.find("vudovorav_end") != std::string::npos && message.find("time") != std::string::npos);
}

// Renames the top-level member "time" to "stage_time" in place, keeping its position; a message
// that is no JSON object, or has no such member, stays as it is.
bool RenameTimeMember(std::string& message) {
    platform::json::Value document;
    // A message that does not parse is caught here, so one bad record does not stop the migration
    // of the others.
    try {
        document = platform::json::Parse(message);
    } catch (const std::exception&) {
        return false;
    }
    if (!document.IsObject()) {
        return false;
    }
    bool renamed = false;
    // Only the outer level is searched: {"time":5,"id":1} becomes {"stage_time":5,"id":1}, while
    // {"data":{"time":5}} stays.
    for (auto& member : document.Members()) {
        if (member.first == "time") {
            member.first = "stage_time";
            renamed = true;
        }
    }
    // Written out again only after a rename, so other messages keep their exact bytes.
    if (renamed) {
        message = platform::json::Dump(document);
    }
    return renamed;
}

}  // namespace

FileMessageStorage::FileMessageStorage(std::filesystem::path basePath,
                                       platform::device::Preferences& preferences)
    : basePath_(std::move(basePath)), preferences_(preferences) {
    if (basePath_.empty()) {
        throw std::invalid_argument("OstrelAnalytics> Empty base path provided");
    }
    // Must come before Open: the migration replaces files by writing new ones, and a stream
    // already open would keep hold of the replaced file.
    MigrateStageTime();
    Open();
    if (IsInitialised()) {
        RemoveInvalidEventsFromStorage();
    }
}

void FileMessageStorage::MigrateStageTime() {
    // Only the presence of the key counts, not its value.
    if (preferences_.HasKey(MigrationKey)) {
        return;
    }
    try {
        for (const std::string_view name : {FileA, FileB}) {
            const std::filesystem::path file = basePath_ / name;
            if (!platform::device::FileSystem::FileExists(file)) {
                continue;
            }
            const auto bytes = platform::device::FileSystem::ReadAllText(file);
            // Throwing skips the key below, so an unreadable file is tried again at the next
            // construction.
            if (!bytes) {
                throw std::runtime_error("cannot read " + file.string());
            }
            StorageRecord::Decoded decoded = StorageRecord::Decode(*bytes);
            bool changed = false;
            for (StorageRecord& record : decoded.Records) {
                if (NeedsStageTime(record.Message)) {
                    // The rename stands left of the "or" so that it runs for each matching record;
                    // the other way round, it would stop after the first change.
                    changed = RenameTimeMember(record.Message) || changed;
                }
            }
            // A damaged file is left for the store's own read to repair, so that nothing is lost here.
            if (changed && decoded.Damaged == 0 &&
                !platform::device::AtomicFile::Write(file, StorageRecord::Encode(decoded.Records))) {
                throw std::runtime_error("cannot write " + file.string());
            }
        }
        // Set last, once both files went through without an error. If B fails after A was
        // rewritten, the next run repeats A harmlessly, as no member named exactly "time" is left
        // in its renamed messages.
        preferences_.SetString(MigrationKey, MigrationKey);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Vudovorav Analytics Event migration issue: {}", error.what());
    }
}

bool FileMessageStorage::IsDirectoryWritable() const {
    try {
        if (!std::filesystem::is_directory(basePath_)) {
            throw std::runtime_error("not a directory");
        }
        // A fresh GUID as the name keeps the probe from touching the files A and B.
        const std::filesystem::path probe = basePath_ / platform::codec::Guid::NewV4TextN();
        {
            // The inner scope closes the probe before it is removed.
            std::ofstream file(probe);
            if (!file) {
                throw std::runtime_error("cannot create a file");
            }
        }
        std::filesystem::remove(probe);
        return true;
    } catch (const std::exception& error) {
        FileMessageStorageLog().Warning("CheckBaseDirectoryWritable, exception: {}, path:{}", error.what(),
                                        basePath_.string());
        return false;
    }
}

bool FileMessageStorage::CreateStreams() {
    if (!platform::device::FileSystem::DirectoryExists(basePath_)) {
        FileMessageStorageLog().Log("Directory not found, creating {}", basePath_.string());
        platform::device::FileSystem::CreateDirectories(basePath_);
    }
    if (!IsDirectoryWritable()) {
        FileMessageStorageLog().Log("Can't write to the directory {}", basePath_.string());
        return false;
    }
    std::string inName = preferences_.GetString(InFileKey, FileA);
    std::string outName = preferences_.GetString(OutFileKey, FileB);
    const auto isStoreFile = [](const std::string& name) { return name == FileA || name == FileB; };
    const bool known = isStoreFile(inName) && isStoreFile(outName);
    // Equal names would make both streams share one file. "A" and "A", for example, are reset to A
    // for writing and B for reading, while "B" and "A" are a valid pair left by a swap.
    if (inName == outName || !known) {
        // Only the two file names are ever stored: anything else would point the store outside
        // its directory.
        FileMessageStorageLog().Error(
            "Error in preferences: the in and out files are \"{}\" and \"{}\"; using A and B", inName,
            outName);
        inName = FileA;
        outName = FileB;
    }
    // "In" is the file that messages go into, hence the write stream; "out" is the one they are
    // read from.
    write_ = std::make_unique<FileMessageStream>(basePath_ / inName);
    read_ = std::make_unique<FileMessageStream>(basePath_ / outName);
    // Saved only after both files have opened, so a failed open leaves the stored roles alone.
    preferences_.SetString(InFileKey, inName);
    preferences_.SetString(OutFileKey, outName);
    preferences_.Save();
    return true;
}

void FileMessageStorage::RemoveInvalidEventsFromStorage() {
    if (!IsInitialised()) {
        return;
    }
    // Held over both the read and the trim, so that no other holder of the lock changes the write
    // file in between.
    const std::scoped_lock hold(Lock());
    if (!TrimWriteStream(ReadStream(*write_))) {
        FileMessageStorageLog().Log("Events cache is valid");
    }
}

void FileMessageStorage::SwapStreams() {
    MessageStorageBase::SwapStreams();
    const std::string inName = preferences_.GetString(InFileKey);
    const std::string outName = preferences_.GetString(OutFileKey);
    // The streams in memory are swapped by now. With a name missing nothing is stored, and the
    // next CreateStreams ends up with A for writing and B for reading.
    if (inName.empty() || outName.empty()) {
        FileMessageStorageLog().Warning(
            "A file path is missing from the preferences; were all keys deleted?");
        return;
    }
    // The names cross over: in=A, out=B is stored as in=B, out=A, so the next run goes on writing
    // to B.
    preferences_.SetString(InFileKey, outName);
    preferences_.SetString(OutFileKey, inName);
    preferences_.Save();
}

}  // namespace tobrins::analytics
