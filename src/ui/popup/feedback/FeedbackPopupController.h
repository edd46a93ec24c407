#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/feedback/FeedbackData.h"

namespace tobrins::common {
class IInternetReachability;
}
namespace tobrins::server {
class RequestObject;
class ServerContext;
class TobrinsServer;
class TransactionSender;
}  // namespace tobrins::server
namespace tobrins::userdata {
class GlobalRecords;
}
namespace tobrins::ui {
class UIBlackoutService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::feedback {

class FeedbackPopupProvider;

// The game's own contact form: a name, an e-mail address, a message and a theme, sent with the
// device's facts, the player's ids, the last logged errors and the purchase history to the game
// server's feedback endpoint. It is the fallback of the external help desk.
//
// Every field is checked again when the player sends, whether it was touched or not. The form
// closes and the sent popup opens only once the server has accepted the feedback; a refusal or a
// lost connection tells the player and leaves the form open with what was typed.
class FeedbackPopupController : public std::enable_shared_from_this<FeedbackPopupController> {
public:
    // Theme key sent → locale key shown, in the order the list shows them.
    using Themes = platform::json::OrderedMap<std::string, std::string>;

    static constexpr std::size_t MaxErrorLength = 500;
    static constexpr std::size_t MaxErrorsLength = 1000;
    static constexpr std::size_t MaxErrors = 3;
    static constexpr const char* SendFailedHeaderToken = "ContactUs_SendFailedTitle";
    static constexpr const char* SendFailedDescriptionToken = "ContactUs_SendFailedDescription";

    // `lastErrorLogs` is the log handler's buffer of the last error logs; null when the run has
    // no log handler.
    FeedbackPopupController(PopupController& popups, const std::list<std::string>* lastErrorLogs,
                            userdata::GlobalRecords& globalUserData,
                            const tobrins::common::IInternetReachability& connectionChecker,
                            UIBlackoutService& blackout, server::TobrinsServer& server,
                            server::ServerContext& context, server::TransactionSender& transactionSender,
                            std::string applicationVersion = {});
    ~FeedbackPopupController();
    FeedbackPopupController(const FeedbackPopupController&) = delete;
    FeedbackPopupController& operator=(const FeedbackPopupController&) = delete;

    // Opens and wires the form; completes once it is open (callers need not wait). The controller
    // keeps itself alive while its form is open.
    platform::task::Task<> Show();

    // Sends the form's content when every field is valid; completes once the server has answered
    // (or the send could not start). Only an accepted feedback closes the form and shows the sent
    // popup.
    platform::task::Task<> OnSendMessage(FeedbackData feedbackData);
    void CheckSendButtonState();

    static const Themes& ThemeOptions();
    static bool ValidateEmail(const std::string& text);
    // Whether the form's content may be sent: a name, a message, a valid e-mail and a theme.
    static bool IsValid(const FeedbackData& feedbackData);
    std::vector<std::string> GetLastErrors() const;
    static std::string TruncateString(const std::string* input, int maxLength);
    // The request object of the feedback: the form's fields with the device's and the player's
    // facts.
    server::RequestObject BuildRequest(const FeedbackData& feedbackData) const;

    FeedbackPopupProvider* Popup() const { return popup_.Get(); }

private:
    void Wire(FeedbackPopupProvider& popup);

    PopupController& popups_;
    const std::list<std::string>* lastErrorLogs_;
    userdata::GlobalRecords& globalUserData_;
    const tobrins::common::IInternetReachability& connectionChecker_;
    UIBlackoutService& blackout_;
    server::TobrinsServer& server_;
    server::ServerContext& context_;
    server::TransactionSender& transactionSender_;
    std::string applicationVersion_;
    platform::ui::ComponentRef<FeedbackPopupProvider> popup_;
    bool isSending_ = false;
};

}  // namespace tobrins::ui::popup::feedback
