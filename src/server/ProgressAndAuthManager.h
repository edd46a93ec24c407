#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/AuthData.h"
#include "server/AuthorizationChooseData.h"
#include "server/AuthorizationCompareData.h"
#include "server/AuthorizationEventData.h"
#include "server/AuthorizationService.h"
#include "server/Game.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/LogOutData.h"
#include "server/LoginData.h"
#include "server/ProfileComparatorResult.h"
#include "server/UserDataModel.h"
#include "userdata/AuthorizationData.h"
#include "userdata/AuthorizationType.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GameStartType.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataElementInfo.h"

namespace tobrins::userdata {
class RemoteActionsControlService;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::server {

class IProfileComparator;
class IProgressAndAuthPopups;
class RemoveProgressService;
class ServerContext;
class ServerProfileManager;
class TransactionSender;

// The records the manager reads and writes.
struct ProgressAndAuthRecords {
    userdata::IUserDataProxy<userdata::AuthorizationData>& Authorization;
    userdata::IUserDataProxy<userdata::FirstEnterData>& FirstEnter;
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
};

// What the manager needs of the game above the accounts; the root answers them. A hook left empty
// does nothing (a reload, a forced update or a quit that does not exist completes at once).
struct ProgressAndAuthHooks {
    // The analytics' current session, from each applied sign-in.
    std::function<void(std::int64_t)> SetSessionIndex;
    // Rereads the records from the files a taken server copy wrote, before any game scene exists.
    std::function<platform::task::Task<>()> ReloadGameOnStart;
    // Replaces the running game with the progress now on disk.
    std::function<platform::task::Task<>()> ReloadWholeGame;
    // The forced-update popup for a build the server's copy is too new for: it does not complete
    // while the popup is up.
    std::function<platform::task::Task<bool>()> GameIsOutdatedShowForceUpdate;
    // Ends the application after a second session of the account was detected; empty: the
    // platform's quit.
    std::function<void()> QuitGame;
};

// Decides, around every sign-in at the game server, which progress the player keeps: the one on
// the device or the server's copy. At start-up it signs in with the saved account and silently
// takes the server's copy when that is ahead; a failed start-up sign-in goes on in the background
// with the same rules. A sign-in by the player with a provider compares both progresses and lets
// the player choose; a sign-out moves the progress back to a device account. It also renews an
// expired access token (three attempts while queued requests wait), and ends the game when the
// account is used in a second session elsewhere. It alone applies a sign-in: only then are the
// signed-in state and type set, and only then do save points reach the server.
//
// Main thread only. Every procedure stops without further effect once the manager is disposed.
class ProgressAndAuthManager final : public IAuthorizationStateProvider {
public:
    using LoginResult = AuthorizationService::LoginResult;

    static constexpr int TokenUpdateAttempts = 3;
    static constexpr double TokenUpdateRetryDelaySeconds = 2.0;
    static constexpr const char* MultiSessionTextKey = "Authorization_Detect_Multi_Session";
    static constexpr const char* MoreActualProgressTextKey = "Authorization_Detected_More_Actual_Progress";
    static constexpr const char* PopupHeaderKey = "AuthorizationPopup_Header";
    static constexpr const char* BrokenServerProfileText = "Profile is Broken on server";

    // `removeProgress` and `remoteActions` may be null (tests of the sign-in alone).
    ProgressAndAuthManager(AuthorizationService& authorizationService, ProgressAndAuthRecords records,
                           ServerContext& context, ServerProfileManager& serverProfileManager,
                           IProfileComparator& comparator, RemoveProgressService* removeProgress,
                           userdata::UserDataSaver& saver, TransactionSender& transactionSender,
                           userdata::RemoteActionsControlService* remoteActions, ProgressAndAuthHooks hooks);
    ~ProgressAndAuthManager() override;
    ProgressAndAuthManager(const ProgressAndAuthManager&) = delete;
    ProgressAndAuthManager& operator=(const ProgressAndAuthManager&) = delete;

    // The start-up sign-in; completes with the local progress kept or the server's on disk. A
    // failed sign-in completes too, and goes on in the background.
    platform::task::Task<> Initialize();
    // A sign-in by the player with a provider (the sign-in popup passes false: the sign-in leaves
    // the session state with the account used so far until the progress is settled).
    platform::task::Task<LoginData> LogIn(userdata::AuthorizationType type, bool isNeedUpdateServerContext);
    // Saves the progress to the account being left and moves it to a device account.
    platform::task::Task<LogOutData> LogOut();
    // The choice-of-progress popup: true when the player keeps the local progress.
    platform::task::Task<bool> ChooseProgress(const ProfileComparatorResult& comparatorResult);
    void SetSyncProgressByFirstEnterValue(bool value);
    // The same as ServerProfileManager::TryDecompressProfile.
    bool Decompress(const UserDataModel& dataModel,
                    std::vector<userdata::UserDataElementInfo>& remoteProgress) const;

    // The popups of the game scene now up; null, or a release by the scene that gave them, leaves
    // the manager without popups again.
    void SetLateDependencies(IProgressAndAuthPopups* popups) { popups_ = popups; }
    void ReleaseLateDependencies(const IProgressAndAuthPopups* popups) {
        if (popups_ == popups) {
            popups_ = nullptr;
        }
    }
    // Cancels every running procedure once and releases the subscriptions.
    void Dispose();

    // The signed-in state and type of the authorization service.
    bool AuthorizationState() const override;
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override;
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override;

    // The last campaign a sign-in brought; none before.
    const std::optional<UserAppsFlyer>& UserAppsFlyerData() const { return userAppsFlyerData_; }

    platform::reactive::Observable<userdata::AuthorizationType> LoginStartStream() const {
        return loginStart_.AsObservable();
    }
    platform::reactive::Observable<AuthorizationCompareData> ShowChoosePopupStream() const {
        return showChoosePopup_.AsObservable();
    }
    platform::reactive::Observable<AuthorizationChooseData> ShowChoosePopupResultStream() const {
        return showChoosePopupResult_.AsObservable();
    }
    platform::reactive::Observable<AuthorizationEventData> OnLogOutSuccess() const {
        return logOutSuccess_.AsObservable();
    }
    platform::reactive::Observable<AuthData> AuthResultOnStartStream() const {
        return authResultOnStart_.AsObservable();
    }
    platform::reactive::Observable<AuthData> AuthResultInBackgroundStream() const {
        return authResultInBackground_.AsObservable();
    }
    platform::reactive::Observable<AuthData> GoogleAutoLoginStream() const {
        return googleAutoLogin_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> TakeRemoteProgressStream() const {
        return takeRemoteProgress_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> TokenExpiredStream() const {
        return tokenExpired_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> TokenUpdatedStream() const {
        return tokenUpdated_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> MultiSessionExceptionStream() const {
        return multiSessionException_.AsObservable();
    }
    platform::reactive::Observable<UserAppsFlyer> CampaignStream() const { return campaign_.AsObservable(); }
    platform::reactive::Observable<platform::reactive::Unit> GameIsOutdatedStream() const {
        return gameIsOutdated_.AsObservable();
    }

    // Whether a token procedure runs, and whether a second session was handled.
    bool IsHandlingTokenExpire() const { return handlingTokenExpire_; }
    bool IsHandlingMultiSession() const { return handlingMultiSession_; }

    // The analytics form of a sign-in's outcome.
    static AuthData MakeAuthData(const LoginResult& result, userdata::GameStartType gameStartType,
                                 userdata::AuthorizationType authType);

private:
    struct Comparison;

    platform::task::Task<> InitializeInternal(platform::task::CancellationToken token);
    platform::task::Task<> OnBackgroundAuthorization(LoginResult result,
                                                     platform::task::CancellationToken token);
    platform::task::Task<LoginData> LogInInternal(userdata::AuthorizationType type,
                                                  bool isNeedUpdateServerContext,
                                                  platform::task::CancellationToken token);
    platform::task::Task<LogOutData> LogOutInternal(platform::task::CancellationToken token);
    platform::task::Task<> HandleTokenExpired(platform::task::CancellationToken token);
    platform::task::Task<> HandleMultiSession(platform::task::CancellationToken token);

    Comparison CompareProgresses(const UserDataModel& modelData, const KeysAndCrowns& remoteKeysAndCrowns,
                                 bool googleAutoLogin, bool isFirstEnter) const;
    void UpdateAuthState(userdata::AuthorizationType type, const GameStartResponse& response,
                         bool updateDataVersion);
    void FixOriginUserId(const GameStartResponse& response);
    // False, after an error log, when the profile could not be put in place (the old files stay).
    bool TryApplyProfile(const std::vector<userdata::UserDataElementInfo>& elements);
    void SubscribeTokenExpired();
    // Runs the procedure while the manager lives; it is dropped with the manager.
    void Run(platform::task::Task<> procedure);

    AuthorizationService& authorizationService_;
    ProgressAndAuthRecords records_;
    ServerContext& context_;
    ServerProfileManager& serverProfileManager_;
    IProfileComparator& comparator_;
    RemoveProgressService* removeProgress_;
    userdata::UserDataSaver& saver_;
    TransactionSender& transactionSender_;
    userdata::RemoteActionsControlService* remoteActions_;
    ProgressAndAuthHooks hooks_;
    IProgressAndAuthPopups* popups_ = nullptr;

    userdata::GameStartType startType_ = userdata::GameStartType::Mobile;
    userdata::AuthorizationType startAuthType_ = userdata::AuthorizationType::None;
    bool handlingTokenExpire_ = false;
    bool handlingMultiSession_ = false;
    bool tokenExpiredSubscribed_ = false;
    bool backgroundHandled_ = false;
    bool disposed_ = false;
    std::optional<UserAppsFlyer> userAppsFlyerData_;

    platform::reactive::Subject<userdata::AuthorizationType> loginStart_;
    platform::reactive::Subject<AuthorizationCompareData> showChoosePopup_;
    platform::reactive::Subject<AuthorizationChooseData> showChoosePopupResult_;
    platform::reactive::Subject<AuthorizationEventData> logOutSuccess_;
    platform::reactive::Subject<AuthData> authResultOnStart_;
    platform::reactive::Subject<AuthData> authResultInBackground_;
    platform::reactive::Subject<AuthData> googleAutoLogin_;
    platform::reactive::Subject<platform::reactive::Unit> takeRemoteProgress_;
    platform::reactive::Subject<platform::reactive::Unit> tokenExpired_;
    platform::reactive::Subject<platform::reactive::Unit> tokenUpdated_;
    platform::reactive::Subject<platform::reactive::Unit> multiSessionException_;
    platform::reactive::Subject<UserAppsFlyer> campaign_;
    platform::reactive::Subject<platform::reactive::Unit> gameIsOutdated_;

    platform::reactive::CompositeDisposable disposable_;
    platform::task::CancellationTokenSource cancellation_;
    // The procedures started by streams (background sign-in, token, second session).
    std::vector<platform::task::Task<>> running_;
    // Whether the manager still exists, for the callers' procedures that outlive it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::server
