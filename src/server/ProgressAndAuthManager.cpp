/*
 * Signs the player in at start-up, on request and when leaving an account, and settles each time
 * whether the progress on the device or the server's copy goes on. Start-up and its background
 * retry share CompareProgresses and TryApplyProfile, while a sign-in by the player asks through a
 * popup. An accepted sign-in ends in UpdateAuthState, which writes the saved record, the server
 * context and the service's state together. The procedures are coroutines working on shared
 * members, so after a wait they check the alive flag and the cancellation token before going on.
 * Expired tokens and second sessions arrive as streams and are started through Run.
 */
#include "server/ProgressAndAuthManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/PlatformExtension.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "server/AuthorizationTypeExtensions.h"
#include "server/IProfileComparator.h"
#include "server/IProgressAndAuthPopups.h"
#include "server/RemoveProgressService.h"
#include "server/ServerContext.h"
#include "server/ServerProfileManager.h"
#include "server/TransactionSender.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {

namespace task = platform::task;
using userdata::AuthorizationType;
using userdata::GameStartType;

namespace {

const platform::log::FeatureLog& ProgressAndAuthLog() {
    static const platform::log::FeatureLog log("Authorization");
    return log;
}

// The sign-in types that UpdateAuthState stores with a Default start. Any other value, None
// included, gives a Mobile start, so a new provider has to be added here to be resumed with its
// saved token.
bool ProgressAndAuthIsKnownType(AuthorizationType type) {
    return type == AuthorizationType::Facebook || type == AuthorizationType::AppleSignIn ||
           type == AuthorizationType::Google;
}

// Returns a reference into the response, so the response must outlive it. The coroutines here keep
// the response in their own frame for that reason.
const UserDataModel& ProgressAndAuthModel(const GameStartResponse& response) {
    return response.Game.ServerProfile.Data.Data;
}

// A missing key and an empty value both come back as an empty string; callers that must tell them
// apart ask Entries.contains as well.
std::string ProgressAndAuthEntry(const UserDataModel& model, const char* key) {
    const auto found = model.Entries.find(key);
    return found != model.Entries.end() ? found->second : std::string();
}

// Lifts the block of the queued server requests when the procedure ends, however it ends; nothing
// once the manager is gone.
class ProgressAndAuthQueueBlock {
public:
    ProgressAndAuthQueueBlock(TransactionSender& sender, std::shared_ptr<bool> alive)
        : sender_(sender), alive_(std::move(alive)) {
        sender_.SetIsBlockQueuedTransactions(true);
    }
    // Runs at each co_return of the coroutine that holds the guard, and also when its suspended
    // frame is destroyed. The flag is shared, so it can still be read after the manager has gone.
    ~ProgressAndAuthQueueBlock() {
        if (*alive_) {
            sender_.SetIsBlockQueuedTransactions(false);
        }
    }
    // A copy would lift the block at its own end, while the first guard still needs it.
    ProgressAndAuthQueueBlock(const ProgressAndAuthQueueBlock&) = delete;
    ProgressAndAuthQueueBlock& operator=(const ProgressAndAuthQueueBlock&) = delete;

private:
    TransactionSender& sender_;
    std::shared_ptr<bool> alive_;
};

}  // namespace

// The verdict with the unpacked elements it was reached on, so that TryApplyProfile puts in place
// exactly the data that was compared, without a second decompression.
struct ProgressAndAuthManager::Comparison {
    ProfileComparatorResult Result;
    std::vector<userdata::UserDataElementInfo> Elements;
};

// A cancelled sign-in is handed back as a value, not thrown; the caller recognises it by the
// exception type. Of the four fields, the second is true only when the server's progress was put
// in place, and the last only when the sign-in was stored by UpdateAuthState.
LoginData LoginData::CancelledResult() {
    return LoginData{false, false, std::make_exception_ptr(platform::task::OperationCanceledException()),
                     false};
}

// Carries an exception, which sets a cancelled sign-out apart from one that failed at a step:
// those return an empty LogOutData.
LogOutData LogOutData::CancelledResult() {
    return LogOutData{false, std::make_exception_ptr(platform::task::OperationCanceledException())};
}

ProgressAndAuthManager::ProgressAndAuthManager(
    AuthorizationService& authorizationService, ProgressAndAuthRecords records, ServerContext& context,
    ServerProfileManager& serverProfileManager, IProfileComparator& comparator,
    RemoveProgressService* removeProgress, userdata::UserDataSaver& saver,
    TransactionSender& transactionSender, userdata::RemoteActionsControlService* remoteActions,
    ProgressAndAuthHooks hooks)
    : authorizationService_(authorizationService),
      records_(records),
      context_(context),
      serverProfileManager_(serverProfileManager),
      comparator_(comparator),
      removeProgress_(removeProgress),
      saver_(saver),
      transactionSender_(transactionSender),
      remoteActions_(remoteActions),
      hooks_(std::move(hooks)) {}

// The order matters: a procedure that resumes while Dispose cancels still finds the members in
// place and stops on the token, and one that resumes later stops on the flag without touching the
// manager.
ProgressAndAuthManager::~ProgressAndAuthManager() {
    Dispose();
    *alive_ = false;
}

// ---------------------------------------------------------------------------------------------
// Start-up

task::Task<> ProgressAndAuthManager::Initialize() {
    return InitializeInternal(cancellation_.Token());
}

// Signs in with the saved account, tries Google once, compares the progresses and then stores the
// sign-in. Each early exit after a successful sign-in skips UpdateAuthState, so the service is not
// marked as signed in and the first-enter flag stays set for the next start.
task::Task<> ProgressAndAuthManager::InitializeInternal(task::CancellationToken token) {
    // Copied into the coroutine frame before the first wait, because afterwards alive_ itself may
    // no longer exist.
    const std::shared_ptr<bool> alive = alive_;
    const userdata::AuthorizationData::ReadOnly& authorization = records_.Authorization.ReadOnly();
    // Remembered as they were at start: the background retry and the analytics still need them
    // after UpdateAuthState has rewritten the record.
    startType_ = authorization.GameStartType();
    startAuthType_ = authorization.AuthorizationType();
    // Kept in the saved record until a start-up or background sign-in has been settled. If the
    // first start fails or is interrupted, a later one still makes the full comparison, even when
    // the server's copy came from this device.
    if (records_.FirstEnter.ReadOnly().IsFirstEnter()) {
        SetSyncProgressByFirstEnterValue(true);
    }
    // Subscribed before the sign-in, so a second session reported while it is under way is already
    // handled.
    disposable_.Add(transactionSender_.MultiSessionExceptionStream().Subscribe(
        [this](platform::reactive::Unit) { Run(HandleMultiSession(cancellation_.Token())); }));

    ProgressAndAuthLog().Log("GameStartType: {} AuthType: {}", userdata::GameStartTypeName(startType_),
                             AuthorizationTypeExtensions::Name(startAuthType_));
    // A Default start resumes a provider account, so its saved token must be in the context before
    // Authorize is called. A Mobile start leaves the context's token alone.
    if (startType_ == GameStartType::Default) {
        context_.AuthToken = authorization.Token();
    }
    LoginResult login = co_await authorizationService_.Authorize(startType_, startAuthType_, 0, false, true);
    if (!*alive || token.IsCancellationRequested()) {
        co_return;
    }

    // Success without a response counts as a failure, since everything below dereferences the
    // response.
    if (!login.Success || !login.Response) {
        authResultOnStart_.OnNext(MakeAuthData(login, startType_, startAuthType_));
        if (removeProgress_ != nullptr) {
            removeProgress_->OnFailedGameStart(login);
        }
        // Subscribed before the retry starts, so that a result arriving at once is not missed. The
        // flag is never reset: the first usable success is handled and later ones on this stream
        // are ignored, which keeps the comparison from running twice.
        disposable_.Add(
            authorizationService_.AuthorizationStream().Subscribe([this](const LoginResult& result) {
                if (backgroundHandled_ || !result.Success || !result.Response) {
                    return;
                }
                backgroundHandled_ = true;
                Run(OnBackgroundAuthorization(result, cancellation_.Token()));
            }));
        Run(authorizationService_.TryAuthorizeInBackground(startType_, startAuthType_,
                                                           records_.Authorization.ReadOnly().OriginUserId()));
        ProgressAndAuthLog().Log("Authorization Failed. Start Retry in background. Failed with exception: {}",
                                 platform::log::ExceptionMessage(login.Exception));
        // Completes without waiting for the retry, so the game can start on the local progress.
        co_return;
    }

    // Comes before the Google attempt, which passes the origin id on and would otherwise send 0
    // for a new record.
    FixOriginUserId(*login.Response);
    AuthorizationType authType = startAuthType_;
    bool googleAutoLogin = false;
    bool hasMigration = false;
    const bool triedGoogle = records_.Authorization.ReadOnly().TriedGoogleAutoLogin();
    ProgressAndAuthLog().Log("Trying Google Autologin: {}", !triedGoogle ? "False" : "True");
    if (!triedGoogle) {
        AuthorizationService::GoogleAutoLoginResult google = co_await authorizationService_.GoogleAutoLogin(
            login, records_.Authorization.ReadOnly().OriginUserId());
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
        // Set whether the attempt succeeded or not, so Google is not tried at each start. A start
        // cancelled during the attempt returns above and leaves the flag unset, and the next start
        // tries again.
        records_.Authorization.ReadWrite().TriedGoogleAutoLogin = true;
        records_.Authorization.RequestSave();
        ProgressAndAuthLog().Log("Google Autologin result: {}", google.Success);
        // From here on the Google account replaces the one signed in first: its response is
        // compared and stored, and authType follows it. A failed attempt leaves the first sign-in
        // in force.
        if (google.Success && google.Response) {
            authType = AuthorizationType::Google;
            googleAutoLogin = true;
            login.Response = google.Response;
        }
        googleAutoLogin_.OnNext(MakeAuthData(google, GameStartType::Google, AuthorizationType::Google));
        hasMigration = google.HasMigration;
    }

    // These references point into login, so they are taken only now that the Google response can
    // no longer replace it.
    const GameStartResponse& response = *login.Response;
    const UserDataModel& model = ProgressAndAuthModel(response);
    ProgressAndAuthLog().Log("Start Compare Progress");
    // With nothing on the server there is nothing to compare: the local progress stays and the
    // sign-in is still stored below.
    if (!model.HasRemoteProgress()) {
        ProgressAndAuthLog().Log("Login succeed, but has not data on server");
    } else {
        const Comparison comparison =
            CompareProgresses(model, response.Game.KeysAndCrowns, googleAutoLogin,
                              records_.Authorization.ReadOnly().SyncProgressRequiredByFirstEnter());
        ProgressAndAuthLog().Log("Compare result is: {}", ToString(comparison.Result.CompareResult));
        if (comparison.Result.CompareResult == ProfileCompareResult::TakeRemote) {
            takeRemoteProgress_.OnNext({});
            if (!TryApplyProfile(comparison.Elements)) {
                // The sign-in is left unstored, so no save replaces the server's copy with this one.
                co_return;
            }
            // The reload comes before UpdateAuthState, so that the account fields are written to
            // records that have already been reread from the new files.
            if (hooks_.ReloadGameOnStart) {
                co_await hooks_.ReloadGameOnStart();
            }
            if (!*alive || token.IsCancellationRequested()) {
                co_return;
            }
            ProgressAndAuthLog().Log("Apply remote progress is succeed");
        } else if (comparison.Result.CompareResult == ProfileCompareResult::NeedToUpdateGame) {
            // Returns without storing the sign-in: this build cannot take the server's progress,
            // and an unstored sign-in keeps it from overwriting that progress with its own.
            gameIsOutdated_.OnNext({});
            if (hooks_.GameIsOutdatedShowForceUpdate) {
                co_await hooks_.GameIsOutdatedShowForceUpdate();
            }
            co_return;
        }
    }

    // After a migration the local version must not go backwards. With a migration, server version
    // 12 against a local 9 is taken, while server version 9 against a local 12 leaves 12. Without
    // a migration the server's version is taken whatever it is.
    const bool updateDataVersion =
        !hasMigration || std::int64_t{response.Game.ServerProfile.Version} > context_.DataVersion;
    // The key is checked first, so a server copy without it leaves the collection as it is and
    // does not replace it with an empty text.
    if (remoteActions_ != nullptr && model.Entries.contains(ServerProfileManager::RemoteActionsKey)) {
        remoteActions_->SetRemoteActionsControlCaseCollectionSaveJson(
            ProgressAndAuthEntry(model, ServerProfileManager::RemoteActionsKey));
    }
    UpdateAuthState(authType, response, updateDataVersion);
    authResultOnStart_.OnNext(MakeAuthData(login, startType_, authType));

    // The forced copy is answered with a save. That needs the token, user id and session which
    // UpdateAuthState has just put into the context.
    if (model.IsForceUpdate()) {
        co_await serverProfileManager_.SendProfileOnForceUpdate();
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
        ProgressAndAuthLog().Log("Force update disabled by save request.");
    }
    // Token renewal is armed only after a stored sign-in, because it renews the token of the
    // account set there.
    SubscribeTokenExpired();
    SetSyncProgressByFirstEnterValue(false);
    ProgressAndAuthLog().Log("Authorization Succeed: {}", response.User.Id);
}

// The result is taken by value: the stream's reference need not last past the first wait. The
// caller has already checked that it holds a response. Unlike at start-up the game is running now,
// so taking the server's copy involves a popup, a lock on saving and a reload of the whole game.
task::Task<> ProgressAndAuthManager::OnBackgroundAuthorization(LoginResult result,
                                                               task::CancellationToken token) {
    const std::shared_ptr<bool> alive = alive_;
    const GameStartResponse& response = *result.Response;
    FixOriginUserId(response);
    ProgressAndAuthLog().Log("[Login on retry procedure] started");
    // Sent before the comparison, so the successful retry is reported even when the copy then
    // cannot be applied or needs a newer build.
    authResultInBackground_.OnNext(MakeAuthData(result, startType_, startAuthType_));

    const UserDataModel& model = ProgressAndAuthModel(response);
    const Comparison comparison =
        CompareProgresses(model, response.Game.KeysAndCrowns, false,
                          records_.Authorization.ReadOnly().SyncProgressRequiredByFirstEnter());
    ProgressAndAuthLog().Log("[Login on retry procedure] Compare result of userdata: {}",
                             ToString(comparison.Result.CompareResult));
    if (comparison.Result.CompareResult == ProfileCompareResult::TakeRemote) {
        takeRemoteProgress_.OnNext({});
        // As at start-up, a copy that cannot be put in place ends the procedure with the sign-in
        // unstored.
        if (!TryApplyProfile(comparison.Elements)) {
            co_return;
        }
        // The running game must not write its progress over the files just put in place.
        saver_.LockSaveFunctional();
        if (popups_ != nullptr) {
            co_await popups_->ShowInfoUntilClosed(MoreActualProgressTextKey, PopupHeaderKey);
        }
        if (!*alive) {
            co_return;
        }
        // Unlocked before the cancellation is looked at, so a procedure cancelled while the popup
        // was up still gives saving back.
        saver_.UnLockSaveFunctional();
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (hooks_.ReloadWholeGame) {
            co_await hooks_.ReloadWholeGame();
        }
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
        ProgressAndAuthLog().Log("Apply remote progress is succeed");
    } else if (comparison.Result.CompareResult == ProfileCompareResult::NeedToUpdateGame) {
        gameIsOutdated_.OnNext({});
        if (hooks_.GameIsOutdatedShowForceUpdate) {
            co_await hooks_.GameIsOutdatedShowForceUpdate();
        }
        co_return;
    }

    // No Google attempt and no migration happen on this path, so the server's version is always
    // taken.
    UpdateAuthState(startAuthType_, response, true);
    if (model.IsForceUpdate()) {
        co_await serverProfileManager_.SendProfileOnForceUpdate();
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
        ProgressAndAuthLog().Log("Force update disabled by save request.");
    }
    SetSyncProgressByFirstEnterValue(false);
    SubscribeTokenExpired();
}

// Gives the verdict for start-up and the background retry without changing anything. The tests run
// in a fixed order: the same-device shortcut, then the balance versions, then the server's force
// flag, then the progress itself.
ProgressAndAuthManager::Comparison ProgressAndAuthManager::CompareProgresses(
    const UserDataModel& modelData, const KeysAndCrowns& remoteKeysAndCrowns, bool googleAutoLogin,
    bool isFirstEnter) const {
    Comparison comparison;
    const bool forceUpdate = modelData.IsForceUpdate();
    // A copy written by this device needs no unpacking, and the result is returned with no
    // elements. Each of the other three conditions defeats the shortcut: with the same device id
    // but a first enter still pending, the full comparison runs.
    if (modelData.IsEqualDeviceId() && !forceUpdate && !googleAutoLogin && !isFirstEnter) {
        return comparison;
    }
    const bool decompressed = Decompress(modelData, comparison.Elements);
    // Comes before the force flag is honoured: any verdict but Equal, such as NeedToUpdateGame,
    // stands even when the server forces its copy.
    comparison.Result = comparator_.CompareBalanceVersions(comparison.Elements);
    if (comparison.Result.CompareResult != ProfileCompareResult::Equal) {
        return comparison;
    }
    if (decompressed && !forceUpdate) {
        comparison.Result = comparator_.Compare(comparison.Elements, &remoteKeysAndCrowns);
        return comparison;
    }
    // The server forces its copy, when there is a readable one.
    comparison.Result.CompareResult =
        decompressed ? ProfileCompareResult::TakeRemote : ProfileCompareResult::Equal;
    return comparison;
}

// ---------------------------------------------------------------------------------------------
// Sign-in by the player

task::Task<LoginData> ProgressAndAuthManager::LogIn(AuthorizationType type, bool isNeedUpdateServerContext) {
    return LogInInternal(type, isNeedUpdateServerContext, cancellation_.Token());
}

// Three outcomes count as success: the player keeps the old account and nothing is stored, the
// server's progress replaces the local one, or the local progress is migrated to the new account.
// Failures and cancellation come back in LoginData.
task::Task<LoginData> ProgressAndAuthManager::LogInInternal(AuthorizationType type,
                                                            bool isNeedUpdateServerContext,
                                                            task::CancellationToken token) {
    const std::shared_ptr<bool> alive = alive_;
    if (token.IsCancellationRequested()) {
        co_return LoginData::CancelledResult();
    }
    loginStart_.OnNext(type);
    // Read before the sign-in, which may change the context; the choice popup's event needs both
    // the old and the new user id.
    const std::int32_t userIdBefore = context_.UserId();
    const LoginResult login = co_await authorizationService_.TryLogIn(
        type, records_.Authorization.ReadOnly().OriginUserId(), isNeedUpdateServerContext);
    if (!*alive || token.IsCancellationRequested()) {
        co_return LoginData::CancelledResult();
    }
    if (!login.Success || !login.Response) {
        ProgressAndAuthLog().Log("Login Failed: {}", platform::log::ExceptionMessage(login.Exception));
        co_return LoginData{false, false, login.Exception, false};
    }
    const GameStartResponse& response = *login.Response;
    const UserDataModel& model = ProgressAndAuthModel(response);
    ProgressAndAuthLog().Log("Login Succeed! Id: {}; Remote Data Length: {}", response.User.Id,
                             model.Entries.size());

    // Stays false when the server has no progress or when this device's own copy is not ahead of
    // the local one. Both cases go through the migration below.
    bool applyProfile = false;
    std::vector<userdata::UserDataElementInfo> elements;
    if (model.HasRemoteProgress()) {
        // Stricter than at start-up: an unreadable copy fails the sign-in here, before anything is
        // migrated or stored.
        if (!Decompress(model, elements)) {
            co_return LoginData{false, false,
                                std::make_exception_ptr(std::runtime_error(BrokenServerProfileText)), false};
        }
        const ProfileComparatorResult result = comparator_.Compare(elements, &response.Game.KeysAndCrowns);
        const bool sameDevice = model.IsEqualDeviceId();
        const bool localAhead = result.CompareResult == ProfileCompareResult::Equal ||
                                result.CompareResult == ProfileCompareResult::TakeCurrent;
        // The player is spared the question only when all three hold: the copy came from this
        // device, the local progress is equal or ahead, and the local data is known. An Equal
        // verdict on a copy from another device still asks.
        if (!sameDevice || !localAhead || result.LocalDataUnknown) {
            std::string remoteDeviceId = ProgressAndAuthEntry(model, ServerProfileManager::DeviceIdKey);
            // A copy that names no device is reported under this device's id.
            if (!model.Entries.contains(ServerProfileManager::DeviceIdKey)) {
                remoteDeviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
            }
            showChoosePopup_.OnNext(
                AuthorizationCompareData{result, std::move(remoteDeviceId), userIdBefore, response.User.Id});
            const bool keepCurrent = co_await ChooseProgress(result);
            if (!*alive || token.IsCancellationRequested()) {
                co_return LoginData::CancelledResult();
            }
            ProgressAndAuthLog().Log("Choice to keep current profile: {}", keepCurrent);
            // The social id is for the event alone; a provider missing from the mapping gives an
            // empty one and does not stop the sign-in.
            const auto& mapping = records_.Authorization.ReadOnly().SocialIdTypeMapping();
            const auto socialId = mapping.find(type);
            showChoosePopupResult_.OnNext(AuthorizationChooseData{
                keepCurrent, socialId != mapping.end() ? socialId->second : std::string(), response.User.Id});
            if (keepCurrent) {
                // The device goes on with the account it had: nothing of this sign-in is kept.
                co_return LoginData{true, false, nullptr, false};
            }
            applyProfile = true;
        }
    }

    bool updateDataVersion = true;
    // Migration carries the local progress over to the new account, so it is skipped when the
    // player has chosen the server's. It comes before UpdateAuthState: a failed migration leaves
    // the saved account as it was.
    if (!applyProfile) {
        const AuthorizationService::MigrationResult migration =
            co_await authorizationService_.Migrate(response.Token);
        if (!*alive || token.IsCancellationRequested()) {
            co_return LoginData::CancelledResult();
        }
        if (!migration.Success) {
            ProgressAndAuthLog().Log("Migration Failed: {}",
                                     platform::log::ExceptionMessage(migration.Exception));
            co_return LoginData{false, false, migration.Exception, false};
        }
        // The higher version wins: a server version of 15 against a local 20 leaves 20, and 21
        // would be taken.
        updateDataVersion = std::int64_t{response.Game.ServerProfile.Version} > context_.DataVersion;
        ProgressAndAuthLog().Log("Migration Succeed");
    }

    if (applyProfile) {
        // TryApplyProfile is not used here because it swallows the exception, which the caller of
        // LogIn is to receive.
        std::exception_ptr applyFailure;
        try {
            serverProfileManager_.ApplyProfile(elements);
        } catch (...) {
            applyFailure = std::current_exception();
        }
        if (applyFailure) {
            ProgressAndAuthLog().Error(
                "The server's progress could not be applied; the local progress stays: {}",
                platform::log::ExceptionMessage(applyFailure));
            co_return LoginData{false, false, applyFailure, false};
        }
        if (hooks_.ReloadWholeGame) {
            co_await hooks_.ReloadWholeGame();
        }
        if (!*alive || token.IsCancellationRequested()) {
            co_return LoginData::CancelledResult();
        }
        ProgressAndAuthLog().Log("Apply remote progress is succeed");
        // The server's progress is now the local one, so its version is taken without comparing,
        // and its keys and crowns replace those in the context.
        UpdateAuthState(type, response, true);
        context_.ReplaceKeysAndCrowns(response.Game.KeysAndCrowns, 1);
        co_return LoginData{true, true, nullptr, true};
    }

    UpdateAuthState(type, response, updateDataVersion);
    // Sent after UpdateAuthState, so that the context already names the new account. The outcome
    // of the send is not examined: the sign-in counts as successful either way.
    if (!model.HasRemoteProgress()) {
        // The new account has nothing yet: it gets this progress.
        co_await serverProfileManager_.SendProfile();
        if (!*alive || token.IsCancellationRequested()) {
            co_return LoginData::CancelledResult();
        }
    }
    co_return LoginData{true, false, nullptr, true};
}

// Between scenes no popups are set; the answer is then a finished task with true, so a waiting
// sign-in neither hangs nor gives up the local progress.
task::Task<bool> ProgressAndAuthManager::ChooseProgress(const ProfileComparatorResult& comparatorResult) {
    if (popups_ == nullptr) {
        ProgressAndAuthLog().Log("No choice of progress can be shown: the local progress stays");
        return task::Task<bool>::FromResult(true);
    }
    return popups_->ChooseProgress(comparatorResult);
}

// ---------------------------------------------------------------------------------------------
// Sign-out

task::Task<LogOutData> ProgressAndAuthManager::LogOut() {
    return LogOutInternal(cancellation_.Token());
}

// Saves to the account being left, signs in the device account and migrates to it, in that order.
// The service's LogOut and UpdateAuthState are reached only once all three have succeeded, so a
// failing step does not write the device account into the record.
task::Task<LogOutData> ProgressAndAuthManager::LogOutInternal(task::CancellationToken token) {
    const std::shared_ptr<bool> alive = alive_;
    if (token.IsCancellationRequested()) {
        co_return LogOutData::CancelledResult();
    }
    // Created before the first wait and held to the end, so the queued requests stay blocked while
    // the account changes.
    const ProgressAndAuthQueueBlock block(transactionSender_, alive);
    // Both are read now because UpdateAuthState replaces them, and the final event describes the
    // account that was left.
    const std::int32_t userIdBefore = context_.UserId();
    const AuthorizationType typeBefore = authorizationService_.AuthorizationTypeProperty().Value();

    const SaveProfileResult saved = co_await serverProfileManager_.SendProfile();
    if (!*alive || token.IsCancellationRequested()) {
        co_return LogOutData::CancelledResult();
    }
    // Without this stop, the account would be left with older progress than the player has.
    if (!saved.Success) {
        ProgressAndAuthLog().Log("LogOut: the progress could not be saved to the account being left");
        co_return LogOutData{};
    }
    const LoginResult device = co_await authorizationService_.Authorize(
        GameStartType::Mobile, AuthorizationType::None, records_.Authorization.ReadOnly().OriginUserId(),
        true, true);
    if (!*alive || token.IsCancellationRequested()) {
        co_return LogOutData::CancelledResult();
    }
    if (!device.Success || !device.Response) {
        ProgressAndAuthLog().Log("LogOut: the device sign-in failed: {}",
                                 platform::log::ExceptionMessage(device.Exception));
        co_return LogOutData{};
    }
    const AuthorizationService::MigrationResult migration =
        co_await authorizationService_.Migrate(device.Response->Token);
    if (!*alive || token.IsCancellationRequested()) {
        co_return LogOutData::CancelledResult();
    }
    if (!migration.Success) {
        ProgressAndAuthLog().Log("LogOut: the migration failed: {}",
                                 platform::log::ExceptionMessage(migration.Exception));
        co_return LogOutData{};
    }

    const auto& mapping = records_.Authorization.ReadOnly().SocialIdTypeMapping();
    const auto found = mapping.find(typeBefore);
    // Copied out before the service signs out and the record is rewritten, so the event below does
    // not depend on what they do to the mapping.
    const std::string socialId = found != mapping.end() ? found->second : std::string();
    authorizationService_.LogOut();
    // None is stored as a Mobile start, so the next launch signs in by device and does not load
    // the saved token. The local data version is kept, as the progress itself has not changed.
    UpdateAuthState(AuthorizationType::None, *device.Response, false);
    if (!socialId.empty()) {
        logOutSuccess_.OnNext(AuthorizationEventData{typeBefore, socialId, userIdBefore});
    }
    co_return LogOutData{true, nullptr};
}

// ---------------------------------------------------------------------------------------------
// Expired token and second session

void ProgressAndAuthManager::SubscribeTokenExpired() {
    // Start-up and the background retry both call this. The first flag keeps a second subscription
    // from starting two renewals for one signal, and the second keeps a disposed manager from
    // subscribing again.
    if (tokenExpiredSubscribed_ || disposed_) {
        return;
    }
    tokenExpiredSubscribed_ = true;
    disposable_.Add(transactionSender_.TokenExpiredStream().Subscribe([this](platform::reactive::Unit) {
        // Several requests may be refused for the same expired token; signals that come during a
        // renewal are dropped, as that renewal serves them too.
        if (handlingTokenExpire_) {
            return;
        }
        Run(HandleTokenExpired(cancellation_.Token()));
    }));
}

// Renews the token while queued requests wait. Two seconds pass after each failed attempt, the
// third included, so giving up takes about six seconds plus the time of the requests themselves.
task::Task<> ProgressAndAuthManager::HandleTokenExpired(task::CancellationToken token) {
    const std::shared_ptr<bool> alive = alive_;
    handlingTokenExpire_ = true;
    tokenExpired_.OnNext({});
    ProgressAndAuthLog().Log("[Token Expired Procedure] Started");
    transactionSender_.SetIsBlockQueuedTransactions(true);
    const AuthorizationType type = authorizationService_.AuthorizationTypeProperty().Value();
    for (int attempt = 0; attempt < TokenUpdateAttempts; ++attempt) {
        ProgressAndAuthLog().Log("[Token Expired Procedure] Trying update token");
        const LoginResult result =
            co_await authorizationService_.UpdateAuthToken(records_.Authorization.ReadOnly().OriginUserId());
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
        if (result.Success && result.Response) {
            ProgressAndAuthLog().Log("[Token Expired Procedure] New token received and set!");
            tokenUpdated_.OnNext({});
            // The new token must be in the context before the block is lifted, or the waiting
            // requests would go out with the old one.
            UpdateAuthState(type, *result.Response, true);
            transactionSender_.SetIsBlockQueuedTransactions(false);
            handlingTokenExpire_ = false;
            co_return;
        }
        // The token is passed so that disposing the manager can end the wait early.
        co_await task::Delay(TokenUpdateRetryDelaySeconds, task::DelayType::DeltaTime, token);
        if (!*alive || token.IsCancellationRequested()) {
            co_return;
        }
    }
    ProgressAndAuthLog().Warning("[Token Expired Procedure] Can't get new token! Authorization Type: {}",
                                 AuthorizationTypeExtensions::Name(type));
    // The queued requests go on, and the next refusal they meet starts the procedure again.
    transactionSender_.SetIsBlockQueuedTransactions(false);
    handlingTokenExpire_ = false;
}

// The flag is set once and never cleared, so repeated reports cannot open a second popup. The
// queue is left blocked on purpose, for the procedure ends by quitting.
task::Task<> ProgressAndAuthManager::HandleMultiSession(task::CancellationToken token) {
    if (handlingMultiSession_) {
        co_return;
    }
    const std::shared_ptr<bool> alive = alive_;
    handlingMultiSession_ = true;
    multiSessionException_.OnNext({});
    transactionSender_.SetIsBlockQueuedTransactions(true);
    // Waits until the player has closed the message; with no popups set, the quit follows at once.
    if (popups_ != nullptr) {
        co_await popups_->ShowInfoUntilClosed(MultiSessionTextKey, PopupHeaderKey);
    }
    if (!*alive || token.IsCancellationRequested()) {
        co_return;
    }
    if (hooks_.QuitGame) {
        hooks_.QuitGame();
    } else {
        common::PlatformExtension::QuitGame();
    }
}

// ---------------------------------------------------------------------------------------------
// Applying a sign-in

void ProgressAndAuthManager::UpdateAuthState(AuthorizationType type, const GameStartResponse& response,
                                             bool updateDataVersion) {
    if (hooks_.SetSessionIndex) {
        hooks_.SetSessionIndex(response.Game.Session.LastIndexNumber);
    }
    userdata::AuthorizationData& record = records_.Authorization.ReadWrite();
    // This decides the next launch: a Default start loads the saved token, a Mobile start does
    // not.
    record.StartType = ProgressAndAuthIsKnownType(type) ? GameStartType::Default : GameStartType::Mobile;
    record.AuthorizationType = type;
    record.Uid = response.User.Id;
    // Zero means that the response brought no origin id, so the stored one is kept. An empty token
    // below is treated alike, in the record and in the context.
    if (response.Game.OriginUserId != 0) {
        record.OriginUserId = response.Game.OriginUserId;
    }
    if (!response.Token.empty()) {
        record.Token = response.Token;
    }
    // The record is handed over for saving before the context and the service change, so whoever
    // reacts to those changes finds it already updated.
    records_.Authorization.ForceSave();

    if (!response.Token.empty()) {
        context_.AuthToken = response.Token;
    }
    context_.SetUserId(response.User.Id);
    context_.Session = response.Game.Session;
    context_.SessionIndexes = response.SessionIndexes;
    if (updateDataVersion) {
        const std::int64_t version = response.Game.ServerProfile.Version;
        ProgressAndAuthLog().Log("Set new User Profile data version: from {} to {}", context_.DataVersion,
                                 version);
        context_.DataVersion = version;
    }
    // The service comes after the context, and its type before its state: an observer told that
    // the player is signed in can already read the right type, token and user id.
    authorizationService_.UpdateAuthorizationType(type);
    authorizationService_.UpdateAuthorizationState(true);

    if (!response.Game.ExternalBind.Code.empty()) {
        records_.Statistics.ReadWrite().IsUserFromDeepLink = true;
        records_.Statistics.RequestSave();
    }
    // A sign-in without a campaign leaves the last one in place and sends nothing.
    if (!response.Game.UserAppsFlyer.Campaign.empty()) {
        userAppsFlyerData_ = response.Game.UserAppsFlyer;
        campaign_.OnNext(response.Game.UserAppsFlyer);
    }
}

// Fills the origin id once and leaves a stored one alone. When the server sends none, the user id
// stands in: with 0 stored, 0 sent and user id 57, the record gets 57. UpdateAuthState may later
// replace it with a nonzero id from the server.
void ProgressAndAuthManager::FixOriginUserId(const GameStartResponse& response) {
    if (records_.Authorization.ReadOnly().OriginUserId() != 0) {
        return;
    }
    records_.Authorization.ReadWrite().OriginUserId =
        response.Game.OriginUserId != 0 ? response.Game.OriginUserId : response.User.Id;
    records_.Authorization.ForceSave();
}

// Turns any exception into false, so that start-up and the background retry can simply stop before
// they store the sign-in.
bool ProgressAndAuthManager::TryApplyProfile(const std::vector<userdata::UserDataElementInfo>& elements) {
    try {
        serverProfileManager_.ApplyProfile(elements);
        return true;
    } catch (...) {
        ProgressAndAuthLog().Error("The server's progress could not be applied; the local progress stays: {}",
                                   platform::log::ExceptionMessage(std::current_exception()));
        return false;
    }
}

void ProgressAndAuthManager::SetSyncProgressByFirstEnterValue(bool value) {
    records_.Authorization.ReadWrite().SyncProgressRequiredByFirstEnter = value;
    records_.Authorization.RequestSave();
}

bool ProgressAndAuthManager::Decompress(const UserDataModel& dataModel,
                                        std::vector<userdata::UserDataElementInfo>& remoteProgress) const {
    return serverProfileManager_.TryDecompressProfile(dataModel, remoteProgress);
}

// A procedure runs up to its first wait as soon as it is called, so it may be finished on arrival
// and then needs no keeping. Otherwise its task is held in running_, and finished ones are swept
// out first, so the list does not grow over a long session.
void ProgressAndAuthManager::Run(task::Task<> procedure) {
    if (procedure.IsCompleted()) {
        return;
    }
    std::erase_if(running_, [](const task::Task<>& running) { return running.IsCompleted(); });
    running_.push_back(std::move(procedure));
}

// May be called more than once; the destructor calls it again. The flag is set before the cancel,
// so a procedure that resumes during it cannot subscribe anew. Tasks still in running_ stay there
// until the manager is destroyed.
void ProgressAndAuthManager::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    disposable_.Clear();
}

// The state is held by the service alone, so this and the two properties below cannot drift from
// what UpdateAuthState set there.
bool ProgressAndAuthManager::AuthorizationState() const {
    return authorizationService_.AuthorizationState();
}

platform::reactive::ReadOnlyReactiveProperty<bool> ProgressAndAuthManager::AuthorizationStateProperty()
    const {
    return authorizationService_.AuthorizationStateProperty();
}

platform::reactive::ReadOnlyReactiveProperty<AuthorizationType>
ProgressAndAuthManager::AuthorizationTypeProperty() const {
    return authorizationService_.AuthorizationTypeProperty();
}

// The start and sign-in types come from the caller, as the result does not tell them. Ids and
// version are filled only on success and the exception text only on failure; a success without a
// response is reported as a failure.
AuthData ProgressAndAuthManager::MakeAuthData(const LoginResult& result, GameStartType gameStartType,
                                              AuthorizationType authType) {
    AuthData data;
    data.Success = result.Success && result.Response.has_value();
    data.GameStartType = userdata::GameStartTypeName(gameStartType);
    data.AuthType = AuthorizationTypeExtensions::Name(authType);
    if (data.Success) {
        data.UID = std::to_string(result.Response->User.Id);
        data.SessionId = std::to_string(result.Response->Game.Session.Id);
        data.ProfileVersion = std::to_string(result.Response->Game.ServerProfile.Version);
    } else {
        data.ExceptionMessage = platform::log::ExceptionMessage(result.Exception);
    }
    return data;
}

}  // namespace tobrins::server
