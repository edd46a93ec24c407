/*
 * Runs sign-ins and account migrations one after another, turning what the providers and the game
 * server answer into result values. A public call first takes the turn and then works through the
 * InTurn methods, which expect it to be held already and call one another freely. A provider
 * sign-in yields an id and a token, LogIn puts them into a game start, and SendGameStart sends it
 * and records the outcome. Initialize has to run before provider sign-ins can succeed, since the
 * provider map starts empty. Disposal cancels a shared token, which the methods check after their
 * waits before going on.
 */
#include "server/AuthorizationService.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/PlatformExtension.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "server/AppleSignInAuthorization.h"
#include "server/AuthorizationTypeExtensions.h"
#include "server/FbAuthorization.h"
#include "server/FindException.h"
#include "server/GooglePlayGamesAuthorization.h"
#include "server/IAuthorization.h"
#include "server/InternalServerErrorException.h"
#include "server/SessionClientDataProvider.h"
#include "server/TransactionSender.h"
#include "userdata/IAppleSingInDataProvider.h"
#include "userdata/SessionDebugData.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using userdata::AuthorizationType;
using userdata::GameStartType;

// The function-local static is built on the first call, so no logger is constructed during static
// initialisation.
const platform::log::FeatureLog& AuthorizationLog() {
    static const platform::log::FeatureLog log("Authorization");
    return log;
}

std::exception_ptr AuthorizationFailure(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// Leaves Success false and Response empty, as the result types default them; for a
// GoogleAutoLoginResult HasMigration stays false as well.
template <typename TResult>
TResult FailedAuthorizationResult(std::exception_ptr failure) {
    TResult result;
    result.Exception = std::move(failure);
    return result;
}

}  // namespace

// The right to run: held by one call at a time, handed to the next waiting call when it ends.
class AuthorizationService::Turn {
public:
    explicit Turn(AuthorizationService* service) : service_(service) {}
    // The moved-from object is left with a null service, so of all the objects a turn passes
    // through on its way out of TakeTurn, just the last one gives it back. Two live owners would
    // call PassTurn twice and let two calls run together.
    Turn(Turn&& other) noexcept : service_(std::exchange(other.service_, nullptr)) {}
    // Assignment is ruled out because it would have to give up the turn already held by the
    // target.
    Turn& operator=(Turn&&) = delete;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    // Giving the turn back here covers a normal return, an exception and a dropped coroutine
    // alike, since the object lives in the coroutine's frame.
    ~Turn() {
        if (service_ != nullptr) {
            service_->PassTurn();
        }
    }

private:
    // Null once the turn has been moved elsewhere.
    AuthorizationService* service_;
};

// The server, context, session data and record proxies are held by reference and must outlive the
// service. No provider is created here; that waits for Initialize.
AuthorizationService::AuthorizationService(Records records, TransactionSender& transactionSender,
                                           TobrinsServer& server, ServerContext& context,
                                           SessionClientDataProvider& sessionClientData,
                                           std::function<GameServerSecrets()> secrets, Platform platform)
    : records_(records),
      transactionSender_(transactionSender),
      server_(server),
      context_(context),
      sessionClientData_(sessionClientData),
      secrets_(std::move(secrets)),
      platform_(std::move(platform)) {}

// Covers an owner that did not call Dispose; after an explicit Dispose the provider map and the
// queue are already empty, so those steps do nothing.
AuthorizationService::~AuthorizationService() {
    Dispose();
}

// Until this has run, a provider sign-in ends with the "Authorization Type Not Found" failure.
task::Task<> AuthorizationService::Initialize() {
    providers_ = MakeProviders();
    return task::Task<>::FromResult();
}

AuthorizationService::Providers AuthorizationService::MakeProviders() {
    // A supplied factory replaces the whole set, and the three platform pointers are then not
    // used.
    if (platform_.MakeProviders) {
        return platform_.MakeProviders();
    }
    // All three types are registered even when their platform pointer is null, so HasProvider says
    // nothing about whether a sign-in can work here; IsSignInAvailable answers that.
    Providers providers;
    providers.emplace(AuthorizationType::Facebook, std::make_unique<FbAuthorization>(platform_.Facebook));
    providers.emplace(AuthorizationType::AppleSignIn,
                      std::make_unique<AppleSignInAuthorization>(records_.Apple, platform_.Apple));
    providers.emplace(AuthorizationType::Google,
                      std::make_unique<GooglePlayGamesAuthorization>(platform_.PlayGames));
    return providers;
}

void AuthorizationService::Dispose() {
    // Cancelled before anything else, so a call resumed by the steps below already finds the token
    // cancelled and a new TakeTurn throws.
    disposal_.Cancel();
    for (auto& [type, provider] : providers_) {
        provider->Dispose();
    }
    providers_.clear();
    // The queue is emptied into a local first: completing a source may resume its call at once,
    // and that must not disturb the container being looped over.
    std::deque<WaitingTurn> waiting = std::move(waitingTurns_);
    waitingTurns_.clear();
    for (WaitingTurn& turn : waiting) {
        turn.Source.TrySetCanceled();
    }
}

bool AuthorizationService::IsSignInAvailable(userdata::AuthorizationType type) const {
    const auto found = providers_.find(type);
    // False before Initialize and after Dispose, when the map is empty; the null test covers a
    // factory that registered a type without a provider.
    return found != providers_.end() && found->second != nullptr && found->second->IsAvailable();
}

// Gives the turn at once when it is free, otherwise queues behind the earlier calls. The turn is
// not re-entrant: a method that holds it and awaits a public method of this class would wait for
// itself forever.
task::Task<AuthorizationService::Turn> AuthorizationService::TakeTurn() {
    // Without this check a call made after Dispose could join a queue that has already been
    // cancelled.
    disposal_.Token().ThrowIfCancellationRequested();
    if (!turnTaken_) {
        turnTaken_ = true;
        co_return Turn(this);
    }
    // The flag is shared by pointer, so the copy put in the queue sees it change when this frame
    // is destroyed.
    WaitingTurn waiting{task::TaskCompletionSource<bool>(), std::make_shared<bool>(false)};
    waitingTurns_.push_back(waiting);
    // Marks the turn as given up when this call is dropped while it waits.
    struct AbandonOnDrop {
        std::shared_ptr<bool> abandoned;
        bool granted = false;
        ~AbandonOnDrop() {
            if (!granted) {
                *abandoned = true;
            }
        }
    } guard{waiting.Abandoned};
    // Throws when Dispose cancels the source; the guard then marks the turn abandoned, which has
    // no effect because the queue has been emptied by then.
    co_await waiting.Source.Task();
    guard.granted = true;
    // turnTaken_ is not set here: PassTurn left it true when it handed the turn over.
    co_return Turn(this);
}

// Hands the turn to the oldest call still waiting. If A ends while B (dropped) and C wait, B is
// popped and skipped, then C is resumed. An entry whose source was already completed is skipped
// too.
void AuthorizationService::PassTurn() {
    while (!waitingTurns_.empty()) {
        WaitingTurn next = std::move(waitingTurns_.front());
        waitingTurns_.pop_front();
        if (!*next.Abandoned && next.Source.TrySetResult(true)) {
            // The turn stays taken: it belongs to the call just resumed.
            return;
        }
    }
    // Reached when nobody was left to take over, so the next TakeTurn gets the turn without
    // waiting.
    turnTaken_ = false;
}

// There is no default label, so a compiler that warns about unhandled enumerators can point here
// when a type is added. None and values outside the enumeration reach the throw.
GameStartType AuthorizationService::ConvertAuthTypeToGameStartType(AuthorizationType type) {
    switch (type) {
        case AuthorizationType::Facebook:
            return GameStartType::Fb;
        case AuthorizationType::AppleSignIn:
            return GameStartType::Apple;
        case AuthorizationType::Google:
            return GameStartType::Google;
        case AuthorizationType::None:
            break;
    }
    throw std::out_of_range("type");
}

// The common end of device and provider game starts. It turns a failed transaction into a result
// with Success false and the exception kept, and leaves clearing the session data after a success
// to its callers.
task::Task<AuthorizationService::LoginResult> AuthorizationService::SendGameStart(
    GameStartTransaction& transaction) {
    TransactionResult<GameStartResponse> sent = co_await transactionSender_.ExecuteTransaction(transaction);
    // Reported for failures as well, with the outcome as the argument.
    sessionClientData_.SessionDebugData().RegisterSessionUploadCompletion(sent.Success);
    if (sent.Success) {
        // Nothing in this class sets it back to false, so later failures leave it true.
        anyGameStartSucceeded_.SetValue(true);
    } else if (const auto* refusal = FindException<InternalServerErrorException>(sent.Exception);
               refusal != nullptr &&
               refusal->Type() == InternalServerErrorException::ErrorType::ValidatorException) {
        // The server will not take the older sessions: sending them again would be refused again.
        sessionClientData_.ClearOldSessionsJustKeepingCurrent();
    }
    LoginResult result;
    result.Success = sent.Success;
    result.Exception = sent.Exception;
    result.Response = std::move(sent.Response);
    co_return result;
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::Authorize(
    GameStartType gameStartType, AuthorizationType authorizationType, std::int32_t originUserId,
    bool isLogOut, bool startNewSession) {
    // Held in this frame until the inner call has finished, including a provider sign-in that
    // follows an expired token.
    Turn turn = co_await TakeTurn();
    co_return co_await AuthorizeInTurn(gameStartType, authorizationType, originUserId, isLogOut,
                                       startNewSession);
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::AuthorizeInTurn(
    GameStartType gameStartType, AuthorizationType authorizationType, std::int32_t originUserId,
    bool isLogOut, bool startNewSession) {
    // Comes before the type check, so a rejected type has still started a session.
    if (startNewSession) {
        sessionClientData_.StartNewSession();
    }
    // Provider types need an id and a token, which this path does not have; they go through LogIn.
    if (gameStartType != GameStartType::Default && gameStartType != GameStartType::Mobile) {
        AuthorizationLog().Log("Invalid GameStartType: {}", userdata::GameStartTypeName(gameStartType));
        co_return FailedAuthorizationResult<LoginResult>(AuthorizationFailure(CannotCreateTransactionText));
    }
    AuthorizationLog().Log("CreateGameStartTransaction: {}", userdata::GameStartTypeName(gameStartType));
    // Id and token stay empty for a device start. Logging out passes false where LogIn passes
    // isNeedUpdateServerContext. The secrets are fetched anew for this transaction, and an empty
    // function gives default ones.
    GameStartTransaction transaction({gameStartType, {}, {}}, server_, sessionClientData_, context_,
                                     originUserId, !isLogOut, secrets_ ? secrets_() : GameServerSecrets{});
    LoginResult result = co_await SendGameStart(transaction);
    // Checked before the session data is touched, so a service disposed during the request leaves
    // it as it was.
    disposal_.Token().ThrowIfCancellationRequested();
    if (result.Success) {
        sessionClientData_.Clear();
        co_return result;
    }
    if (const auto* refusal = FindException<InternalServerErrorException>(result.Exception)) {
        if (refusal->Type() == InternalServerErrorException::ErrorType::TokenExpired) {
            AuthorizationLog().Log("Authorize Exception TokenExpired");
            // The InTurn variant is required because this call already holds the turn. It cannot
            // loop: the forced path sends its game start through LogIn, which does not come back
            // here if the token is refused again.
            co_return co_await TryForceLogInInTurn(authorizationType, originUserId);
        }
        AuthorizationLog().Log("Authorize InternalServerErrorException {}",
                               platform::log::ExceptionMessage(result.Exception));
        co_return result;
    }
    AuthorizationLog().Log("Authorize: {}", platform::log::ExceptionMessage(result.Exception));
    co_return result;
}

// Asks the provider for an id and token, and reports a missing provider as a failed result instead
// of throwing. A forced sign-in skips the diagnostic error for a missing provider and does not
// store the id it gets.
task::Task<BaseAuthParams> AuthorizationService::AuthorizeInExternalSdk(AuthorizationType type, bool forced) {
    const std::string typeName = AuthorizationTypeExtensions::Name(type);
    const auto found = providers_.find(type);
    if (found == providers_.end()) {
        const std::string message = "Authorization> Authorization Type Not Found: " + typeName;
        if (!forced) {
            common::PlatformExtension::AuthorizationDiagnosticLogError(message);
        }
        BaseAuthParams missing;
        missing.Exception = AuthorizationFailure(message);
        co_return missing;
    }
    IAuthorization& provider = *found->second;
    // Two awaits in one conditional expression are miscompiled by the compiler: one per statement.
    BaseAuthParams result;
    if (forced) {
        result = co_await provider.ForceLogIn();
    } else {
        result = co_await provider.LogIn();
    }
    disposal_.Token().ThrowIfCancellationRequested();
    if (!result.Status) {
        common::PlatformExtension::AuthorizationDiagnosticLogError(
            "Authorization> Authorization In " + typeName +
            " Failed. Reason: " + platform::log::ExceptionMessage(result.Exception));
    } else if (!forced) {
        // Overwrites the id remembered for this type, so the record holds the latest account at
        // that provider.
        records_.Authorization.ReadWrite().SocialIdTypeMapping.insert_or_assign(type, result.Id);
        records_.Authorization.RequestSave();
    }
    co_return result;
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::LogIn(AuthorizationType type,
                                                                          std::string id, std::string token,
                                                                          std::int32_t originUserId,
                                                                          bool isNeedUpdateServerContext) {
    // The conversion throws for None before a session is started, so such a call leaves the
    // session data alone.
    GameStartRequestParams params{ConvertAuthTypeToGameStartType(type), std::move(id), std::move(token)};
    sessionClientData_.StartNewSession();
    GameStartTransaction transaction(std::move(params), server_, sessionClientData_, context_, originUserId,
                                     isNeedUpdateServerContext, secrets_ ? secrets_() : GameServerSecrets{});
    LoginResult result = co_await SendGameStart(transaction);
    // Runs whatever the outcome and ahead of the disposal check, so the data is cleared even if
    // the service was disposed during the request.
    sessionClientData_.Clear();
    disposal_.Token().ThrowIfCancellationRequested();
    co_return result;
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::TryLogIn(AuthorizationType type,
                                                                             std::int32_t originUserId,
                                                                             bool isNeedUpdateServerContext) {
    Turn turn = co_await TakeTurn();
    co_return co_await TryLogInInTurn(type, originUserId, isNeedUpdateServerContext);
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::TryLogInInTurn(
    AuthorizationType type, std::int32_t originUserId, bool isNeedUpdateServerContext) {
    const BaseAuthParams signedIn = co_await AuthorizeInExternalSdk(type, false);
    if (!signedIn.Status) {
        AuthorizationLog().Log("SDK Auth Failed {}", platform::log::ExceptionMessage(signedIn.Exception));
        co_return FailedAuthorizationResult<LoginResult>(signedIn.Exception);
    }
    // The account's id at the provider stays out of the log.
    AuthorizationLog().Log("SDK Auth Success");
    LoginResult result =
        co_await LogIn(type, signedIn.Id, signedIn.Token, originUserId, isNeedUpdateServerContext);
    if (result.Success && result.Response) {
        // Published while the turn is still held, so a sign-in started by a subscriber queues
        // behind this one. Forced sign-ins, including those after an expired token, do not publish
        // here.
        authorizationSuccess_.OnNext({type, signedIn.Id, result.Response->User.Id});
    }
    co_return result;
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::TryForceLogIn(AuthorizationType type,
                                                                                  std::int32_t originUserId) {
    Turn turn = co_await TakeTurn();
    co_return co_await TryForceLogInInTurn(type, originUserId);
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::TryForceLogInInTurn(
    AuthorizationType type, std::int32_t originUserId) {
    const BaseAuthParams signedIn = co_await AuthorizeInExternalSdk(type, true);
    if (!signedIn.Status) {
        AuthorizationLog().Log("SDK Auth Failed {}", platform::log::ExceptionMessage(signedIn.Exception));
        co_return FailedAuthorizationResult<LoginResult>(signedIn.Exception);
    }
    AuthorizationLog().Log("SDK Auth Success");
    // The context update is fixed to true, since this path serves to replace the session's token.
    co_return co_await LogIn(type, signedIn.Id, signedIn.Token, originUserId, true);
}

task::Task<AuthorizationService::GoogleAutoLoginResult> AuthorizationService::GoogleAutoLogin(
    const LoginResult& mobileLoginResult, std::int32_t originUserId) {
    // Copied before the first wait: the caller's result need not outlive the call.
    std::optional<MigrationTransaction::SourceAccount> device;
    if (mobileLoginResult.Success && mobileLoginResult.Response) {
        device = MigrationTransaction::SourceAccount{mobileLoginResult.Response->Token,
                                                     mobileLoginResult.Response->Game.Session.Id};
    }
    Turn turn = co_await TakeTurn();
    const auto google = providers_.find(AuthorizationType::Google);
    if (google == providers_.end()) {
        co_return FailedAuthorizationResult<GoogleAutoLoginResult>(
            AuthorizationFailure("Authorization> Authorization Type Not Found: Google"));
    }
    // Asked directly and not through AuthorizeInExternalSdk, so a player without a Google sign-in
    // ends here with no diagnostic error and no stored id. After a yes, TryLogInInTurn calls the
    // provider's LogIn again.
    const BaseAuthParams silent = co_await google->second->LogIn();
    disposal_.Token().ThrowIfCancellationRequested();
    AuthorizationLog().Log("GoogleAutoLogin Status: {}", silent.Status);
    if (!silent.Status) {
        co_return FailedAuthorizationResult<GoogleAutoLoginResult>(
            AuthorizationFailure("Google Auto Login, Player is not Authenticated"));
    }
    // False keeps the device account in the server context while the Google account signs in; the
    // migration below relies on that.
    LoginResult signedIn = co_await TryLogInInTurn(AuthorizationType::Google, originUserId, false);
    platform::log::Logger::Log("<-- GoogleLoginResult Success: {}", signedIn.Success);
    if (!signedIn.Success || !signedIn.Response) {
        co_return FailedAuthorizationResult<GoogleAutoLoginResult>(signedIn.Exception);
    }
    GoogleAutoLoginResult result;
    result.Success = signedIn.Success;
    result.Exception = signedIn.Exception;
    result.Response = std::move(signedIn.Response);
    if (records_.FirstEnter.ReadOnly().IsFirstEnter()) {
        platform::log::Logger::Log("<-- GoogleAutoLogin First Enter");
        co_return result;
    }
    // Tested after the first-enter return, because a first start migrates nothing and needs no
    // device account.
    if (!device) {
        co_return FailedAuthorizationResult<GoogleAutoLoginResult>(
            AuthorizationFailure("Google Auto Login needs the device sign-in of this start"));
    }
    // The device account speaks for itself in the migration: the session state keeps its token
    // and session throughout, so no other request goes out with the device's.
    AuthorizationLog().Log("GoogleAutoLogin Start Migrate");
    const MigrationResult migration = co_await MigrateInTurn(result.Response->Token, device);
    AuthorizationLog().Log("GoogleAutoLogin Migrate Status: {}", migration.Success);
    if (!migration.Success) {
        co_return FailedAuthorizationResult<GoogleAutoLoginResult>(migration.Exception);
    }
    result.HasMigration = true;
    co_return result;
}

// Starts at 1 and stops at 9, so there are at most eight attempts. The pause after attempt n is
// 2^n seconds, also after the last one: eight failures wait 2 + 4 + ... + 256 = 510 seconds in
// total.
task::Task<> AuthorizationService::TryAuthorizeInBackground(GameStartType gameStartType,
                                                            AuthorizationType authorizationType,
                                                            std::int32_t originUserId) {
    AuthorizationLog().Log("TryAuthorizeInBackground Start");
    int retryCount = 1;
    try {
        while (retryCount < BackgroundRetryLimit) {
            LoginResult result;
            {
                // The inner scope ends the turn before the pause, so other sign-ins can run during
                // a wait of up to 256 seconds. The retries pass false for startNewSession and stay
                // in the current session.
                Turn turn = co_await TakeTurn();
                result =
                    co_await AuthorizeInTurn(gameStartType, authorizationType, originUserId, false, false);
            }
            if (result.Success && result.Response) {
                AuthorizationLog().Log("Try Authorize In Background Success: {}", result.Response->User.Id);
                // Sent after the turn was given back, so a subscriber may start another call
                // without queueing behind this one.
                authorizationStream_.OnNext(result);
                break;
            }
            co_await task::Delay(std::ldexp(1.0, retryCount), task::DelayType::DeltaTime, disposal_.Token());
            ++retryCount;
            AuthorizationLog().Log("TryAuthorizeInBackground Retry");
        }
    } catch (const task::OperationCanceledException&) {
        // Disposed: nothing more is tried.
    }
    // Logs 3 when the third attempt succeeded and 9 when all eight failed.
    AuthorizationLog().Log("TryAuthorizeInBackground Ended retryCount: {}", retryCount);
}

task::Task<AuthorizationService::MigrationResult> AuthorizationService::Migrate(
    std::string destinationToken) {
    Turn turn = co_await TakeTurn();
    // Without a source account, the transaction is built from the server context alone.
    co_return co_await MigrateInTurn(std::move(destinationToken), std::nullopt);
}

task::Task<AuthorizationService::MigrationResult> AuthorizationService::MigrateInTurn(
    std::string destinationToken, std::optional<MigrationTransaction::SourceAccount> source) {
    // Both constructors end in the same pointer type, so one send serves both cases; the frame
    // owns the transaction until the answer has arrived.
    std::unique_ptr<MigrationTransaction> transaction =
        source
            ? std::make_unique<MigrationTransaction>(std::move(destinationToken), *source, server_, context_)
            : std::make_unique<MigrationTransaction>(std::move(destinationToken), server_, context_);
    TransactionResult<MigrationResponse> sent = co_await transactionSender_.ExecuteTransaction(*transaction);
    disposal_.Token().ThrowIfCancellationRequested();
    MigrationResult result;
    result.Success = sent.Success;
    result.Exception = sent.Exception;
    result.Response = std::move(sent.Response);
    co_return result;
}

task::Task<AuthorizationService::LoginResult> AuthorizationService::UpdateAuthToken(std::int32_t originUid) {
    Turn turn = co_await TakeTurn();
    // Read once the turn is held, so a change of type made while this call waited is respected.
    const AuthorizationType type = authorizationType_.Value();
    if (type != AuthorizationType::None) {
        co_return co_await TryForceLogInInTurn(type, originUid);
    }
    co_return co_await AuthorizeInTurn(GameStartType::Mobile, AuthorizationType::None, originUid, false,
                                       true);
}

// Takes no turn and leaves the authorization state and type as they are; the caller changes those
// through the Update methods.
void AuthorizationService::LogOut() {
    if (authorizationType_.Value() != AuthorizationType::Facebook) {
        return;
    }
    const auto facebook = providers_.find(AuthorizationType::Facebook);
    if (facebook != providers_.end()) {
        facebook->second->LogOut();
    }
}

}  // namespace tobrins::server
