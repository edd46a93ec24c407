/*
 * Turns the callback-style Facebook SDK into tasks that can be awaited. The constructor activates
 * the app, at once or when Init reports back, and LogIn completes its task from the SDK's reply. A
 * failed sign-in is not thrown: it comes back as an exception stored in the result. The SDK
 * pointer is borrowed and never freed here.
 */
#include "server/FbAuthorization.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Logger.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/time/FrameClock.h"
#include "server/IFacebookLoginSdk.h"

namespace tobrins::server {

namespace task = platform::task;
using platform::log::Logger;

FbAuthorization::FbAuthorization(IFacebookLoginSdk* sdk) : sdk_(sdk) {
    if (sdk_ == nullptr) {
        return;
    }
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The completion callback captures this copy instead of `this`, so it can run after the object
    // is gone, as long as the SDK itself still exists.
    IFacebookLoginSdk* started = sdk_;
    sdk_->Init(
        [started] {
            if (started->IsInitialized()) {
                started->ActivateApp();
            } else {
                Logger::Log("<-- Failed to Initialize the Facebook SDK");
            }
        },
        [](bool isGameShown) {
            // The SDK's screens cover the game: it stands still until they are gone.
            platform::time::FrameClock::Current().SetTimeScale(isGameShown ? 1.0 : 0.0);
        });
}

task::Task<BaseAuthParams> FbAuthorization::LogIn() {
    if (sdk_ == nullptr) {
        BaseAuthParams result;
        result.Exception = std::make_exception_ptr(std::runtime_error(NotAvailableText));
        // The task is already complete, so the caller handles this failure like any other reply.
        return task::Task<BaseAuthParams>::FromResult(std::move(result));
    }
    // Each sign-in is answered by its own reply of the SDK.
    task::TaskCompletionSource<BaseAuthParams> source;
    sdk_->LogInWithReadPermissions(
        {"public_profile", "email"}, [source](const IFacebookLoginSdk::LoginResult& login) {
            // Captures are const in a lambda that is not mutable, hence the local copy to
            // complete.
            task::TaskCompletionSource<BaseAuthParams> answered = source;
            BaseAuthParams result;
            if (login.IsLoggedIn) {
                // The account's id stays out of the log, the token is a credential.
                Logger::Log("<-- Facebook login succeeded");
                result.Status = true;
                result.Id = login.UserId;
                result.Token = login.TokenString;
            } else {
                // Any reply without IsLoggedIn ends here, so every such cause gets the cancelled
                // text.
                Logger::Log("{}", CancelledText);
                result.Exception = std::make_exception_ptr(std::runtime_error(CancelledText));
            }
            answered.TrySetResult(std::move(result));
        });
    return source.Task();
}

task::Task<BaseAuthParams> FbAuthorization::ForceLogIn() {
    return LogIn();
}

void FbAuthorization::LogOut() {
    if (sdk_ != nullptr) {
        sdk_->LogOut();
    }
}

}  // namespace tobrins::server
