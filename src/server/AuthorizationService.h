#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/AuthorizationEventData.h"
#include "server/BaseAuthParams.h"
#include "server/GameServerSecrets.h"
#include "server/GameStartTransaction.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/MigrationTransaction.h"
#include "userdata/AuthorizationData.h"
#include "userdata/AuthorizationType.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GameStartType.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {
class IAppleSingInDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::server {

class IAppleAuthManager;
class IAuthorization;
class IFacebookLoginSdk;
class IPlayGamesPlatform;
class SessionClientDataProvider;
class TobrinsServer;
class TransactionSender;

using AuthorizationProviders = std::map<userdata::AuthorizationType, std::unique_ptr<IAuthorization>>;

// The platform's sign-in services; null where the platform has none, and the provider then answers
// every sign-in as not available.
struct AuthorizationPlatform {
    IFacebookLoginSdk* Facebook = nullptr;
    IAppleAuthManager* Apple = nullptr;
    IPlayGamesPlatform* PlayGames = nullptr;
    // Builds the providers in place of the three above (tests).
    std::function<AuthorizationProviders()> MakeProviders;
};

// The player's records that sign-in reads and writes.
struct AuthorizationRecords {
    userdata::IUserDataProxy<userdata::AuthorizationData>& Authorization;
    userdata::IUserDataProxy<userdata::FirstEnterData>& FirstEnter;
    userdata::IAppleSingInDataProvider& Apple;
};

// Signs the player in at the game server: as a device player, or through a sign-in provider whose
// account id and credential go with the game start. It turns each game start into a login result
// and leaves applying it to the account layer, which then sets the signed-in state and type here.
//
// Its calls run one at a time, in the order they were made: a sign-in never overlaps another, nor
// a migration.
class AuthorizationService final : public IAuthorizationStateProvider {
public:
    template <typename T>
    struct BaseResult {
        bool Success = false;
        std::exception_ptr Exception;
        std::optional<T> Response;
    };
    using LoginResult = BaseResult<GameStartResponse>;
    struct GoogleAutoLoginResult : LoginResult {
        bool HasMigration = false;
    };
    using MigrationResult = BaseResult<MigrationResponse>;

    using Providers = AuthorizationProviders;

    using Platform = AuthorizationPlatform;
    using Records = AuthorizationRecords;

    // The background sign-in tries at most this many times less one.
    static constexpr int BackgroundRetryLimit = 9;
    static constexpr const char* CannotCreateTransactionText =
        "Authorization Can not create Auth transaction";

    AuthorizationService(Records records, TransactionSender& transactionSender, TobrinsServer& server,
                         ServerContext& context, SessionClientDataProvider& sessionClientData,
                         std::function<GameServerSecrets()> secrets, Platform platform = {});
    ~AuthorizationService() override;
    AuthorizationService(const AuthorizationService&) = delete;
    AuthorizationService& operator=(const AuthorizationService&) = delete;

    // Creates and registers the providers; completes at once.
    platform::task::Task<> Initialize();
    // Disposes every provider and forgets them; calls still waiting end cancelled.
    void Dispose();

    // The device game start (Default with the stored token, or Mobile). `authorizationType` is the
    // provider to sign in with again when the server says the token expired.
    platform::task::Task<LoginResult> Authorize(userdata::GameStartType gameStartType,
                                                userdata::AuthorizationType authorizationType,
                                                std::int32_t originUserId, bool isLogOut = false,
                                                bool startNewSession = true);
    // A sign-in with the provider's remembered sign-in, then the game start.
    platform::task::Task<LoginResult> TryLogIn(userdata::AuthorizationType type, std::int32_t originUserId,
                                               bool isNeedUpdateServerContext = true);
    // The same with a fresh provider sign-in.
    platform::task::Task<LoginResult> TryForceLogIn(userdata::AuthorizationType type,
                                                    std::int32_t originUserId);
    // The silent Google sign-in after this start's device sign-in, moving the device progress to
    // the Google account unless this is the install's first start.
    platform::task::Task<GoogleAutoLoginResult> GoogleAutoLogin(const LoginResult& mobileLoginResult,
                                                                std::int32_t originUserId);
    // The device sign-in retried with pauses of 2, 4 ... 256 seconds until it succeeds; each
    // success is published on AuthorizationStream.
    platform::task::Task<> TryAuthorizeInBackground(userdata::GameStartType gameStartType,
                                                    userdata::AuthorizationType authorizationType,
                                                    std::int32_t originUserId);
    // Moves the progress of the session state's account to the account of `destinationToken`.
    platform::task::Task<MigrationResult> Migrate(std::string destinationToken);
    // A new session token: a fresh sign-in with the current provider, or a device game start.
    platform::task::Task<LoginResult> UpdateAuthToken(std::int32_t originUid);
    // Signs out of Facebook when that is the current provider; nothing for the others.
    void LogOut();

    void UpdateAuthorizationState(bool state) { authorizationState_.SetValue(state); }
    void UpdateAuthorizationType(userdata::AuthorizationType type) { authorizationType_.SetValue(type); }

    bool AuthorizationState() const override { return authorizationState_.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return authorizationState_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return authorizationType_.AsReadOnly();
    }
    // True from the first game start of this run that succeeded.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsAnyGameStartSucceeded() const {
        return anyGameStartSucceeded_.AsReadOnly();
    }

    platform::reactive::Observable<LoginResult> AuthorizationStream() const {
        return authorizationStream_.AsObservable();
    }
    platform::reactive::Observable<AuthorizationEventData> OnAuthorizationSuccess() const {
        return authorizationSuccess_.AsObservable();
    }

    bool HasProvider(userdata::AuthorizationType type) const { return providers_.contains(type); }
    // Whether the provider of the type is registered and its platform offers its sign-in.
    bool IsSignInAvailable(userdata::AuthorizationType type) const;

    // Facebook -> Fb, AppleSignIn -> Apple, Google -> Google; throws std::out_of_range naming
    // "type" for any other.
    static userdata::GameStartType ConvertAuthTypeToGameStartType(userdata::AuthorizationType type);

private:
    class Turn;

    platform::task::Task<Turn> TakeTurn();
    void PassTurn();

    platform::task::Task<LoginResult> AuthorizeInTurn(userdata::GameStartType gameStartType,
                                                      userdata::AuthorizationType authorizationType,
                                                      std::int32_t originUserId, bool isLogOut,
                                                      bool startNewSession);
    platform::task::Task<LoginResult> TryLogInInTurn(userdata::AuthorizationType type,
                                                     std::int32_t originUserId,
                                                     bool isNeedUpdateServerContext);
    platform::task::Task<LoginResult> TryForceLogInInTurn(userdata::AuthorizationType type,
                                                          std::int32_t originUserId);
    platform::task::Task<BaseAuthParams> AuthorizeInExternalSdk(userdata::AuthorizationType type,
                                                                bool forced);
    platform::task::Task<LoginResult> LogIn(userdata::AuthorizationType type, std::string id,
                                            std::string token, std::int32_t originUserId,
                                            bool isNeedUpdateServerContext);
    platform::task::Task<LoginResult> SendGameStart(GameStartTransaction& transaction);
    platform::task::Task<MigrationResult> MigrateInTurn(
        std::string destinationToken, std::optional<MigrationTransaction::SourceAccount> source);
    Providers MakeProviders();

    Records records_;
    TransactionSender& transactionSender_;
    TobrinsServer& server_;
    ServerContext& context_;
    SessionClientDataProvider& sessionClientData_;
    std::function<GameServerSecrets()> secrets_;
    Platform platform_;

    Providers providers_;
    platform::reactive::ReactiveProperty<bool> authorizationState_{false};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> authorizationType_{
        userdata::AuthorizationType::None};
    platform::reactive::ReactiveProperty<bool> anyGameStartSucceeded_{false};
    platform::reactive::Subject<LoginResult> authorizationStream_;
    platform::reactive::Subject<AuthorizationEventData> authorizationSuccess_;
    platform::task::CancellationTokenSource disposal_;

    // One call at a time: whether one runs, and the calls waiting for their turn.
    bool turnTaken_ = false;
    struct WaitingTurn {
        platform::task::TaskCompletionSource<bool> Source;
        // Set when the call gave up waiting (its task was dropped): its turn goes to the next.
        std::shared_ptr<bool> Abandoned;
    };
    std::deque<WaitingTurn> waitingTurns_;
};

}  // namespace tobrins::server
