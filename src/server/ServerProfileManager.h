#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/SaveProfileTransaction.h"
#include "server/TransactionResult.h"
#include "server/UserDataModel.h"
#include "userdata/AuthorizationData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ProfileCreateMode.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataElementInfo.h"

namespace tobrins::userdata {
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::server {

class IAuthorizationStateProvider;
class IProfileSaveDataSource;
class ServerContext;
class ServerProfileService;
class TobrinsServer;
class TransactionSender;

// One profile save: the transaction's outcome and the request model that went with it.
struct SaveProfileResult : TransactionResult<SaveProfileResponse> {
    UserDataModel Model;
};

// What the manager needs of the rest of the game at a save; the root answers them.
struct ServerProfileManagerHooks {
    // Writes the local state to disk before the folders are packed: the event record, then the
    // per-mode and the global records.
    std::function<void()> SaveLocalRecords;
    // "device_id" of a save.
    std::function<std::string()> DeviceId;
    // "remoteActionsControlCaseData" of a save.
    std::function<std::string()> RemoteActionsControlCases;
};

// The records a save reads and marks.
struct ServerProfileRecords {
    userdata::IUserDataProxy<userdata::AuthorizationData>& Authorization;
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
};

// Keeps the server's copy of the save current: at every save point it writes the local records,
// packs the save folders into profile strings and sends them with "profile/save". Save points that
// arrive while a send runs are served together by one further send. A save that could not leave
// the device is remembered in the authorization record and sent again by ResendIfRequired; a
// version mismatch takes the server's version and sends the same model once more.
//
// A profile from the server is applied through a staging folder beside the save folders: the new
// folders are written there in full first, and only then swapped in, with the old ones kept aside
// until every move has succeeded (put back otherwise). Only the progress folders ("Main", the
// event folders) and the global records are replaced or removed: the server-config cache and every
// other folder of the data directory (unsent analytics, downloads in progress) stay as they are.
// An apply cut short (the game killed between its moves) leaves the old folders in the backup
// folder; they are put back at the manager's construction and before the next apply.
//
// Main thread only.
class ServerProfileManager {
public:
    static constexpr const char* GlobalKey = "Global";
    static constexpr const char* MainKey = "Main";
    static constexpr const char* EventKey = "Event";
    static constexpr const char* DeviceIdKey = "device_id";
    static constexpr const char* ForceUpdateKey = "force_update";
    static constexpr const char* RemoteActionsKey = "remoteActionsControlCaseData";
    // Beside the save folders, on the same file system, so the swap is made of renames.
    static constexpr const char* StagingFolderName = ".profile-staging";
    static constexpr const char* BackupFolderName = ".profile-backup";

    ServerProfileManager(const ServerProfileService& profileService, ServerProfileRecords records,
                         TobrinsServer& server, ServerContext& context, userdata::UserDataSaver& saver,
                         TransactionSender& transactionSender,
                         const IAuthorizationStateProvider& authorization,
                         const IProfileSaveDataSource& saveData, ServerProfileManagerHooks hooks);
    ~ServerProfileManager();
    ServerProfileManager(const ServerProfileManager&) = delete;
    ServerProfileManager& operator=(const ServerProfileManager&) = delete;

    // Replaces every save-point subscription with these (the scene's purchases, zones, first
    // level entries, claimed rewards, progress history, restores, gifts, the keys counter while
    // keys are left...); each value is one save point.
    void Subscribe(std::vector<platform::reactive::Observable<platform::reactive::Unit>> savePoints);
    void Unsubscribe();

    // A save point from a feature that calls in itself.
    void OnSavePointTriggered();

    // Starts a send and returns at once; nothing when the player is not signed in.
    void TrySendProfile();
    // Saves the records, packs the modes and sends them; the caller handles the result.
    platform::task::Task<SaveProfileResult> SendProfile();
    // Sends only the additional parameters (no profile strings).
    platform::task::Task<SaveProfileResult> SendProfileOnForceUpdate();
    // Sends again when a save was left unsent for lack of connection.
    void ResendIfRequired();

    platform::reactive::Observable<platform::reactive::Unit> OnSuccessSaveTransaction() const {
        return onSuccessSaveTransaction_;
    }
    static const std::vector<std::string>& ToSendKeys();

    // The elements of the model's profile strings, in the model's order; false at the first
    // invalid string (the elements gathered before it stay) or when nothing was gathered.
    bool TryDecompressProfile(const UserDataModel& model,
                              std::vector<userdata::UserDataElementInfo>& elements) const;

    // Replaces the save folders with the profile's. Fails (the old files staying as they were)
    // when the new folders cannot be prepared or swapped in, or when the folders an earlier,
    // interrupted apply set aside cannot be put back.
    void ApplyProfile(const std::vector<userdata::UserDataElementInfo>& elements);
    void ApplyProfile(const UserDataModel& model);
    void ApplyProfile();

    void Tick() {}
    void Dispose();

    // Whether a send started by save points is running, and how many save points wait for it.
    bool IsProfileSaveInProcess() const { return isProfileSaveInProcess_; }
    int PendingSavePoints() const { return counter_; }

private:
    platform::task::Task<> RunSend();
    platform::task::Task<SaveProfileResult> SendSaveTransaction(UserDataModel model);
    void SetAdditionalParams(UserDataModel& model) const;
    void OnSuccess(const SaveProfileResult& result);
    platform::task::Task<> OnFailed(const SaveProfileResult& result, const UserDataModel& model);
    void SavePointStep();
    // Puts back what an interrupted apply left in the backup folder; false when something of it
    // could not be put back (the backup then stays for the next try).
    bool RestoreInterruptedApply(bool releaseFiles);
    bool SwapInStaging(const std::filesystem::path& root, const std::filesystem::path& staging,
                       const std::vector<std::string>& replaced, const std::vector<std::string>& removed,
                       const std::vector<std::string>& globalFiles);

    const ServerProfileService& profileService_;
    ServerProfileRecords records_;
    TobrinsServer& server_;
    ServerContext& context_;
    userdata::UserDataSaver& saver_;
    TransactionSender& transactionSender_;
    const IAuthorizationStateProvider& authorization_;
    const IProfileSaveDataSource& saveData_;
    ServerProfileManagerHooks hooks_;

    bool isProfileSaveInProcess_ = false;
    int counter_ = 0;
    platform::reactive::CompositeDisposable savePoints_;
    platform::task::CancellationTokenSource disposal_;
    platform::reactive::Subject<platform::reactive::Unit> onSuccessSaveTransaction_;
    // Whether the manager still exists, for sends that outlive it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::server
