/*
 * Signs in through Play Games in at most two attempts, a silent one and then a manual one. In
 * each, Authenticate reports a status, a success asks for the server code, and the code's arrival
 * ends the attempt. The callbacks fill a shared state that the waiting coroutine polls and copies
 * into its result. A failed attempt is reported as an exception stored in that result, not thrown.
 */
#include "server/GooglePlayGamesAuthorization.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "server/IPlayGamesPlatform.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;

// The log is created on the first call and shared by all later ones.
const platform::log::FeatureLog& GooglePlayGamesLog() {
    static const platform::log::FeatureLog log("GooglePlayGames SignIn");
    return log;
}

const char* PlayGamesStatusName(IPlayGamesPlatform::SignInStatus status) {
    switch (status) {
        case IPlayGamesPlatform::SignInStatus::Success:
            return "Success";
        case IPlayGamesPlatform::SignInStatus::InternalError:
            return "InternalError";
        case IPlayGamesPlatform::SignInStatus::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the listed statuses, as each case returns.
    return "Unknown";
}

// One attempt as the platform's callbacks fill it.
struct PlayGamesAttemptState {
    // Set last by the callbacks: once it is true, the waiter reads the other members.
    bool ended = false;
    bool status = false;
    std::string token;
    std::exception_ptr exception;
};

}  // namespace

GooglePlayGamesAuthorization::GooglePlayGamesAuthorization(IPlayGamesPlatform* platform)
    : platform_(platform) {
    if (platform_ != nullptr) {
        platform_->Activate();
    }
}

task::Task<BaseAuthParams> GooglePlayGamesAuthorization::LogIn() {
    if (platform_ == nullptr) {
        BaseAuthParams result;
        result.Exception = std::make_exception_ptr(std::runtime_error(NotAvailableText));
        co_return result;
    }
    BaseAuthParams result = co_await Attempt(false);
    // An empty server code also leads to the manual attempt, not just a refused sign-in. The
    // second result replaces the first completely, including its exception.
    if (!result.Status) {
        result = co_await Attempt(true);
    }
    // The account's id and name stay out of the log; the code is a credential.
    GooglePlayGamesLog().Log("state: {} auth {}", platform_->LocalUserState(), platform_->IsAuthenticated());
    co_return result;
}

task::Task<BaseAuthParams> GooglePlayGamesAuthorization::ForceLogIn() {
    return LogIn();
}

void GooglePlayGamesAuthorization::LogOut() {
    GooglePlayGamesLog().Log("Nothing to do. Need to send request");
}

task::Task<BaseAuthParams> GooglePlayGamesAuthorization::Attempt(bool manual) {
    // The callbacks co-own the state, so one that arrives after the wait was cancelled still
    // writes to live memory.
    auto state = std::make_shared<PlayGamesAttemptState>();
    IPlayGamesPlatform* platform = platform_;
    platform->Authenticate(manual, [state, platform](IPlayGamesPlatform::SignInStatus status) {
        if (status != IPlayGamesPlatform::SignInStatus::Success) {
            state->exception = std::make_exception_ptr(std::runtime_error(
                std::string(" Login Unsuccessful, Status: ") + PlayGamesStatusName(status)));
            // No code request follows a failed status, so the attempt has to be ended here or the
            // wait would go on.
            state->ended = true;
            return;
        }
        GooglePlayGamesLog().Log("Login with Google Play games successful.");
        platform->RequestServerSideAccess(true, [state](const std::string& code) {
            // The code decides the outcome: "abc" gives status true and that token, an empty one
            // gives false and NoCodeText.
            state->status = !code.empty();
            if (code.empty()) {
                state->exception = std::make_exception_ptr(std::runtime_error(NoCodeText));
            }
            state->token = code;
            state->ended = true;
        });
    });
    // A plain pointer is enough for the condition, as `state` in this coroutine's frame keeps the
    // object alive during the wait.
    const PlayGamesAttemptState* watched = state.get();
    co_await task::WaitUntil([watched] { return watched->ended; }, disposal_.Token());
    BaseAuthParams result;
    result.Status = state->status;
    result.Token = state->token;
    // The id is asked for after a failure too, so Status, not a filled Id, tells whether the
    // sign-in worked.
    result.Id = platform_->LocalUserId();
    result.Exception = state->exception;
    co_return result;
}

}  // namespace tobrins::server
