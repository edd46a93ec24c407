#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "server/LoginData.h"
#include "userdata/AuthorizationType.h"

namespace tobrins::server {
class InternalServerErrorException;
class ProgressAndAuthManager;
class TransactionSender;
}  // namespace tobrins::server
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::signin {

class SignInPopupProvider;

// Links a device player's game to a social account: the popup offers Facebook, Apple and Google,
// and the chosen sign-in goes to the account layer, which may reload the game with the server's
// progress. A loading popup covers the buttons while it runs; a failure is explained afterwards.
// One controller per opening, from the popup controller factory; the view's subscriptions keep it
// alive as long as the view.
class SignInPopupController : public std::enable_shared_from_this<SignInPopupController> {
public:
    static constexpr const char* ErrorText = "AuthorizationError";
    static constexpr const char* ErrorHeader = "AuthorizationPopup_Header";
    static constexpr const char* RemovalText = "RestoreProgressPopup_Description";
    static constexpr const char* RemovalHeader = "RestoreProgressPopup_HeaderText";

    struct Options {
        // Where the platform has Sign in with Apple; its button is hidden elsewhere.
        bool IsAppleSignInAvailable = false;
        // The application's version, shown in the popup.
        std::string BuildVersion;
    };

    // The account layer's sign-in by the player.
    using LogInFunction = std::function<platform::task::Task<server::LoginData>(userdata::AuthorizationType type)>;

    SignInPopupController(PopupController& popups, server::ProgressAndAuthManager& progressAndAuth,
                          server::TransactionSender& transactionSender, Options options);
    SignInPopupController(PopupController& popups, LogInFunction logIn, server::TransactionSender& transactionSender,
                          Options options);
    virtual ~SignInPopupController();
    SignInPopupController(const SignInPopupController&) = delete;
    SignInPopupController& operator=(const SignInPopupController&) = delete;

    // Opens the popup and wires its buttons; completes once it is open (at once when it cannot
    // open). Callers need not await it.
    platform::task::Task<> Show();

    // The sign-in of one button: runs on its own, completes once its outcome is shown.
    platform::task::Task<> OnAuthorizationSelected(userdata::AuthorizationType type);

    // The view this controller opened; none before or once it is gone.
    SignInPopupProvider* Popup() const { return popup_.Get(); }

private:
    void HandleGdprException(const server::InternalServerErrorException& exception);

    PopupController& popups_;
    LogInFunction logIn_;
    server::TransactionSender& transactionSender_;
    Options options_;
    platform::ui::ComponentRef<SignInPopupProvider> popup_;
    bool isSigningIn_ = false;
};

}  // namespace tobrins::ui::popup::signin
