/*
 * Runs a sign-in from opening the popup to showing the outcome. Show opens the view and ties its
 * three buttons to OnAuthorizationSelected, which holds queued transactions back, awaits logIn_
 * and then branches on the returned LoginData: a reload, a success or a failure. A failure ends in
 * an info popup, with a text of its own when the server's refusal is of the GDPR type.
 * isSigningIn_ spans the wait, so one controller runs one sign-in at a time.
 */
#include "ui/popup/signin/SignInPopupController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "common/LocaleArgument.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "server/FindException.h"
#include "server/InternalServerErrorException.h"
#include "server/LoginData.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/TransactionSender.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/LoadingPopupController.h"
#include "ui/popup/signin/SignInPopupProvider.h"

namespace tobrins::ui::popup::signin {

namespace sign_in_popup_controller_detail {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("SignInPopup");
    return log;
}

// The strings and parameters are taken by value and so live in the coroutine's frame, as does the
// info controller; the task may therefore be forgotten by its caller. Only popups is a reference
// and must outlive the task.
platform::task::Task<> ShowInfo(PopupController& popups, std::string text, std::string header,
                                std::optional<tobrins::common::LocaleArguments> parameters) {
    commonpopups::InfoPopupController info(popups);
    co_await info.Show(std::move(text), std::move(header), std::move(parameters));
}

}  // namespace sign_in_popup_controller_detail

SignInPopupController::SignInPopupController(PopupController& popups,
                                             server::ProgressAndAuthManager& progressAndAuth,
                                             server::TransactionSender& transactionSender, Options options)
    : SignInPopupController(
          popups,
          [&progressAndAuth](userdata::AuthorizationType type) {
              // The session state keeps the account used so far until the progress is settled.
              return progressAndAuth.LogIn(type, false);
          },
          transactionSender, std::move(options)) {}

// The two references are kept, not owned, and must outlive the controller. An empty logIn throws
// std::bad_function_call when a button is pressed, which ends as an ordinary failed sign-in.
SignInPopupController::SignInPopupController(PopupController& popups, LogInFunction logIn,
                                             server::TransactionSender& transactionSender, Options options)
    : popups_(popups),
      logIn_(std::move(logIn)),
      transactionSender_(transactionSender),
      options_(std::move(options)) {}

SignInPopupController::~SignInPopupController() = default;

platform::task::Task<> SignInPopupController::Show() {
    // The view's subscriptions hold the controller, so that a click finds it after the caller let
    // it go.
    const std::shared_ptr<SignInPopupController> self = weak_from_this().lock();
    // lock() gives null, where shared_from_this() would throw, if no shared pointer owns the
    // controller; nothing is opened then.
    if (self == nullptr) {
        sign_in_popup_controller_detail::Log().Error("The controller must be held by a shared pointer");
        co_return;
    }
    SignInPopupProvider* view = co_await popups_.ShowPopupOfType<SignInPopupProvider>();
    if (view == nullptr) {
        co_return;
    }
    popup_.Reset(view);
    view->SetAppleSignInAvailable(options_.IsAppleSignInAvailable);
    // Each handler copies self and its own type. A click handler cannot await, so the task is
    // forgotten and handles the sign-in's failure itself.
    const auto select = [self](userdata::AuthorizationType type) {
        return
            [self, type](const platform::reactive::Unit&) { self->OnAuthorizationSelected(type).Forget(); };
    };
    view->FbSignIn().Subscribe(select(userdata::AuthorizationType::Facebook)).AddTo(view->Owner());
    view->AppleSignIn().Subscribe(select(userdata::AuthorizationType::AppleSignIn)).AddTo(view->Owner());
    view->GoogleSignIn().Subscribe(select(userdata::AuthorizationType::Google)).AddTo(view->Owner());
    view->SetBuildVersion(options_.BuildVersion);
}

platform::task::Task<> SignInPopupController::OnAuthorizationSelected(userdata::AuthorizationType type) {
    // A second press while a sign-in runs would start a second account change over the first.
    if (isSigningIn_) {
        co_return;
    }
    // No await lies between the check above and this line, so two clicks handled in turn cannot
    // both get past the check.
    isSigningIn_ = true;
    // The view may go during the wait and drop the subscriptions that hold the controller; this
    // copy keeps the members valid for the code after the await.
    const std::shared_ptr<SignInPopupController> self = weak_from_this().lock();

    commonpopups::LoadingPopupController loading(popups_);
    loading.Show();
    // Nothing queued may go to the server under an account that is changing.
    transactionSender_.SetIsBlockQueuedTransactions(true);
    server::LoginData result;
    // A throw becomes a result like any other, so the unblocking and the flag reset below run for
    // both. The handler only stores the exception, because co_await is not allowed inside a catch
    // block.
    try {
        result = co_await logIn_(type);
    } catch (...) {
        result = server::LoginData{};
        result.Exception = std::current_exception();
    }
    // Undone ahead of the first early return, so that a reload, a success and a failure all
    // release the queue and the buttons.
    transactionSender_.SetIsBlockQueuedTransactions(false);
    isSigningIn_ = false;

    if (result.ReloadingProgress) {
        // The game reloads with the chosen progress; the loading popup covers it until then.
        co_return;
    }
    loading.Close();
    // Looked up again because the view may have gone or begun to close during the wait. It closes
    // on failure too, before the error is shown.
    if (SignInPopupProvider* view = popup_.Get(); view != nullptr && !view->IsClosing()) {
        view->Close();
    }
    if (result.Success) {
        co_return;
    }

    if (result.Exception != nullptr) {
        sign_in_popup_controller_detail::Log().Warning("The sign-in failed: {}",
                                                       platform::log::DescribeException(result.Exception));
    } else {
        sign_in_popup_controller_detail::Log().Warning("The sign-in failed");
    }
    const auto* refusal = server::FindException<server::InternalServerErrorException>(result.Exception);
    if (refusal != nullptr &&
        refusal->Type() == server::InternalServerErrorException::ErrorType::GDPRException) {
        HandleGdprException(*refusal);
        co_return;
    }
    co_await sign_in_popup_controller_detail::ShowInfo(popups_, ErrorText, ErrorHeader, std::nullopt);
}

// Reads all it needs from the exception before returning, so the forgotten popup task never refers
// to it. Without a removal time the popup still shows, with an empty time text.
void SignInPopupController::HandleGdprException(const server::InternalServerErrorException& exception) {
    std::string timeText;
    if (const std::optional<std::int64_t> removeTime =
            server::RemoveProgressService::RemoveTimeOf(exception)) {
        // A removal time already past counts as zero: 1000 at clock 400 leaves 600, while at clock
        // 1200 the -200 becomes 0. The explicit type is needed because std::max cannot deduce one
        // from an int and an int64.
        const std::int64_t left =
            std::max<std::int64_t>(0, *removeTime - tobrins::common::ServerTime::CurrentUtc());
        timeText = tobrins::common::UILocale::GetAliquotTimeWithWords(left, 1);
    }
    sign_in_popup_controller_detail::ShowInfo(
        popups_, RemovalText, RemovalHeader,
        tobrins::common::LocaleArguments{tobrins::common::LocaleArgument(timeText)})
        .Forget();
}

}  // namespace tobrins::ui::popup::signin
