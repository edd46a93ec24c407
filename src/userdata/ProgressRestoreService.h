#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/task/Task.h"
#include "userdata/ProgressRestoreData.h"

namespace tobrins::config {
class FirebaseRemoteConfigContainer;
}
namespace tobrins::common {
class RoutineRunner;
}

namespace tobrins::userdata {

class IProgressRestoreAnalytics;
class UserDataSaver;

// Replaces the player's whole saved progress with a prepared progress shipped with the game as a
// zip archive, on the devices the remote table names, once per phase. Runs at start-up before the
// global records load; after a restore the start-up quits, so the next start loads the new files.
//
// The archive is read and unpacked into a staging folder first, and must hold a "Progress" folder;
// only then is the old progress moved aside and the new one moved in (the old one comes back when
// that move fails). Whatever goes wrong is reported and counts as no restore: the old progress
// stays, the phase stays pending, and the start-up goes on.
class ProgressRestoreService {
public:
    static constexpr std::string_view RestoreFolderName = "Progress";
    // Beside the player's files, on the same file system, so the moves are renames.
    static constexpr std::string_view StagingFolderName = ".restore-staging";
    static constexpr std::string_view BackupFolderName = ".restore-backup";
    // Put into the backup once all of the old progress is in it.
    static constexpr std::string_view BackupCompleteName = ".complete";

    // `packagedFilesDirectory` holds the archives shipped with the game.
    ProgressRestoreService(UserDataSaver& saver, const config::FirebaseRemoteConfigContainer& remoteConfig,
                           common::RoutineRunner& routineRunner, IProgressRestoreAnalytics& analytics,
                           std::filesystem::path packagedFilesDirectory);

    // Puts back the progress from before a restore that was interrupted (the game killed halfway),
    // then replays the saver's journal, which belongs to the progress now in place. The start-up
    // does it before anything reads a record.
    void RecoverSavedFiles();

    // RecoverSavedFiles (again, when the start-up has not), then loads the restore history when
    // its file exists. Fails with the saver's error when the file system does.
    platform::task::Task<> Initialize();

    // A backup left by an interrupted restore goes back into place, whatever of the new progress
    // had been moved in is removed, and the phase counts as not applied. True when no backup is
    // left.
    static bool RecoverInterruptedRestore();

    // Restores the first pending phase whose table lists this device; true when a restore
    // happened (the start-up then quits).
    platform::task::Task<bool> CheckToRestore();

    // The restore routine, run on the routine runner; it always ends by setting the completion
    // flag, with its outcome.
    platform::task::Task<> Restore(std::string difficulty);

    // Moves the current progress into `backup`: every folder and every file of the global
    // directory but the restore history and the two working folders. True when all of it moved.
    bool DeleteOldProgress(const std::filesystem::path& backup);
    // Moves every folder and every file but "restoreProgressData.json" (and the two working
    // folders) from one directory into another under the same names; false at the first that
    // does not move.
    static bool MoveFromTo(const std::filesystem::path& from, const std::filesystem::path& to);

    static std::string GetProgressFileName(std::string_view difficulty);
    void SendAnalyticsEvent(const std::string& phase, const std::string& newProgress);

    const ProgressRestoreData& RestoreData() const { return *restoreData_; }

private:
    class Completion;

    // The steps of Restore after the archive is read; false with a reported error on failure.
    bool Apply(const std::string& archiveName, const std::string& archive);
    bool SwapProgress(const std::filesystem::path& progress);
    void Fail(const std::string& problem) const;

    UserDataSaver& saver_;
    const config::FirebaseRemoteConfigContainer& remoteConfig_;
    common::RoutineRunner& routineRunner_;
    IProgressRestoreAnalytics& analytics_;
    std::filesystem::path packagedFilesDirectory_;
    std::shared_ptr<ProgressRestoreData> restoreData_;
    bool historyReadable_ = true;
    bool isRestoreCompleted_ = false;
    bool isRestoreSucceeded_ = false;
};

}  // namespace tobrins::userdata
