#include "ui/popup/feedback/FeedbackPopupController.h"

#include "server/RequestObject.h"
#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::feedback {

FeedbackPopupController::FeedbackPopupController(PopupController& popups,
                                                 const std::list<std::string>* lastErrorLogs,
                                                 userdata::GlobalRecords& globalUserData,
                                                 const tobrins::common::IInternetReachability& connectionChecker,
                                                 UIBlackoutService& blackout, server::TobrinsServer& server,
                                                 server::ServerContext& context,
                                                 server::TransactionSender& transactionSender)
    : popups_(popups),
      lastErrorLogs_(lastErrorLogs),
      globalUserData_(globalUserData),
      connectionChecker_(connectionChecker),
      blackout_(blackout),
      server_(server),
      context_(context),
      transactionSender_(transactionSender) {}

FeedbackPopupController::~FeedbackPopupController() = default;

platform::task::Task<> FeedbackPopupController::Show() {
    return platform::task::Task<>::FromResult();
}

platform::task::Task<> FeedbackPopupController::OnSendMessage(FeedbackData) {
    return platform::task::Task<>::FromResult();
}

void FeedbackPopupController::CheckSendButtonState() {}

const FeedbackPopupController::Themes& FeedbackPopupController::ThemeOptions() {
    static const Themes themes;
    return themes;
}

bool FeedbackPopupController::ValidateEmail(const std::string&) {
    return false;
}

bool FeedbackPopupController::IsValid(const FeedbackData&) {
    return false;
}

std::vector<std::string> FeedbackPopupController::GetLastErrors() const {
    return {};
}

std::string FeedbackPopupController::TruncateString(const std::string*, int) {
    return {};
}

server::RequestObject FeedbackPopupController::BuildRequest(const FeedbackData&) const {
    return {};
}

void FeedbackPopupController::Wire(FeedbackPopupProvider&) {}

}  // namespace tobrins::ui::popup::feedback
