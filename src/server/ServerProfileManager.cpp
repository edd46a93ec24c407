/*
 * Sends the player's save folders to the server and swaps a server profile into those folders.
 * Sending runs from a save point through TrySendProfile, RunSend, SendProfile and
 * SendSaveTransaction, and ends in OnSuccess or OnFailed; isProfileSaveInProcess_ and counter_
 * fold save points that arrive meanwhile into one more send. Applying unpacks the strings, builds
 * a staging folder, makes the saver release the old files and lets SwapInStaging rename
 * everything. The backup folder links one apply to the next: RestoreInterruptedApply must empty it
 * before a new swap may clear it.
 */
#include "server/ServerProfileManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/DirectoryConstants.h"
#include "common/PlatformExtension.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TimeoutException.h"
#include "server/FindException.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/InternalServerErrorException.h"
#include "server/NoInternetException.h"
#include "server/ProfileSaveData.h"
#include "server/ServerContext.h"
#include "server/ServerProfileService.h"
#include "server/TransactionSender.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using userdata::ProfileCreateMode;
using userdata::UserDataElementInfo;
using userdata::UserDataSaver;

const platform::log::FeatureLog& ServerProfileManagerLog() {
    static const platform::log::FeatureLog log("Server Profile");
    return log;
}

constexpr const char* kNothingToSend =
    "Aborting send profile to server. Cause nothing to send [Some error with get userdata and create json]";

struct ServerProfileManagerMode {
    ProfileCreateMode Mode;
    const char* Key;
};

// Pairs each pack mode with the key its string travels under. The keys must match ToSendKeys,
// since TryDecompressProfile skips entries under other keys.
constexpr ServerProfileManagerMode kServerProfileManagerModes[] = {
    {ProfileCreateMode::OnlyGlobal, ServerProfileManager::GlobalKey},
    {ProfileCreateMode::OnlyMain, ServerProfileManager::MainKey},
    {ProfileCreateMode::OnlyEventIfPossible, ServerProfileManager::EventKey},
};

// Gives the error parameters as one JSON object of strings for the diagnostic log, for example
// {"server":"42"}.
std::string ServerProfileManagerParamsJson(const std::map<std::string, std::string>& params) {
    platform::json::Value object = platform::json::Value::MakeObject();
    for (const auto& [key, value] : params) {
        object[key] = platform::json::Value(value);
    }
    return platform::json::Dump(object);
}

// Folders of ours and of the platform that a profile never names and an apply never removes.
bool ServerProfileManagerIsKeptFolder(const std::string& name) {
    // The empty test comes first because front() on an empty string is undefined.
    return name.empty() || name.front() == '.' || name == common::DirectoryConstants::CacheDirectory;
}

}  // namespace

// Apart from the hooks, which are moved in, the collaborators are held by reference and must
// outlive the manager.
ServerProfileManager::ServerProfileManager(const ServerProfileService& profileService,
                                           ServerProfileRecords records, TobrinsServer& server,
                                           ServerContext& context, UserDataSaver& saver,
                                           TransactionSender& transactionSender,
                                           const IAuthorizationStateProvider& authorization,
                                           const IProfileSaveDataSource& saveData,
                                           ServerProfileManagerHooks hooks)
    : profileService_(profileService),
      records_(records),
      server_(server),
      context_(context),
      saver_(saver),
      transactionSender_(transactionSender),
      authorization_(authorization),
      saveData_(saveData),
      hooks_(std::move(hooks)) {
    // SetAdditionalParams calls DeviceId without a test, so it needs a fallback here. The other
    // two hooks may stay empty and are tested where they are used.
    if (!hooks_.DeviceId) {
        hooks_.DeviceId = [] { return common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier(); };
    }
    // Built before any record is read from the save folders, so nothing has yet seen a half-applied
    // profile and the saver holds none of its files.
    RestoreInterruptedApply(false);
}

// A running send holds its own copy of the alive_ pointer, so it can still read the flag after the
// manager's members are gone. Setting it to false tells the send to touch none of them.
ServerProfileManager::~ServerProfileManager() {
    Dispose();
    *alive_ = false;
}

const std::vector<std::string>& ServerProfileManager::ToSendKeys() {
    static const std::vector<std::string> keys{GlobalKey, MainKey, EventKey};
    return keys;
}

void ServerProfileManager::Subscribe(
    std::vector<platform::reactive::Observable<platform::reactive::Unit>> savePoints) {
    // Old subscriptions go first; otherwise a source passed in twice would count each of its
    // values as two save points.
    savePoints_.Clear();
    for (platform::reactive::Observable<platform::reactive::Unit>& savePoint : savePoints) {
        savePoints_.Add(savePoint.Subscribe([this](platform::reactive::Unit) { SavePointStep(); }));
    }
}

void ServerProfileManager::Unsubscribe() {
    savePoints_.Clear();
}

void ServerProfileManager::OnSavePointTriggered() {
    SavePointStep();
}

void ServerProfileManager::SavePointStep() {
    // While a send runs, save points are only counted. Their changes may have come after the
    // folders were packed, so RunSend sends once more at its end.
    if (isProfileSaveInProcess_) {
        ++counter_;
        return;
    }
    TrySendProfile();
}

void ServerProfileManager::TrySendProfile() {
    // A save point that comes while the player is signed out is dropped here: it is neither
    // counted nor remembered.
    if (disposal_.IsCancellationRequested() || !authorization_.AuthorizationState()) {
        return;
    }
    // Set before RunSend is called. If the send finished before that call returned, setting the
    // flag afterwards would leave it stuck on true and block every later save point.
    isProfileSaveInProcess_ = true;
    RunSend().Forget();
}

platform::task::Task<> ServerProfileManager::RunSend() {
    // Copied before the first co_await. After each wait the flag is read through this copy, and
    // members are used only while it is true.
    const std::shared_ptr<bool> alive = alive_;
    try {
        SaveProfileResult result = co_await SendProfile();
        if (!*alive) {
            co_return;
        }
        if (result.Success) {
            OnSuccess(result);
        } else {
            co_await OnFailed(result, result.Model);
        }
    } catch (...) {
        // The task was started with Forget, so no caller would see the exception. It ends in the
        // log, and the code below still clears the running flag.
        if (*alive) {
            ServerProfileManagerLog().Error("The profile save failed: {}",
                                            platform::log::DescribeException(std::current_exception()));
        }
    }
    if (!*alive) {
        co_return;
    }
    isProfileSaveInProcess_ = false;
    // Three save points during a send leave counter_ at 3. It is set back to 0 before the next
    // start, so they cause one further send, and save points arriving during that one are counted
    // afresh.
    if (counter_ > 0) {
        counter_ = 0;
        TrySendProfile();
    }
}

// Called directly, this does not set isProfileSaveInProcess_, so save points do not wait for it,
// and its result does not pass through OnSuccess or OnFailed.
platform::task::Task<SaveProfileResult> ServerProfileManager::SendProfile() {
    // Must run before the modes are packed, or the strings would lack the changes that led to this
    // save.
    if (hooks_.SaveLocalRecords) {
        hooks_.SaveLocalRecords();
    }
    UserDataModel model;
    for (const ServerProfileManagerMode& mode : kServerProfileManagerModes) {
        std::string document;
        std::string profile;
        // A mode that cannot be packed is left out and the others still go. Only when all three
        // fail is the save given up below.
        if (profileService_.CreateServerProfile_Internal(mode.Mode, document, profile)) {
            model.Entries.emplace(mode.Key, std::move(profile));
        }
    }
    if (model.Entries.empty()) {
        common::PlatformExtension::AuthorizationDiagnosticLogError(kNothingToSend);
        SaveProfileResult result;
        // OnFailed looks for none of its special cases in a plain runtime_error, so this failure
        // is neither remembered for a resend nor retried.
        result.Exception =
            std::make_exception_ptr(std::runtime_error(std::string("Server Profile> ") + kNothingToSend));
        co_return result;
    }
    co_return co_await SendSaveTransaction(std::move(model));
}

platform::task::Task<SaveProfileResult> ServerProfileManager::SendProfileOnForceUpdate() {
    return SendSaveTransaction(UserDataModel{});
}

// Assignment through the index overwrites, which matters for the resend after a version mismatch:
// that model already holds these entries from its first send and gets current values.
void ServerProfileManager::SetAdditionalParams(UserDataModel& model) const {
    model.Entries[DeviceIdKey] = hooks_.DeviceId();
    model.Entries[ForceUpdateKey] = "False";
    model.Entries[RemoteActionsKey] =
        hooks_.RemoteActionsControlCases ? hooks_.RemoteActionsControlCases() : "";
}

platform::task::Task<SaveProfileResult> ServerProfileManager::SendSaveTransaction(UserDataModel model) {
    SetAdditionalParams(model);
    // Read before the wait. Install data that becomes ready while the transaction is under way may
    // not have gone with it, and so must not be marked as sent.
    const bool analyticsReady = records_.Statistics.ReadOnly().IsAnalyticsReady();
    const std::shared_ptr<bool> alive = alive_;
    SaveProfileTransaction transaction(server_, context_, model, saveData_, nullptr);
    TransactionResult<SaveProfileResponse> sent = co_await transactionSender_.ExecuteTransaction(transaction);
    SaveProfileResult result;
    // The alive test must stand first, because disposal_ is a member and may no longer exist. The
    // result is reported as cancelled even if the server has answered, and no record is touched.
    if (!*alive || disposal_.IsCancellationRequested()) {
        result.Exception = std::make_exception_ptr(platform::task::OperationCanceledException());
        result.Model = std::move(model);
        co_return result;
    }
    // The install data goes once; it is cleared only when the server has it, so that a failed save
    // leaves it for the next one.
    if (analyticsReady && sent.Success) {
        userdata::StatisticsData& statistics = records_.Statistics.ReadWrite();
        statistics.IsGameSaveAnalyticsSent = true;
        statistics.GameSaveAnalyticsData.reset();
        records_.Statistics.RequestSave();
    }
    result.Success = sent.Success;
    result.Exception = sent.Exception;
    result.Response = std::move(sent.Response);
    result.Model = std::move(model);
    co_return result;
}

void ServerProfileManager::OnSuccess(const SaveProfileResult& result) {
    onSuccessSaveTransaction_.OnNext(platform::reactive::Unit{});
    // Without a response body the known DataVersion stays as it is.
    if (result.Response) {
        context_.DataVersion = result.Response->DataVersion;
    }
}

// Sorts a failure by its exception: a cancelled send is dropped, a timeout or missing connection
// is noted for ResendIfRequired, and a version mismatch is retried here. Other failures end
// without a further step.
platform::task::Task<> ServerProfileManager::OnFailed(const SaveProfileResult& result,
                                                      const UserDataModel& model) {
    if (!result.Exception) {
        co_return;
    }
    if (FindException<platform::task::OperationCanceledException>(result.Exception) != nullptr) {
        isProfileSaveInProcess_ = false;
        co_return;
    }
    if (FindException<platform::task::TimedOut>(result.Exception) != nullptr ||
        FindException<NoInternetException>(result.Exception) != nullptr) {
        // Stored in the record and not in a member, so the note can outlast this manager.
        records_.Authorization.ReadWrite().HasNotSentSaveRequest = true;
        records_.Authorization.RequestSave();
        co_return;
    }
    const InternalServerErrorException* serverError =
        FindException<InternalServerErrorException>(result.Exception);
    // The mismatch is known only by its name within the error text, so a change of that text on
    // the server would end the retry.
    if (serverError == nullptr ||
        std::string_view(serverError->what()).find("ProfileVersionMismatchException") ==
            std::string_view::npos) {
        co_return;
    }
    // An error without details gives an empty map. The search for "server" then fails and the
    // diagnostic at the end is written.
    const std::map<std::string, std::string> params =
        serverError->Error() ? serverError->Error()->Params : std::map<std::string, std::string>{};
    common::PlatformExtension::AuthorizationDiagnosticLogError(
        "Save Request failed, cause ProfileVersionMismatchException: " +
        ServerProfileManagerParamsJson(params) + "Refreshing client data version and resend");
    const auto server = params.find("server");
    std::int64_t version = 0;
    if (server != params.end()) {
        const std::string& text = server->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
        // The whole string must be a number: "42" gives 42, while "42a" stops before the end and
        // "" is an error. Both of those fall through to the diagnostic.
        if (error == std::errc() && end == text.data() + text.size()) {
            context_.DataVersion = version;
            // The resend's own outcome is not examined: one retry per mismatch, never a loop.
            co_await SendSaveTransaction(model);
            co_return;
        }
    }
    common::PlatformExtension::AuthorizationDiagnosticLogError(
        "Cannot find serverDataVersion in error response(ProfileVersionMismatchException)");
}

void ServerProfileManager::ResendIfRequired() {
    if (!records_.Authorization.ReadOnly().HasNotSentSaveRequest()) {
        return;
    }
    records_.Authorization.ReadWrite().HasNotSentSaveRequest = false;
    records_.Authorization.RequestSave();
    TrySendProfile();
}

bool ServerProfileManager::TryDecompressProfile(const UserDataModel& model,
                                                std::vector<UserDataElementInfo>& elements) const {
    elements.clear();
    const std::vector<std::string>& keys = ToSendKeys();
    for (const auto& [key, profile] : model.Entries) {
        // A model also carries entries such as "device_id", which are plain values and not packed
        // profiles. Trying to unpack them would make the whole model fail.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            continue;
        }
        std::vector<UserDataElementInfo> decompressed;
        if (!profileService_.TryDecompressString(profile, decompressed)) {
            return false;
        }
        elements.insert(elements.end(), decompressed.begin(), decompressed.end());
    }
    return !elements.empty();
}

// A model that cannot be unpacked, or holds no elements, leaves the disk untouched without an
// exception. Elements gathered before an invalid string are thrown away here, so half a profile is
// never applied.
void ServerProfileManager::ApplyProfile(const UserDataModel& model) {
    std::vector<UserDataElementInfo> elements;
    if (TryDecompressProfile(model, elements)) {
        ApplyProfile(elements);
    }
}

void ServerProfileManager::ApplyProfile() {
    ServerProfileManagerLog().Log("Nothing to do - current user data already in game");
}

// Works in two stages. Everything that can fail for lack of space or a bad file happens in
// staging, where the old progress is untouched; after that only releases and renames remain. Each
// failure leaves by an exception.
void ServerProfileManager::ApplyProfile(const std::vector<UserDataElementInfo>& elements) {
    const fs::path root = UserDataSaver::GlobalDirectoryPath();
    const fs::path staging = root / StagingFolderName;
    saver_.LockSaveFunctional();
    // Runs on every way out, exceptions included. The staging folder goes while saving is still
    // locked, and the lock is lifted last.
    struct Unlock {
        UserDataSaver& saver;
        const fs::path& staging;
        ~Unlock() {
            platform::device::FileSystem::DeleteDirectory(staging);
            saver.UnLockSaveFunctional();
        }
    } unlock{saver_, staging};
    // The next swap starts by clearing the backup folder: what an earlier apply left there must
    // be back in place first, or it would be lost.
    if (!RestoreInterruptedApply(true)) {
        throw std::runtime_error(
            "Server Profile> The folders of an interrupted profile apply cannot be put back; the profile "
            "is not applied");
    }

    // The folders the profile names, and the global files it brings.
    std::vector<std::string> replaced;
    std::vector<std::string> globalFiles;
    std::vector<const UserDataElementInfo*> accepted;
    for (const UserDataElementInfo& element : elements) {
        if (!ServerProfileService::IsAcceptedElement(element)) {
            common::PlatformExtension::AuthorizationDiagnosticLogError(fmt::format(
                "Server Profile> Refused profile element with path \"{}\" and file name \"{}\"; the rest of "
                "the profile still applies",
                element.Path, element.FileName));
            continue;
        }
        accepted.push_back(&element);
        // Decides where an element belongs. A common directory is replaced as a folder; an element
        // with another accepted path is a global file, known by its file name alone. The writing
        // loop below must use the same test, or files would land where the swap does not look.
        if (UserDataSaver::IsCommonDirectory(element.Path)) {
            // Each name may be listed once only: for two files in "Main", a second move of the
            // staged "Main" would find nothing there and make the whole swap fail.
            if (std::find(replaced.begin(), replaced.end(), element.Path) == replaced.end()) {
                replaced.push_back(element.Path);
            }
        } else if (std::find(globalFiles.begin(), globalFiles.end(), element.FileName) == globalFiles.end()) {
            globalFiles.push_back(element.FileName);
        }
    }
    // Built from all elements, refused ones too. If every element of an event folder is refused,
    // the folder is not replaced, but it still counts as named and is therefore not removed.
    std::set<std::string> named;
    for (const UserDataElementInfo& element : elements) {
        named.insert(element.Path);
    }
    // Only progress folders the profile does not name go: the other folders of the data directory
    // (unsent analytics, downloads in progress, other parts of the platform) belong to this device.
    std::vector<std::string> removed;
    for (const std::string& name : profileService_.AllProcessableDirectoriesNames()) {
        if (!named.contains(name) && UserDataSaver::IsCommonDirectory(name) &&
            !ServerProfileManagerIsKeptFolder(name)) {
            removed.push_back(name);
        }
    }

    // The new folders are prepared in full before anything of the old progress moves: each replaced
    // folder starts as a copy of the old one, so files the profile does not carry stay.
    if (!platform::device::FileSystem::DeleteDirectory(staging) ||
        !platform::device::FileSystem::CreateDirectories(staging / ".global")) {
        throw std::runtime_error("Server Profile> The staging folder for the profile cannot be made");
    }
    for (const std::string& name : replaced) {
        std::error_code code;
        // The staging folder was emptied just above, so the copy never mixes with files of an
        // earlier attempt. A folder new to this device starts empty.
        const fs::path target = staging / name;
        if (fs::exists(root / name, code)) {
            fs::copy(root / name, target, fs::copy_options::recursive, code);
        } else {
            fs::create_directories(target, code);
        }
        if (code) {
            throw std::runtime_error("Server Profile> The folder " + name +
                                     " cannot be prepared: " + code.message());
        }
    }
    // Written over the copies in the profile's order: a file of the same name is replaced, and if
    // the profile carries one twice, the later one wins.
    for (const UserDataElementInfo* element : accepted) {
        const fs::path directory =
            UserDataSaver::IsCommonDirectory(element->Path) ? staging / element->Path : staging / ".global";
        const std::string text = platform::json::Dump(element->Content, platform::json::Formatting::Indented);
        if (!platform::device::AtomicFile::Write(directory / element->FileName, text)) {
            throw std::runtime_error(fmt::format("Server Profile> Cannot write {}/{} from the profile",
                                                 element->Path, element->FileName));
        }
    }

    // Lists the live paths, not the staged ones: all that the swap is about to move away. This
    // comes after staging is complete, so a refusal by the saver still finds the old files in
    // place.
    std::vector<fs::path> released;
    for (const std::string& name : replaced) {
        released.push_back(root / name);
    }
    for (const std::string& name : removed) {
        released.push_back(root / name);
    }
    for (const std::string& name : globalFiles) {
        released.push_back(root / name);
    }
    if (!saver_.ReleaseFiles(released)) {
        throw std::runtime_error(
            "Server Profile> The saver cannot give up the old files; the profile is not applied");
    }
    if (!SwapInStaging(root, staging, replaced, removed, globalFiles)) {
        throw std::runtime_error(
            "Server Profile> The profile could not be moved in; the old progress is kept");
    }
    ServerProfileManagerLog().Log("Profile from server saved");
}

// With releaseFiles set, the saver must first let go of the live files. The constructor passes
// false because the saver holds none yet; ApplyProfile passes true because the game may have been
// using them.
bool ServerProfileManager::RestoreInterruptedApply(bool releaseFiles) {
    using platform::device::FileSystem;
    const fs::path root = UserDataSaver::GlobalDirectoryPath();
    // Without a data directory there is nothing to put back, which counts as success.
    if (root.empty()) {
        return true;
    }
    const fs::path backup = root / BackupFolderName;
    if (!FileSystem::DirectoryExists(backup)) {
        return true;
    }
    // What the backup holds, and where each of it lives: its folders beside it, the global files
    // kept in its ".global" folder at the root.
    struct Kept {
        fs::path From;
        fs::path To;
        bool IsDirectory;
    };
    // Gathered in full before anything moves, so the saver can be asked for all paths at once. For
    // example, "Main" in the backup goes to "Main" under the root, and a file in its ".global"
    // goes directly under the root.
    std::vector<Kept> kept;
    for (const fs::path& folder : FileSystem::ListDirectories(backup)) {
        const std::string name = folder.filename().string();
        if (name == ".global") {
            for (const fs::path& file : FileSystem::ListFiles(folder)) {
                kept.push_back({file, root / file.filename(), false});
            }
        } else if (!ServerProfileManagerIsKeptFolder(name)) {
            kept.push_back({folder, root / name, true});
        }
    }
    if (kept.empty()) {
        // A backup left empty (made, or already emptied, when the game stopped): nothing moved yet.
        FileSystem::DeleteDirectory(backup);
        FileSystem::DeleteDirectory(root / StagingFolderName);
        return true;
    }
    ServerProfileManagerLog().Warning(
        "A profile apply was interrupted; putting back the {} saved folders and files it had set aside",
        kept.size());
    if (releaseFiles) {
        std::vector<fs::path> released;
        for (const Kept& item : kept) {
            released.push_back(item.To);
        }
        if (!saver_.ReleaseFiles(released)) {
            ServerProfileManagerLog().Error(
                "The saver cannot give up the files of the interrupted profile apply; they stay in {}",
                backup.string());
            return false;
        }
    }
    bool ok = true;
    // One failure does not stop the loop, so as much as possible returns. Items already put back
    // have left the backup, and a later try handles only the rest.
    for (const Kept& item : kept) {
        // The live one may be a half-applied new one: the kept one is the player's last whole save.
        const bool cleared =
            item.IsDirectory ? FileSystem::DeleteDirectory(item.To) : FileSystem::DeleteFile(item.To);
        if (!cleared || !FileSystem::Move(item.From, item.To)) {
            ServerProfileManagerLog().Error("{} could not be put back from {}", item.To.string(),
                                            item.From.string());
            ok = false;
        }
    }
    if (!ok) {
        // Whatever could not move back stays in the backup for the next try.
        return false;
    }
    // Reached only when every item is back, since deleting the backup earlier would destroy the
    // last copy of an old save.
    FileSystem::DeleteDirectory(backup);
    FileSystem::DeleteDirectory(root / StagingFolderName);
    ServerProfileManagerLog().Log("The save folders of the interrupted profile apply are back in place");
    return true;
}

// Moves the old entries into the backup and the staged ones into their place, recording each step.
// Returns false after trying to undo the steps made.
bool ServerProfileManager::SwapInStaging(const fs::path& root, const fs::path& staging,
                                         const std::vector<std::string>& replaced,
                                         const std::vector<std::string>& removed,
                                         const std::vector<std::string>& globalFiles) {
    using platform::device::FileSystem;
    const fs::path backup = root / BackupFolderName;
    // This wipes the backup, so the caller must have run RestoreInterruptedApply with success
    // first. The ".global" folder must exist before global files can be moved into it.
    if (!FileSystem::DeleteDirectory(backup) || !FileSystem::CreateDirectories(backup / ".global")) {
        return false;
    }
    // Every move made, so that a failure puts back exactly what had moved.
    struct Moved {
        fs::path From;
        fs::path To;
    };
    std::vector<Moved> done;
    // Only moves that succeeded are recorded, so the undo below never touches a path that stayed
    // where it was.
    const auto move = [&done](const fs::path& from, const fs::path& to) {
        if (!FileSystem::Move(from, to)) {
            return false;
        }
        done.push_back({from, to});
        return true;
    };
    bool ok = true;
    for (const std::string& name : removed) {
        // Once ok is false, the rest of each expression is skipped and nothing more moves. An
        // entry that no longer exists counts as done.
        ok = ok && (!FileSystem::Exists(root / name) || move(root / name, backup / name));
    }
    for (const std::string& name : replaced) {
        // The old folder leaves first, because its name must be free for the new one. For "Main"
        // this records two moves: root to backup, then staging to root.
        ok = ok && (!FileSystem::Exists(root / name) || move(root / name, backup / name));
        ok = ok && move(staging / name, root / name);
    }
    for (const std::string& name : globalFiles) {
        // Global files get a subfolder of the backup, which tells them apart from folders when
        // they are restored and sends them back to the root.
        ok = ok && (!FileSystem::Exists(root / name) || move(root / name, backup / ".global" / name));
        ok = ok && move(staging / ".global" / name, root / name);
    }
    if (!ok) {
        // Undone from last to first. For "Main", the new folder returns to staging and only then
        // the old one comes back from the backup; in the other order the name would still be
        // taken. An old entry that cannot return stays in the backup, where the next
        // RestoreInterruptedApply finds it.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            if (!FileSystem::Move(it->To, it->From)) {
                ServerProfileManagerLog().Error("{} could not be put back from {}", it->From.string(),
                                                it->To.string());
            }
        }
        return false;
    }
    // This completes the apply. As long as old entries are in the backup, a stopped game counts as
    // interrupted, and the next start brings the old progress back.
    FileSystem::DeleteDirectory(backup);
    return true;
}

// May be called more than once, as the destructor calls it again. Cancelling stops new sends in
// TrySendProfile and makes a running one report itself as cancelled; clearing the subscriptions
// ends the callbacks that hold this manager's pointer.
void ServerProfileManager::Dispose() {
    if (!disposal_.IsCancellationRequested()) {
        disposal_.Cancel();
    }
    savePoints_.Clear();
}

}  // namespace tobrins::server
