#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/settings/ISettingsPopupController.h"
#include "ui/popup/settings/LanguageOptionData.h"

namespace tobrins::analytics {
class HelpDeskService;
}
namespace tobrins::common {
class IInternetReachability;
class ISpriteProvider;
}  // namespace tobrins::common
namespace tobrins::field::view {
class VibrationController;
}
namespace tobrins::server {
class IAuthorizationStateProvider;
struct LogOutData;
}  // namespace tobrins::server
namespace tobrins::shop {
class IAPRestoreService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::settings {

class SettingsPopupProvider;

// The settings popup's controller: fills the view with the ids, the version and the build, keeps
// the account buttons in step with the sign-in, and answers the buttons the view reports. One
// controller per opening; the view's subscriptions keep it alive while the view is open.
class SettingsPopupController final : public ISettingsPopupController,
                                      public std::enable_shared_from_this<SettingsPopupController> {
public:
    static constexpr const char* LogOutDescription = "AuthorizationPopup_Description";
    static constexpr const char* LogOutHeader = "AuthorizationPopup_Confirmation";
    static constexpr const char* ErrorText = "AuthorizationError";
    static constexpr const char* ErrorHeader = "AuthorizationPopup_Header";
    // A device with a connection but no session at the game server: the server is out of reach.
    static constexpr const char* NoSessionText = "SettingsPopup_NoServerSession";
    static constexpr const char* FlagKeySuffix = "_language_flag";

    // What the build says of itself.
    struct BuildInfo {
        std::string Version;
        std::string Commit;
        std::string Branch;
        std::string BuildStartTime;
    };
    // The publisher's pages, settings of the build.
    struct Links {
        std::string PrivacyPolicy;
        std::string TermsOfUse;
        std::string Subscriptions;
    };
    struct Services {
        PopupController& popups;
        field::view::VibrationController& vibration;
        // The loaded mode's sprites, read at each use; none leaves the flags empty.
        std::function<std::shared_ptr<const tobrins::common::ISpriteProvider>()> sprites;
        tobrins::shop::IAPRestoreService& restore;
        const tobrins::common::IInternetReachability& connection;
        server::IAuthorizationStateProvider& authorization;
        // The account layer's log-out.
        std::function<platform::task::Task<server::LogOutData>()> logOut;
        // RemoveProgressPopupManager.ShowRequestRemovePopup of the scene.
        std::function<void()> showRequestRemovePopup;
        // The player's id at the game server (0: none).
        std::function<std::int32_t()> profileUid;
        analytics::HelpDeskService& helpDesk;
    };

    SettingsPopupController(Services services, BuildInfo build, Links links);
    ~SettingsPopupController() override;
    SettingsPopupController(const SettingsPopupController&) = delete;
    SettingsPopupController& operator=(const SettingsPopupController&) = delete;

    platform::task::Task<> Show() override;

    void UpdateUserIds();
    void UpdateProgressButtons();
    void UpdateFlagIcon();
    static std::string GetFlagKey(std::string_view locale);

    void OnClickSaveProgress();
    // Runs to its end on its own; completes when the log-out's outcome is shown.
    platform::task::Task<> OnClickLogOut();
    void OnClickRestoreButton();
    void OnClickRemoveProgress();
    platform::task::Task<> OnFriendsClick();
    void SubscriptionsOpen();
    void HandleFeedbackClicked();

    // Completes once the language popup is open and wired.
    platform::task::Task<> ShowLanguageSelection();
    static std::vector<LanguageOptionData> CreateLanguageOptionButtonData(
        const tobrins::common::ISpriteProvider* spriteProvider);

    SettingsPopupProvider* View() const { return view_.Get(); }

private:
    void Subscribe(SettingsPopupProvider& view);
    void ShowNoInternet();
    void ShowInfo(std::string description, std::string header);

    Services services_;
    BuildInfo build_;
    Links links_;
    platform::ui::ComponentRef<SettingsPopupProvider> view_;
};

}  // namespace tobrins::ui::popup::settings
