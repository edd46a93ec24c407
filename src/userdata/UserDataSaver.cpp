#include "userdata/UserDataSaver.h"

#include "userdata/IPrivateRecord.h"
#include "userdata/PrivateFiles.h"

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

#include "analytics/AnrManager.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/ExceptionData.h"
#include "common/ExceptionExtensions.h"
#include "common/SaveDirectoryName.h"
#include "events/EventsService.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "startup/DirectoryConstants.h"
#include "userdata/PersistentData.h"

namespace tobrins::userdata {

namespace {

using platform::device::AtomicFile;
using platform::device::FileSystem;
using platform::log::Logger;

constexpr std::chrono::milliseconds VanishedFileRetryDelay{16};

// A record's file name comes from code, but it still must not lead out of its directory.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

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
    for (int index = 2; FileSystem::Exists(candidate); ++index) {
        candidate = path.parent_path() / fmt::format("{}-{}.broken", base, index);
    }
    return candidate;
}

void Report(const common::ErrorData& prototype) {
    common::ErrorData error = prototype;
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        reporter->ReportError(error);
    } else {
        Logger::Error("{}: {}", error.Group, error.Reason);
    }
}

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

UserDataSaver::UserDataSaver(analytics::AnrManager& anrManager) : anrManager_(anrManager) {}

UserDataSaver::~UserDataSaver() {
    disposables_.Dispose();
}

void UserDataSaver::Initialize() {
    disposables_.Add(timer_.Subscribe([this](std::int64_t) { SaveBuffer(); }));
}

void UserDataSaver::Dispose() {
    disposables_.Clear();
}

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
    record->SetIsDirty(false);
    BufferEntry entry{std::move(path), std::move(record), object, &type};
    const auto existing =
        std::find_if(saveBuffer_.begin(), saveBuffer_.end(),
                     [&entry](const BufferEntry& buffered) { return buffered.path == entry.path; });
    if (existing != saveBuffer_.end()) {
        *existing = std::move(entry);
    } else {
        saveBuffer_.push_back(std::move(entry));
    }
}

void UserDataSaver::ForceSave() {
    SaveBuffer();
}

void UserDataSaver::SaveBuffer() {
    // A listener of the level trigger that forces a save while one runs waits for the next one:
    // the batch being written owns the serializer.
    if (isSaving_ || isSaveFunctionalLocked_ || saveBuffer_.empty() || anrManager_.HadAnrRecently()) {
        return;
    }
    isSaving_ = true;
    anrManager_.PauseANRSupervisor();
    const std::vector<BufferEntry> batch = saveBuffer_;
    try {
        Save(batch);
        // Only what was written leaves the buffer: a request made while writing (a listener of
        // the level trigger) is kept for the next write.
        std::erase_if(saveBuffer_, [&batch](const BufferEntry& entry) {
            return std::any_of(batch.begin(), batch.end(), [&entry](const BufferEntry& written) {
                return written.path == entry.path && written.record == entry.record;
            });
        });
    } catch (...) {
        std::string paths = "[";
        for (const BufferEntry& entry : batch) {
            paths += (paths.size() > 1 ? ", " : "") + entry.path.string();
        }
        paths += "]";
        std::exception_ptr error =
            common::ExceptionExtensions::AddData(std::current_exception(), "saveBuffer", paths);
        if (IsNoSpace(error)) {
            timer_.Sleep();
            common::ExceptionExtensions::LogTobrinsException(error, "Disk full");
        } else {
            common::ExceptionExtensions::LogTobrinsException(error);
        }
    }
    serializer_.Clear();
    anrManager_.ResumeANRSupervisor();
    isSaving_ = false;
}

void UserDataSaver::Save(const std::vector<BufferEntry>& records) {
    if (isSaveFunctionalLocked_) {
        return;
    }
    // Everything is serialised before the first file is touched, so a record that cannot be
    // written costs no file of the batch.
    for (const BufferEntry& entry : records) {
        const bool ownerOnly = dynamic_cast<const IPrivateRecord*>(entry.record.get()) != nullptr;
        serializer_.Serialize(entry.object, *entry.type, entry.record->SerializerSettings(), entry.path,
                              ownerOnly);
    }
    std::set<std::filesystem::path> directories;
    for (const BufferEntry& entry : records) {
        directories.insert(entry.path.parent_path());
    }
    for (const std::filesystem::path& directory : directories) {
        std::error_code code;
        std::filesystem::create_directories(directory, code);
        if (code) {
            ThrowFileError(code, "Could not create the save directory " + directory.string());
        }
    }
    for (const UserDataSaverUtil::Record& record : serializer_.Records()) {
        WriteFile(record);
    }
}

void UserDataSaver::WriteFile(const UserDataSaverUtil::Record& record) {
    if (record.FilePath.string().find("level.json") != std::string::npos) {
        levelSaveTrigger_.OnNext(std::string());
    }
    const auto write = [&record](std::error_code& code) {
        return record.OwnerOnly ? AtomicFile::WriteOwnerOnly(record.FilePath, record.GetData(), &code)
                                : AtomicFile::Write(record.FilePath, record.GetData(), &code);
    };
    std::error_code code;
    if (write(code)) {
        return;
    }
    if (code == std::errc::no_such_file_or_directory) {
        // The temporary file can vanish under us (a cleaner of the data directory); once more.
        std::this_thread::sleep_for(VanishedFileRetryDelay);
        code.clear();
        if (write(code)) {
            return;
        }
    }
    if (!code) {
        code = std::make_error_code(std::errc::io_error);
    }
    std::exception_ptr error = std::make_exception_ptr(
        std::system_error(code, "Could not write the save file " + record.FilePath.string()));
    error = common::ExceptionExtensions::AddData(error, "tmpFilePath", record.TmpFilePath.string());
    error = common::ExceptionExtensions::AddData(error, "filePath", record.FilePath.string());
    std::rethrow_exception(error);
}

void UserDataSaver::LockSaveFunctional() {
    isSaveFunctionalLocked_ = true;
}

void UserDataSaver::UnLockSaveFunctional() {
    isSaveFunctionalLocked_ = false;
}

void UserDataSaver::CleanBuffer() {
    saveBuffer_.clear();
}

std::vector<std::filesystem::path> UserDataSaver::BufferedPaths() const {
    std::vector<std::filesystem::path> paths;
    paths.reserve(saveBuffer_.size());
    for (const BufferEntry& entry : saveBuffer_) {
        paths.push_back(entry.path);
    }
    return paths;
}

void UserDataSaver::DropBufferedWrite(const std::filesystem::path& path) {
    std::erase_if(saveBuffer_, [&path](const BufferEntry& entry) { return entry.path == path; });
}

bool UserDataSaver::LoadInto(const LoadRequest& request) {
    const std::filesystem::path& directory = request.directory;
    const std::filesystem::path path = directory / request.fileName;
    bool directoryExists1 = false;
    bool directoryExists2 = false;
    bool fileExists1 = false;
    bool fileExists2 = false;
    std::optional<std::string> defaultText;
    std::optional<std::string> text;

    const auto details = [&](const std::string& message) {
        return fmt::format(
            "{}\nPRUVO2-1324\ndirectoryPath:{} fileName:{} directoryExists1:{} directoryExists2:{} "
            "filePath:{} "
            "fileExists1:{} fileExists2:{} length1:{} length2:{} ",
            message, directory.string(), request.fileName, Bool(directoryExists1), Bool(directoryExists2),
            path.string(), Bool(fileExists1), Bool(fileExists2), TextLength(defaultText), TextLength(text));
    };
    const auto writeDefaults = [&] {
        defaultText = request.defaultText();
        std::error_code code;
        const bool written = request.ownerOnly ? AtomicFile::WriteOwnerOnly(path, *defaultText, &code)
                                               : AtomicFile::Write(path, *defaultText, &code);
        if (!written) {
            ThrowFileError(code ? code : std::make_error_code(std::errc::io_error),
                           "Could not write the new save file " + path.string());
        }
    };

    try {
        if (!IsPlainFileName(request.fileName)) {
            throw std::invalid_argument("The record's file name is not a plain file name: " +
                                        request.fileName);
        }
        directoryExists1 = FileSystem::DirectoryExists(directory);
        if (!directoryExists1) {
            std::error_code code;
            std::filesystem::create_directories(directory, code);
            if (code) {
                ThrowFileError(code, "Could not create the save directory " + directory.string());
            }
        }
        directoryExists2 = FileSystem::DirectoryExists(directory);
        fileExists1 = FileSystem::FileExists(path);
        if (!fileExists1) {
            Logger::Warning("Save file in path {} doesnt exist", path.string());
            writeDefaults();
        }
        fileExists2 = FileSystem::FileExists(path);
        if (!fileExists1) {
            // What was just written is a new record's text; reading it back into another new
            // record would add the constructor's list entries a second time.
            DropBufferedWrite(path);
            return false;
        }
        text = FileSystem::ReadAllText(path);
        if (!text.has_value()) {
            ThrowFileError(std::make_error_code(std::errc::io_error),
                           "Could not read the save file " + path.string());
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
        if (!document.has_value() || document->IsNull()) {
            Report(common::ErrorData{"Save Issue", "type: " + request.typeName, std::string(), {}});
            throw std::runtime_error("Save Issue");
        }
        if (!document->IsObject()) {
            throw platform::json::JsonError("a saved record must be a JSON object");
        }
        request.populate(*document);
        // The file now decides the record; an older write of it still buffered would undo that.
        DropBufferedWrite(path);
        return true;
    } catch (const std::exception& error) {
        unreadable =
            common::ExceptionExtensions::AddData(std::current_exception(), "details", details(error.what()));
    }

    // An unusable file must not stop the game, and the player's data in it must not be lost:
    // it is kept aside for a later repair, and the record starts from its defaults.
    common::ExceptionExtensions::LogTobrinsException(unreadable);
    const std::filesystem::path aside = AsidePath(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (code) {
        std::rethrow_exception(common::ExceptionExtensions::AddData(
            std::make_exception_ptr(std::system_error(
                code, "Could not keep the unreadable save file " + path.string() + " aside")),
            "details", details("the unreadable file stays where it is")));
    }
    Logger::Error("The unreadable save file {} was kept as {}; the record starts from its defaults",
                  path.string(), aside.string());
    try {
        writeDefaults();
    } catch (...) {
        std::rethrow_exception(common::ExceptionExtensions::AddData(
            std::current_exception(), "details",
            details(platform::log::DescribeException(std::current_exception()))));
    }
    DropBufferedWrite(path);
    return false;
}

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

void UserDataSaver::DeleteDirectory(std::string_view eventId) {
    const std::optional<std::filesystem::path> directory =
        common::SaveDirectoryName::Join(GlobalDirectoryPath(), eventId);
    if (!directory.has_value()) {
        return;
    }
    if (!FileSystem::DirectoryExists(*directory)) {
        return;
    }
    if (eventId == events::EventsService::MainEventId) {
        throw std::logic_error("Attempt to delete main event.");
    }
    if (!FileSystem::DeleteDirectory(*directory)) {
        throw std::runtime_error("Could not delete the directory " + directory->string());
    }
}

bool UserDataSaver::IsCommonDirectory(std::string_view name) {
    return common::SaveDirectoryName::IsValid(name) &&
           (name == events::EventsService::MainEventId || name.starts_with("Event"));
}

std::int64_t UserDataSaver::LoadLastVisitTimeUtc() {
    return LoadNow(PersistentData{})->LastVisitTimeUtc;
}

std::string UserDataSaver::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace tobrins::userdata
