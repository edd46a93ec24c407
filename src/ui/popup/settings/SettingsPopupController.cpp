/*
 * Runs one opening of the settings popup: Show opens the view, fills it and connects its click
 * streams to the handlers here. The handlers open further popups, browser pages or services, and
 * the Update methods push ids, account buttons and the flag back into the view. They share view_,
 * which is set once the popup is open and emptied on its close; the Update methods then do nothing
 * to the view. Work that waits on another popup holds its own shared pointer to the controller, so
 * closing the settings does not end it midway.
 */
#include "ui/popup/settings/SettingsPopupController.h"

#include <exception>
#include <utility>

#include "analytics/HelpDeskService.h"
#include "common/CurrentEvent.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/IInternetReachability.h"
#include "common/ISpriteProvider.h"
#include "common/Locale.h"
#include "common/LocaleStorage.h"
#include "field/view/VibrationController.h"
#include "platform/device/Clipboard.h"
#include "platform/device/SystemBrowser.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/OperationCanceledException.h"
#include "server/FindException.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/LogOutData.h"
#include "shop/IAPRestoreService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/LoadingPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/feedback/SupportEntry.h"
#include "ui/popup/settings/InviteFriendsPopupProvider.h"
#include "ui/popup/settings/LanguageSelectionPopupProvider.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/popup/signin/SignInPopupController.h"

namespace tobrins::ui::popup::settings {

namespace settings_controller_detail {

// Created on the first call and shared by all later ones.
const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("Settings");
    return log;
}

}  // namespace settings_controller_detail

// Services holds references as well as functions; moving it copies no service, so the popups,
// vibration, restore, connection, authorization and help desk objects must outlive the controller.
SettingsPopupController::SettingsPopupController(Services services, BuildInfo build, Links links)
    : services_(std::move(services)), build_(std::move(build)), links_(std::move(links)) {}

SettingsPopupController::~SettingsPopupController() = default;

// The controller must already be owned by a shared_ptr, otherwise shared_from_this throws.
platform::task::Task<> SettingsPopupController::Show() {
    // Held until the view's subscriptions take over.
    const std::shared_ptr<SettingsPopupController> self = shared_from_this();
    SettingsPopupProvider* view = co_await services_.popups.ShowPopupOfType<SettingsPopupProvider>();
    if (view == nullptr) {
        // The popup manager has logged why.
        co_return;
    }
    // Set before the Update calls, which reach the view through view_ and would return at once if
    // it were empty.
    view_.Reset(view);
    UpdateUserIds();
    view->SetBuild(build_.Version);
    view->SetBuildInfo(build_.Commit, build_.Branch, build_.BuildStartTime);
    // The view sets its slider from the vibration controller and only reports changes; this
    // subscription is what writes them back.
    view->SetVibroStatus(services_.vibration)
        .Subscribe([self](bool enabled) { self->services_.vibration.SetIsVibrationEnabled(enabled); })
        .AddTo(view->Owner());
    Subscribe(*view);
    view->SetSubscriptionsButtonActive(true);
    UpdateProgressButtons();
    UpdateFlagIcon();
    // From here on a late callback, such as a language choice or a finished log-out, finds no view
    // and leaves it alone.
    view->CloseStream().Subscribe([self] { self->view_.Reset(); }).AddTo(view->Owner());
    // A sign-in or log-out made elsewhere reaches the buttons through this property, so the
    // handlers below need not refresh them.
    services_.authorization.AuthorizationTypeProperty()
        .Subscribe([self] { self->UpdateProgressButtons(); })
        .AddTo(view->Owner());
}

// Each handler holds the controller strongly and is tied to the view's owner, which is how the
// view keeps the controller alive. Handlers that return a task are started with Forget, as a click
// has nobody to await them.
void SettingsPopupController::Subscribe(SettingsPopupProvider& view) {
    const std::shared_ptr<SettingsPopupController> self = shared_from_this();
    platform::engine::GameObject& owner = view.Owner();
    view.LanguageSettingsClickStream()
        .Subscribe([self] { self->ShowLanguageSelection().Forget(); })
        .AddTo(owner);
    view.PrivacyPolicyClickStream()
        .Subscribe([self] { platform::device::SystemBrowser::OpenUrl(self->links_.PrivacyPolicy); })
        .AddTo(owner);
    view.UserAgreementClickStream()
        .Subscribe([self] { platform::device::SystemBrowser::OpenUrl(self->links_.TermsOfUse); })
        .AddTo(owner);
    view.IdClickStream()
        .Subscribe([self] {
            // Looked up at the click and not captured, so nothing is copied to the clipboard once
            // the view is gone.
            if (SettingsPopupProvider* shown = self->view_.Get()) {
                platform::device::Clipboard::SetText(shown->UserIDAndProfileUID());
            }
        })
        .AddTo(owner);
    view.FeedbackClickStream().Subscribe([self] { self->HandleFeedbackClicked(); }).AddTo(owner);
    view.FriendsButtonClickStream().Subscribe([self] { self->OnFriendsClick().Forget(); }).AddTo(owner);
    view.RestoreButtonStream().Subscribe([self] { self->OnClickRestoreButton(); }).AddTo(owner);
    view.SaveProgressStream().Subscribe([self] { self->OnClickSaveProgress(); }).AddTo(owner);
    view.SubscriptionsStream().Subscribe([self] { self->SubscriptionsOpen(); }).AddTo(owner);
    view.LogOutStream().Subscribe([self] { self->OnClickLogOut().Forget(); }).AddTo(owner);
    view.RemoveProgress().Subscribe([self] { self->OnClickRemoveProgress(); }).AddTo(owner);
}

void SettingsPopupController::UpdateUserIds() {
    SettingsPopupProvider* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    view->SetId(tobrins::common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier());
    // Without a profile function the id is 0, which the view takes as no profile and hides the
    // label.
    view->SetProfileInfo(services_.profileUid ? services_.profileUid() : 0);
}

void SettingsPopupController::UpdateProgressButtons() {
    SettingsPopupProvider* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    // Outside the main mode all three buttons are hidden. In it, a signed-out player sees only the
    // save button, and a signed-in one sees log-out and remove but not save.
    const bool signedIn =
        services_.authorization.AuthorizationTypeProperty().Value() != userdata::AuthorizationType::None;
    const bool isMainMode = tobrins::common::CurrentEvent::IsMainMode();
    view->SetSaveProgressButtonState(!signedIn && isMainMode);
    view->SetLogOutButtonState(signedIn && isMainMode);
    view->SetRemoveProgressButtonState(signedIn && isMainMode);
}

// The locale code followed by the suffix: "en" gives "en_language_flag". The settings flag and the
// language buttons both use this key, so they look up the same sprite.
std::string SettingsPopupController::GetFlagKey(std::string_view locale) {
    return std::string(locale) + FlagKeySuffix;
}

void SettingsPopupController::UpdateFlagIcon() {
    // Without a Locale the flag stays as it was, whereas a missing sprite provider clears it by
    // passing no sprite.
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    if (locale == nullptr) {
        return;
    }
    const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
        services_.sprites ? services_.sprites() : nullptr;
    const std::string key = GetFlagKey(locale->GetCurrentLocale());
    if (SettingsPopupProvider* view = view_.Get()) {
        view->UpdateFlagSprite(sprites != nullptr ? sprites->GetSpriteByKey(key) : std::nullopt);
    }
}

void SettingsPopupController::OnClickSaveProgress() {
    // The connection is checked before the session, so that an offline device gets the no-internet
    // popup and the session message is kept for a device that is online.
    if (!services_.connection.IsInternetReachable()) {
        ShowNoInternet();
        return;
    }
    if (!services_.authorization.AuthorizationState()) {
        // The device is online but holds no session with the game server: saying "no internet"
        // would send the player to check a connection that works.
        settings_controller_detail::Log().Log("No session with the game server; the sign-in is not offered");
        ShowInfo(NoSessionText, ErrorHeader);
        return;
    }
    const auto signIn = services_.popups.CreateController<signin::SignInPopupController>();
    if (signIn == nullptr) {
        settings_controller_detail::Log().Error("No sign-in popup can be built in this scene");
        return;
    }
    signIn->Show().Forget();
}

// Asks for confirmation, checks the connection, logs out behind a loading popup, then shows the
// outcome. Exceptions are caught here because the click handler forgets the task and would not see
// them.
platform::task::Task<> SettingsPopupController::OnClickLogOut() {
    namespace popups = commonpopups;
    // Keeps the controller alive across the waits below, during which the settings popup may close
    // and drop its subscriptions.
    const std::shared_ptr<SettingsPopupController> self = shared_from_this();
    try {
        const auto confirmation = services_.popups.CreateController<popups::ConfirmationPopupController>();
        if (confirmation == nullptr) {
            co_return;
        }
        const bool confirmed = co_await confirmation->Show(
            popups::ConfirmButtonMode::Left, std::string(LogOutDescription), std::string(LogOutHeader));
        if (!confirmed) {
            co_return;
        }
        // Checked after the player has answered, since the connection may have changed while the
        // confirmation was open.
        if (!services_.connection.IsInternetReachable()) {
            ShowNoInternet();
            co_return;
        }
        const auto loading = services_.popups.CreateController<popups::LoadingPopupController>();
        // The log-out goes ahead even when no loading popup can be made.
        if (loading != nullptr) {
            loading->Show();
        }
        // With no log-out function set, this keeps its default members, and its Success decides
        // the branches below.
        server::LogOutData result;
        try {
            if (services_.logOut) {
                platform::task::Task<server::LogOutData> logOut = services_.logOut();
                result = co_await logOut;
            }
        } catch (...) {
            // A thrown exception becomes a failed result, so a throw and a reported failure share
            // the path below, which first closes the loading popup.
            result = server::LogOutData{false, std::current_exception()};
            settings_controller_detail::Log().Error("The log-out failed: {}",
                                                    platform::log::ExceptionMessage(result.Exception));
        }
        // The loading popup goes in every case, a cancelled or thrown log-out included: left up,
        // it would block the game for good. Its close is safe when the scene has already removed it.
        if (loading != nullptr) {
            loading->Close();
        }
        // A cancellation found in the exception ends quietly, with no error popup and no refresh
        // of the ids. A failure with another exception goes on to the error popup.
        if (!result.Success &&
            server::FindException<platform::task::OperationCanceledException>(result.Exception) != nullptr) {
            co_return;
        }
        if (!result.Success) {
            ShowInfo(ErrorText, ErrorHeader);
        }
        // Reached after success and after a shown failure alike, so the ids match whatever the
        // account layer now reports.
        UpdateUserIds();
    } catch (...) {
        // Catches what the inner block does not cover, such as a failing confirmation; it is
        // logged and the player sees no message.
        settings_controller_detail::Log().Error("The log-out failed: {}",
                                                platform::log::ExceptionMessage(std::current_exception()));
    }
}

void SettingsPopupController::OnClickRestoreButton() {
    services_.restore.RestoreIAP();
}

void SettingsPopupController::OnClickRemoveProgress() {
    if (services_.showRequestRemovePopup) {
        services_.showRequestRemovePopup();
    }
}

platform::task::Task<> SettingsPopupController::OnFriendsClick() {
    const std::shared_ptr<SettingsPopupController> self = shared_from_this();
    InviteFriendsPopupProvider* popup =
        co_await services_.popups.ShowPopupOfType<InviteFriendsPopupProvider>();
    if (popup != nullptr) {
        popup->SetVersion(build_.Version);
    }
}

void SettingsPopupController::SubscriptionsOpen() {
    platform::device::SystemBrowser::OpenUrl(links_.Subscriptions);
}

void SettingsPopupController::HandleFeedbackClicked() {
    feedback::ShowSupport(services_.helpDesk, services_.popups);
}

platform::task::Task<> SettingsPopupController::ShowLanguageSelection() {
    const std::shared_ptr<SettingsPopupController> self = shared_from_this();
    LanguageSelectionPopupProvider* popup =
        co_await services_.popups.ShowPopupOfType<LanguageSelectionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // The local shared pointer keeps the provider alive while its raw pointer is used to build the
    // options.
    const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
        services_.sprites ? services_.sprites() : nullptr;
    popup->Setup({CreateLanguageOptionButtonData(sprites.get())});
    // A reference that can be asked whether the popup still exists, where a captured raw pointer
    // could dangle.
    const platform::ui::ComponentRef<LanguageSelectionPopupProvider> held(popup);
    popup->LanguageSelectedStream()
        .Subscribe([self, held](const LanguageOptionData& option) {
            if (tobrins::common::Locale* locale = tobrins::common::Locale::Instance()) {
                locale->SetLocale(option.LanguageToken, true);
            }
            // Must follow SetLocale, because the flag's key is made from the current locale.
            self->UpdateFlagIcon();
            // Close is called only on a popup that still exists and is not already closing.
            if (LanguageSelectionPopupProvider* shown = held.Get(); shown != nullptr && !shown->IsClosing()) {
                shown->Close();
            }
        })
        .AddTo(popup->Owner());
}

// Keeps the order of the locale codes. With "en" current, the codes "de" and "en" give two options
// whose IsActive is false and true. Without a Locale the list is empty and the popup shows no
// language buttons.
std::vector<LanguageOptionData> SettingsPopupController::CreateLanguageOptionButtonData(
    const tobrins::common::ISpriteProvider* spriteProvider) {
    std::vector<LanguageOptionData> options;
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    if (locale == nullptr) {
        return options;
    }
    const std::string current = locale->GetCurrentLocale();
    for (const std::string& code : locale->Storage().LocaleCodes()) {
        LanguageOptionData option;
        option.IsActive = code == current;
        option.LanguageToken = code;
        // Without a provider the option keeps its empty FlagIcon; the language is still offered.
        if (spriteProvider != nullptr) {
            option.FlagIcon = spriteProvider->GetSpriteByKey(GetFlagKey(code));
        }
        options.push_back(std::move(option));
    }
    return options;
}

void SettingsPopupController::ShowNoInternet() {
    if (const auto noInternet =
            services_.popups.CreateController<commonpopups::NoInternetPopupController>()) {
        noInternet->Show();
    }
}

void SettingsPopupController::ShowInfo(std::string description, std::string header) {
    if (const auto info = services_.popups.CreateController<commonpopups::InfoPopupController>()) {
        // The controller is held until the popup is filled.
        [](std::shared_ptr<commonpopups::InfoPopupController> shown, std::string text,
           std::string title) -> platform::task::Task<> {
            // The lambda captures nothing on purpose: the closure is a temporary that ends with
            // the statement, while by-value parameters live in the coroutine's own frame until it
            // finishes.
            co_await shown->Show(std::move(text), std::move(title));
        }(info, std::move(description), std::move(header))
                                     .Forget();
    }
}

}  // namespace tobrins::ui::popup::settings
