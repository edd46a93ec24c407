#pragma once

#include <string>
#include <string_view>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/popup/commonpopups/ConfirmButtonMode.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::commonpopups {

// Asks the player a yes-or-no question.
class ConfirmationPopupController {
public:
    // The texts the promotions' close confirmations ask with.
    static constexpr std::string_view DefaultHeader = "AuthorizationPopup_Confirmation";
    static constexpr std::string_view DefaultDescription = "AreYouSureYouWantToCloseThisOffer";

    explicit ConfirmationPopupController(PopupController& popups) : popups_(popups) {}

    // The answer, once given; the popup is closed then. However else the popup goes (a close
    // button of its template, a close of every popup, the scene's end) or when the token is
    // cancelled, the answer is false. False at once when the popup cannot open.
    platform::task::Task<bool> Show(ConfirmButtonMode mode, std::string description, std::string header,
                                    platform::task::CancellationToken cancellationToken = {});
    // With each key suffixed when the string table has a text for the suffixed key.
    platform::task::Task<bool> Show(ConfirmButtonMode mode, std::string_view defaultDescriptionToken,
                                    std::string_view defaultHeaderToken,
                                    std::string_view localizationTokenSuffix,
                                    platform::task::CancellationToken cancellationToken = {});

    // The default key followed by the suffix when the string table knows it, else the default key.
    static std::string GetLocalizationToken(std::string_view defaultToken, std::string_view suffix);

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::commonpopups
