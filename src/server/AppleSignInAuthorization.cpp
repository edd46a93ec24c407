/*
 * Signs the player in with Apple through up to three steps: the state of the stored credential, a
 * quick login, then the full sign-in. Each request gives the service two callbacks that fill a
 * shared completion record, while the coroutine waits for that record to be marked as ended. A
 * loop calls the service's Update once per frame as long as the object is not disposed. Received
 * credentials go into the Apple sign-in record, and successful answers are built from that record
 * rather than from the callback. The waits and the frame loop share one cancellation token, which
 * Dispose cancels.
 */
#include "server/AppleSignInAuthorization.h"

#include <stdexcept>
#include <utility>

#include "common/AppleCredential.h"
#include "common/AppleCredentialExtension.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "server/IAppleAuthManager.h"
#include "userdata/IAppleSingInDataProvider.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;

// Built on the first call, so it does not depend on the initialization order of other static
// objects.
const platform::log::FeatureLog& AppleSignInLog() {
    static const platform::log::FeatureLog log("Apple Sign In");
    return log;
}

const char* AppleErrorCodeName(AppleAuthorizationErrorCode code) {
    switch (code) {
        case AppleAuthorizationErrorCode::Unknown:
            return "Unknown";
        case AppleAuthorizationErrorCode::Canceled:
            return "Canceled";
        case AppleAuthorizationErrorCode::InvalidResponse:
            return "InvalidResponse";
        case AppleAuthorizationErrorCode::NotHandled:
            return "NotHandled";
        case AppleAuthorizationErrorCode::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the enum.
    return "Unknown";
}

const char* AppleCredentialStateName(AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Revoked:
            return "Revoked";
        case AppleCredentialState::Authorized:
            return "Authorized";
        case AppleCredentialState::NotFound:
            return "NotFound";
        case AppleCredentialState::Transferred:
            return "Transferred";
    }
    return "Unknown";
}

// The exception is stored in the result, not thrown, so a caller learns of the failure by looking
// at the answer.
BaseAuthParams AppleSignInFailure(const std::string& message) {
    BaseAuthParams result;
    result.Exception = std::make_exception_ptr(std::runtime_error(message));
    return result;
}

}  // namespace

// Filled by the two callbacks of one request to the platform service.
struct AppleSignInAuthorization::Completion {
    // The wait looks at this field alone, so every callback sets it last, after the fields that
    // the resumed coroutine reads.
    bool isEnded = false;
    bool isSuccess = false;
    // Starts as true and is lowered by a revoked or unknown credential and by an error; Authorized
    // and Transferred leave it as it is.
    bool loginNoNeeded = true;
    // Asks the coroutine to clear the stored credential after the wait. The callback holds only
    // this record and not the authorization object, so an answer that arrives after the object is
    // gone touches nothing but the record.
    bool clear = false;
    BaseAuthParams result;
    // Shared ownership keeps the credential alive after the callback returns, so the raw pointers
    // taken from it later stay valid as long as the completion does.
    std::shared_ptr<const common::SignInCredential> received;
};

AppleSignInAuthorization::AppleSignInAuthorization(userdata::IAppleSingInDataProvider& records,
                                                   IAppleAuthManager* service)
    : records_(records), service_(service) {
    // Without a service both task members stay empty, and the sign-in methods answer with a
    // failure before they would use the pointer.
    if (service_ == nullptr) {
        return;
    }
    service_->SetCredentialsRevokedCallback([this](const std::string& text) {
        AppleSignInLog().Log("Received revoked callback. Credential will be removed {}", text);
        ClearCredential();
    });
    // Both tasks are held in members because destroying a task withdraws it.
    pump_ = Pump(disposal_.Token());
    // Its answer is of no use now: a revoked or unknown credential is cleared on the way.
    startupCheck_ = CheckAuthorizedStatus();
}

AppleSignInAuthorization::~AppleSignInAuthorization() {
    Dispose();
}

// The destructor calls this as well, so it runs a second time after an explicit Dispose. The
// revoked callback captures this object and therefore has to be taken back before the object goes
// away.
void AppleSignInAuthorization::Dispose() {
    disposal_.Cancel();
    if (service_ != nullptr) {
        service_->SetCredentialsRevokedCallback({});
    }
}

// Each round waits for a frame before it calls Update. Cancellation during the wait is the normal
// end of the loop, so the exception is swallowed here.
task::Task<> AppleSignInAuthorization::Pump(task::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            co_await task::NextFrame(token);
        } catch (const task::OperationCanceledException&) {
            co_return;
        }
        service_->Update();
    }
}

task::Task<> AppleSignInAuthorization::Wait(std::shared_ptr<Completion> completion) {
    // The frame keeps the record alive; the check only looks at it.
    const Completion* watched = completion.get();
    // The disposal token ends the wait even if the service never calls back.
    co_await task::WaitUntil([watched] { return watched->isEnded; }, disposal_.Token());
}

// The order goes from the stored credential to the full sign-in, and the first step that succeeds
// ends the login. A failed quick login is only logged; the failure a caller gets comes from the
// last step.
task::Task<BaseAuthParams> AppleSignInAuthorization::LogIn() {
    if (service_ == nullptr) {
        co_return AppleSignInFailure(NotSupportedText);
    }
    // One await per statement: the compiler mishandles awaits inside conditions.
    const bool stillValid = co_await CheckAuthorizedStatus();
    if (stillValid) {
        co_return AnswerFromRecord();
    }
    const bool quick = co_await QuickLogin();
    if (quick) {
        co_return AnswerFromRecord();
    }
    BaseAuthParams signedIn = co_await SignInWithApple();
    co_return signedIn;
}

// Skips the state check, so a stored credential that Apple still accepts is not enough: the answer
// needs a credential received during this call.
task::Task<BaseAuthParams> AppleSignInAuthorization::ForceLogIn() {
    if (service_ == nullptr) {
        co_return AppleSignInFailure(NotSupportedText);
    }
    const bool quick = co_await QuickLogin();
    if (quick) {
        co_return AnswerFromRecord();
    }
    BaseAuthParams signedIn = co_await SignInWithApple();
    co_return signedIn;
}

void AppleSignInAuthorization::LogOut() {
    AppleSignInLog().Log("Log out ... nothing happened");
}

// Without a stored id no request goes out. The startup check and a login may overlap here, because
// each request has its own completion record.
task::Task<bool> AppleSignInAuthorization::CheckAuthorizedStatus() {
    AppleSignInLog().Log("Checking status..,");
    if (!records_.AppleSingInData().ReadOnly().HasAppleUserId()) {
        co_return false;
    }
    co_return co_await CheckCredentialStatus(records_.AppleSingInData().ReadOnly().AppleUserId());
}

// The id is taken by value, so the coroutine owns a copy that stays valid even if the record is
// cleared during the wait.
task::Task<bool> AppleSignInAuthorization::CheckCredentialStatus(std::string appleUserId) {
    if (appleUserId.empty() || service_ == nullptr) {
        AppleSignInLog().Log("Credential state is empty");
        co_return false;
    }
    auto completion = std::make_shared<Completion>();
    service_->GetCredentialState(
        appleUserId,
        [completion](AppleCredentialState state) {
            AppleSignInLog().Log("Credential state is {}", AppleCredentialStateName(state));
            // Only these two states discard the credential. A Transferred one is treated like an
            // Authorized one and counts as valid.
            if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound) {
                completion->clear = true;
                completion->loginNoNeeded = false;
            }
            completion->isSuccess = true;
            completion->isEnded = true;
        },
        [completion](const AppleError& error) {
            AppleSignInLog().Warning("Error while trying to get credential state{} {}",
                                     AppleErrorCodeName(error.Code), error.Text);
            // Apple could not tell: the stored credential stays, but is not taken as valid, so a
            // login follows.
            completion->loginNoNeeded = false;
            completion->isEnded = true;
        });
    co_await Wait(completion);
    if (completion->clear) {
        ClearCredential();
    }
    co_return completion->loginNoNeeded;
}

// Does not test the service for null, so callers must do that first. An error gives false instead
// of a failure answer, which lets the caller go on to the full sign-in.
task::Task<bool> AppleSignInAuthorization::QuickLogin() {
    auto completion = std::make_shared<Completion>();
    service_->QuickLogin(
        [completion](std::shared_ptr<const common::SignInCredential> credential) {
            completion->received = std::move(credential);
            completion->isSuccess = true;
            completion->isEnded = true;
        },
        [completion](const AppleError& error) {
            AppleSignInLog().Warning("Quick Login Failed {} {}", AppleErrorCodeName(error.Code), error.Text);
            completion->isEnded = true;
        });
    co_await Wait(completion);
    if (!completion->isSuccess) {
        co_return false;
    }
    const common::SignInCredential* received = completion->received.get();
    AppleSignInLog().Log("Quick Login: {}", common::AppleCredentialExtension::GetInfo(received));
    if (dynamic_cast<const common::AppleIdCredential*>(received) == nullptr) {
        // Another kind of credential carries no identity token for the game server: the full
        // sign-in has to give one.
        co_return false;
    }
    const bool hasToken = StoreCredential(received);
    // Saved even without a token, since storing the credential may have dropped the old tokens.
    records_.AppleSingInData().ForceSave();
    co_return hasToken;
}

task::Task<BaseAuthParams> AppleSignInAuthorization::SignInWithApple() {
    auto completion = std::make_shared<Completion>();
    service_->LoginWithAppleId(
        [completion](std::shared_ptr<const common::SignInCredential> credential) {
            completion->received = std::move(credential);
            completion->isSuccess = true;
            completion->isEnded = true;
        },
        [completion](const AppleError& error) {
            AppleSignInLog().Warning("Sign in with Apple failed {} {}", AppleErrorCodeName(error.Code),
                                     error.Text);
            // Unlike in the quick login, the error is kept for the caller, because no further step
            // follows. The code Canceled, for example, gives a text starting with "Apple failed
            // Code: Canceled Error: ".
            completion->result =
                AppleSignInFailure("Apple failed Code: " + std::string(AppleErrorCodeName(error.Code)) +
                                   " Error: " + error.Text);
            completion->isEnded = true;
        });
    co_await Wait(completion);
    if (!completion->isSuccess) {
        co_return completion->result;
    }
    const common::SignInCredential* received = completion->received.get();
    if (dynamic_cast<const common::AppleIdCredential*>(received) == nullptr) {
        AppleSignInLog().Warning(
            "Credential with base log in apple must be convertable to appleIdCredential");
    }
    // A credential of another kind leaves at most its user id in the record and gives false here,
    // so the sign-in ends in the failure below despite the service's success.
    const bool hasToken = StoreCredential(received);
    AppleSignInLog().Log("Base login: {}", common::AppleCredentialExtension::GetInfo(received));
    records_.AppleSingInData().ForceSave();
    if (!hasToken) {
        co_return AppleSignInFailure("Apple sign in returned no identity token");
    }
    co_return AnswerFromRecord();
}

bool AppleSignInAuthorization::StoreCredential(const common::SignInCredential* credential) {
    userdata::AppleSingInData& record = records_.AppleSingInData().ReadWrite();
    const auto* apple = dynamic_cast<const common::AppleIdCredential*>(credential);
    // A token that is present but empty counts as missing, and so does a null credential, for
    // which the cast gives null.
    const bool hasToken = apple != nullptr && apple->identityToken && !apple->identityToken->empty();
    // Clearing comes before the new credential is written; the other way round, it could wipe
    // tokens that the credential has just brought.
    if (!hasToken) {
        record.ClearTokens();
    }
    if (apple != nullptr) {
        record.TrySetCredential(*apple);
    } else if (credential != nullptr) {
        record.TrySetAppleUserId(credential->user);
    }
    return hasToken;
}

// Reports success without checking anything, so it may run only after a valid status check or
// after a credential with a token was stored.
BaseAuthParams AppleSignInAuthorization::AnswerFromRecord() const {
    const userdata::AppleSingInData::ReadOnly& record = records_.AppleSingInData().ReadOnly();
    BaseAuthParams result;
    result.Status = true;
    result.Token = record.IdentityToken();
    result.Id = record.AppleUserId();
    return result;
}

// Reached both from the service's revoked callback and from a state check that found the
// credential revoked or unknown.
void AppleSignInAuthorization::ClearCredential() {
    AppleSignInLog().Log("The stored credential is cleared");
    records_.AppleSingInData().ReadWrite().ClearCredential();
    records_.AppleSingInData().RequestSave();
}

}  // namespace tobrins::server
