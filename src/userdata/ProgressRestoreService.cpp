#include "userdata/ProgressRestoreService.h"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "common/Constants.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/RoutineRunner.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "userdata/IProgressRestoreAnalytics.h"
#include "userdata/PrivateFiles.h"
#include "userdata/UserDataSaver.h"
#include "userdata/ZipExtractor.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::FileSystem;

const platform::log::FeatureLog& ProgressRestoreServiceLog() {
    static const platform::log::FeatureLog log("ProgressRestore");
    return log;
}

constexpr std::string_view HistoryFileName = common::Constants::Paths::Data::ProgressRestoreData;

bool IsKept(const fs::path& entry) {
    const std::string name = entry.filename().string();
    return name == HistoryFileName || name == ProgressRestoreService::StagingFolderName ||
           name == ProgressRestoreService::BackupFolderName ||
           name == ProgressRestoreService::BackupCompleteName;
}

// Everything of the global directory that a restore replaces.
std::vector<fs::path> ProgressEntries(const fs::path& global) {
    std::vector<fs::path> entries = FileSystem::ListDirectories(global);
    for (fs::path& file : FileSystem::ListFiles(global)) {
        entries.push_back(std::move(file));
    }
    std::erase_if(entries, IsKept);
    return entries;
}

bool RemoveProgress(const fs::path& global) {
    bool removed = true;
    for (const fs::path& entry : ProgressEntries(global)) {
        std::error_code code;
        fs::remove_all(entry, code);
        removed = removed && !code;
    }
    return removed;
}

// The history is worth keeping only when the file really holds one; a record the saver had to
// replace by its defaults would forget the phases already applied.
bool IsReadableHistory(const fs::path& file) {
    const std::optional<std::string> text = FileSystem::ReadAllText(file);
    if (!text) {
        return false;
    }
    try {
        const std::optional<platform::json::Value> document =
            platform::json::JsonParser::ParseDocument(*text);
        if (!document || !document->IsObject()) {
            return false;
        }
        const platform::json::Value* history = document->Find("RestoreHistory");
        return history == nullptr || history->IsArray() || history->IsNull();
    } catch (const platform::json::JsonError&) {
        return false;
    }
}

}  // namespace

// Marks the routine finished, with its outcome, however it ends: returned, failed, or stopped
// where it waited because its runner went away.
class ProgressRestoreService::Completion {
public:
    explicit Completion(ProgressRestoreService& service) : service_(service) {}
    ~Completion() {
        service_.isRestoreSucceeded_ = succeeded;
        service_.isRestoreCompleted_ = true;
    }
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    bool succeeded = false;

private:
    ProgressRestoreService& service_;
};

ProgressRestoreService::ProgressRestoreService(UserDataSaver& saver,
                                               const config::FirebaseRemoteConfigContainer& remoteConfig,
                                               common::RoutineRunner& routineRunner,
                                               IProgressRestoreAnalytics& analytics,
                                               std::filesystem::path packagedFilesDirectory)
    : saver_(saver),
      remoteConfig_(remoteConfig),
      routineRunner_(routineRunner),
      analytics_(analytics),
      packagedFilesDirectory_(std::move(packagedFilesDirectory)),
      restoreData_(std::make_shared<ProgressRestoreData>()) {}

void ProgressRestoreService::RecoverSavedFiles() {
    RecoverInterruptedRestore();
    // The journal belongs to the progress now in place, so it is replayed only after the rollback.
    saver_.RecoverJournal();
}

platform::task::Task<> ProgressRestoreService::Initialize() {
    RecoverSavedFiles();
    restoreData_ = std::make_shared<ProgressRestoreData>();
    historyReadable_ = true;
    const fs::path file = restoreData_->DirectoryPath() / restoreData_->FileName();
    if (!FileSystem::FileExists(file)) {
        co_return;
    }
    historyReadable_ = IsReadableHistory(file);
    std::unique_ptr<ProgressRestoreData> loaded = co_await saver_.Load(*restoreData_);
    restoreData_ = std::shared_ptr<ProgressRestoreData>(std::move(loaded));
}

platform::task::Task<bool> ProgressRestoreService::CheckToRestore() {
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    const config::FirebaseRemoteConfigContainer::RestoreProgressTable table =
        remoteConfig_.RestoreProgressConfig();

    if (!historyReadable_) {
        // Without the history a listed phase may already have been applied, and applying it again
        // would replace everything the player did since. Every phase listed for this device now
        // counts as applied.
        bool added = false;
        for (const auto& [phase, difficulties] : table) {
            for (const auto& [difficulty, devices] : difficulties) {
                if (devices.contains(deviceId)) {
                    added = restoreData_->RestoreHistory.insert(phase).second || added;
                    break;
                }
            }
        }
        Fail("the restore history could not be read; no prepared progress is restored");
        if (added) {
            restoreData_->SetIsDirty(true);
            saver_.TryAddToBuffer(restoreData_);
            saver_.SaveBuffer();
        }
        historyReadable_ = true;
        co_return false;
    }

    for (const auto& [phase, difficulties] : table) {
        if (restoreData_->RestoreHistory.contains(phase)) {
            continue;
        }
        for (const auto& [difficulty, devices] : difficulties) {
            if (!devices.contains(deviceId)) {
                continue;
            }
            isRestoreCompleted_ = false;
            isRestoreSucceeded_ = false;
            routineRunner_.StartRoutine(Restore(difficulty));
            co_await platform::task::WaitUntil([this] { return isRestoreCompleted_; });
            if (!isRestoreSucceeded_) {
                co_return false;
            }
            restoreData_->RestoreHistory.insert(phase);
            restoreData_->SetIsDirty(true);
            saver_.TryAddToBuffer(restoreData_);
            saver_.SaveBuffer();
            SendAnalyticsEvent(phase, difficulty);
            co_return true;
        }
    }
    co_return false;
}

platform::task::Task<> ProgressRestoreService::Restore(std::string difficulty) {
    Completion completion(*this);
    const std::string archiveName = GetProgressFileName(difficulty);
    const fs::path source = packagedFilesDirectory_ / archiveName;
    std::optional<std::string> archive =
        FileSystem::FileExists(source) ? FileSystem::ReadAllText(source) : std::optional<std::string>();
    co_await platform::task::NextFrame();
    if (!archive) {
        Fail("the prepared progress " + source.string() + " cannot be read");
        co_return;
    }
    try {
        completion.succeeded = Apply(archiveName, *archive);
    } catch (const std::exception& error) {
        Fail("the prepared progress " + archiveName + " could not be restored: " + error.what());
    }
}

bool ProgressRestoreService::Apply(const std::string& archiveName, const std::string& archive) {
    const fs::path global = UserDataSaver::GlobalDirectoryPath();
    const fs::path staging = global / std::string(StagingFolderName);
    std::error_code code;
    fs::remove_all(staging, code);

    std::string problem;
    bool applied = false;
    if (!ZipExtractor::Extract(archive, staging, problem, PrivateFiles::HoldsCredentials)) {
        Fail("the prepared progress " + archiveName + " cannot be unpacked: " + problem);
    } else if (const fs::path progress = staging / std::string(RestoreFolderName);
               !FileSystem::DirectoryExists(progress)) {
        ProgressRestoreServiceLog().Error("Progress Not Found: {}", progress.string());
        Fail("the prepared progress " + archiveName + " holds no \"Progress\" folder");
    } else {
        applied = SwapProgress(progress);
    }
    fs::remove_all(staging, code);
    return applied;
}

bool ProgressRestoreService::SwapProgress(const std::filesystem::path& progress) {
    const fs::path global = UserDataSaver::GlobalDirectoryPath();
    const fs::path backup = global / std::string(BackupFolderName);
    std::error_code code;

    // What is buffered goes into the progress that is put aside, and the saver gives that up, so
    // that neither a later save nor a replay of its journal writes it over the new one.
    saver_.ForceSave();
    if (!saver_.ReleaseFiles(ProgressEntries(global))) {
        Fail("the saver cannot give up the old progress; no prepared progress is restored");
        return false;
    }
    if (!RecoverInterruptedRestore()) {
        Fail("an interrupted restore could not be rolled back; no prepared progress is restored");
        return false;
    }
    if (!DeleteOldProgress(backup)) {
        MoveFromTo(backup, global);
        fs::remove_all(backup, code);
        Fail("the old progress could not be moved aside; it is kept");
        return false;
    }

    if (!MoveFromTo(progress, global)) {
        RemoveProgress(global);
        if (MoveFromTo(backup, global)) {
            fs::remove_all(backup, code);
        }
        Fail("the prepared progress could not be moved in; the old progress is put back");
        return false;
    }
    fs::remove_all(backup, code);
    return true;
}

bool ProgressRestoreService::DeleteOldProgress(const std::filesystem::path& backup) {
    const fs::path global = UserDataSaver::GlobalDirectoryPath();
    if (!FileSystem::CreateDirectories(backup)) {
        return false;
    }
    for (const fs::path& entry : ProgressEntries(global)) {
        if (!FileSystem::Move(entry, backup / entry.filename())) {
            return false;
        }
    }
    // From here on the backup alone is the old progress, so a start after a crash knows that what
    // lies in the global directory belongs to the new one.
    return platform::device::AtomicFile::Write(backup / std::string(BackupCompleteName), "");
}

bool ProgressRestoreService::RecoverInterruptedRestore() {
    const fs::path global = UserDataSaver::GlobalDirectoryPath();
    const fs::path backup = global / std::string(BackupFolderName);
    if (!FileSystem::DirectoryExists(backup)) {
        return true;
    }
    const fs::path complete = backup / std::string(BackupCompleteName);
    if (FileSystem::FileExists(complete)) {
        // All of the old progress is in the backup; the global directory holds part of the new one.
        RemoveProgress(global);
    }
    // Otherwise the old progress was being moved aside and nothing new was moved in yet: it lies
    // partly in the backup and partly where it was.
    if (!MoveFromTo(backup, global)) {
        ProgressRestoreServiceLog().Error(
            "an interrupted restore could not be rolled back; its backup stays in {}", backup.string());
        return false;
    }
    std::error_code code;
    fs::remove_all(backup, code);
    fs::remove_all(global / std::string(StagingFolderName), code);
    ProgressRestoreServiceLog().Warning(
        "an interrupted restore was rolled back: the progress from before it is in place again");
    return true;
}

bool ProgressRestoreService::MoveFromTo(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Folders first, then files, as the progress is laid out; the history and the working
    // folders never move, whatever kind of entry bears their name.
    for (const fs::path& entry : ProgressEntries(from)) {
        if (!FileSystem::Move(entry, to / entry.filename())) {
            return false;
        }
    }
    return true;
}

std::string ProgressRestoreService::GetProgressFileName(std::string_view difficulty) {
    if (difficulty == "22") {
        return "22.zip";
    }
    if (difficulty == "42") {
        return "42.zip";
    }
    return "Progress.zip";
}

void ProgressRestoreService::SendAnalyticsEvent(const std::string& phase, const std::string& newProgress) {
    analytics_.ProgressRestored(phase, newProgress);
}

void ProgressRestoreService::Fail(const std::string& problem) const {
    ProgressRestoreServiceLog().Error("{}", problem);
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        common::ErrorData error;
        error.Group = "Progress Restore";
        error.Reason = problem;
        reporter->ReportError(error);
    }
}

}  // namespace tobrins::userdata
