/*
 * Runs the feedback form from opening to the server's answer. Show opens the popup and Wire
 * subscribes to it: edits set the state of their field, and the send button follows those states
 * together with the theme's. A click brings a FeedbackData record to OnSendMessage, which
 * validates it afresh, checks the connection and sends what BuildRequest gathers. The
 * subscriptions and running tasks keep the controller alive through shared pointers, so it has to
 * be owned by a shared_ptr before Show is called.
 */
#include "ui/popup/feedback/FeedbackPopupController.h"

#include <locale.h>
#include <clocale>
#include <cwctype>
#include <exception>
#include <string_view>
#include <utility>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/IInternetReachability.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/text/Utf8.h"
#include "platform/ui/InputField.h"
#include "server/RequestObject.h"
#include "server/SendFeedbackTransaction.h"
#include "server/TransactionSender.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/feedback/FeedbackButton.h"
#include "ui/popup/feedback/FeedbackDropdownField.h"
#include "ui/popup/feedback/FeedbackInputField.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackSentPopupController.h"
#include "ui/root/UIBlackoutService.h"
#include "userdata/GlobalRecords.h"

namespace tobrins::ui::popup::feedback {
namespace feedback_popup_controller {

// Letters, non-spacing marks, decimal digits and connector punctuation of any script.
bool IsWordCharacter(char32_t c) {
    if (c < 0x80) {
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
    }
    // Refused explicitly, before the ranges and the locale lookup get a say.
    if (c == platform::text::Utf8::kReplacement) {
        return false;
    }
    // Connector punctuation beyond the low line.
    if (c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 ||
        (c >= 0xFE4D && c <= 0xFE4F) || c == 0xFF3F) {
        return true;
    }
    // Combining marks.
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
        (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F)) {
        return true;
    }
    // Created once on first use and kept for the whole run, so the answer does not depend on the
    // global locale. Where this locale can't be created, characters outside the ranges above are
    // refused: "é" fails while "e" still passes.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (unicode != static_cast<locale_t>(nullptr)) {
        return iswalnum_l(static_cast<wint_t>(c), unicode) != 0;
    }
    return false;
}

// Checks the half-open range from `from` up to but not including `to`. An empty range yields true,
// so ValidateEmail has to reject empty parts itself.
bool AllOf(const std::vector<char32_t>& text, std::size_t from, std::size_t to, bool allowDotAndHyphen,
           bool allowHyphen) {
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = text[i];
        if (IsWordCharacter(c) || (allowDotAndHyphen && (c == U'.' || c == U'-')) ||
            (allowHyphen && c == U'-')) {
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace feedback_popup_controller

FeedbackPopupController::FeedbackPopupController(
    PopupController& popups, const std::list<std::string>* lastErrorLogs,
    userdata::GlobalRecords& globalUserData, const tobrins::common::IInternetReachability& connectionChecker,
    UIBlackoutService& blackout, server::TobrinsServer& server, server::ServerContext& context,
    server::TransactionSender& transactionSender, std::string applicationVersion)
    : popups_(popups),
      lastErrorLogs_(lastErrorLogs),
      globalUserData_(globalUserData),
      connectionChecker_(connectionChecker),
      blackout_(blackout),
      server_(server),
      context_(context),
      transactionSender_(transactionSender),
      applicationVersion_(std::move(applicationVersion)) {}

FeedbackPopupController::~FeedbackPopupController() = default;

// The keys serve twice: they fill the dropdown and they are the list IsValid accepts, so a theme
// added here is both offered and allowed. Only the key goes into the request, not the locale key.
const FeedbackPopupController::Themes& FeedbackPopupController::ThemeOptions() {
    static const Themes themes = [] {
        Themes options;
        options["Game"] = "ContactUs_ThemeGame";
        options["Payments"] = "ContactUs_ThemePayments";
        options["Other"] = "ContactUs_ThemeOther";
        options["GameReview"] = "ContactUs_ThemeGameReview";
        return options;
    }();
    return themes;
}

platform::task::Task<> FeedbackPopupController::Show() {
    // Held through the opening: a caller that does not wait may drop its handle at once.
    const std::shared_ptr<FeedbackPopupController> self = weak_from_this().lock();
    FeedbackPopupProvider* popup = co_await popups_.ShowPopupOfType<FeedbackPopupProvider>();
    popup_.Reset(popup);
    // No form means nothing to wire; no subscription then holds the controller.
    if (popup == nullptr) {
        co_return;
    }
    Wire(*popup);
}

void FeedbackPopupController::Wire(FeedbackPopupProvider& popup) {
    FeedbackInputField* name = popup.Name();
    FeedbackInputField* email = popup.Email();
    FeedbackInputField* message = popup.Message();
    FeedbackDropdownField* dropdown = popup.Dropdown();
    FeedbackButton* button = popup.Button();
    // All five parts are required, because the subscriptions below use them without another null
    // check.
    if (name == nullptr || email == nullptr || message == nullptr || dropdown == nullptr ||
        button == nullptr) {
        platform::log::Logger::Error("Feedback> The feedback form is incomplete; it is closed");
        popup.Close();
        return;
    }
    platform::engine::GameObject& lifetime = popup.Owner();
    // The form's subscriptions hold the controller, so it lives exactly as long as its form.
    const std::shared_ptr<FeedbackPopupController> keep = weak_from_this().lock();
    button->SetState(false);

    popup.SendMessageStream()
        .Subscribe([this, keep](const FeedbackData& data) { OnSendMessage(data).Forget(); })
        .AddTo(lifetime);
    // An edit judges only its own field: name and message need some text, the e-mail has to pass
    // ValidateEmail.
    name->ValueChangedStream()
        .Subscribe([name, keep](const std::string& text) { name->SetState(!text.empty()); })
        .AddTo(lifetime);
    message->ValueChangedStream()
        .Subscribe([message, keep](const std::string& text) { message->SetState(!text.empty()); })
        .AddTo(lifetime);
    email->ValueChangedStream()
        .Subscribe([email, keep](const std::string& text) { email->SetState(ValidateEmail(text)); })
        .AddTo(lifetime);
    email->DeselectStream()
        .Subscribe([email, keep](const std::string& text) { email->SetState(ValidateEmail(text)); })
        .AddTo(lifetime);
    // Subscribed after the handlers that set the states. Subscribers are called in order of
    // subscription, so the button check sees the state that belongs to the new text; in the other
    // order it would lag one edit behind.
    for (FeedbackInputField* field : {name, email, message}) {
        field->ValueChangedStream()
            .Subscribe([this, keep](const std::string&) { CheckSendButtonState(); })
            .AddTo(lifetime);
        field->DeselectStream()
            .Subscribe([this, keep](const std::string&) { CheckSendButtonState(); })
            .AddTo(lifetime);
    }
    dropdown->State().Subscribe([this, keep](const bool&) { CheckSendButtonState(); }).AddTo(lifetime);
    dropdown->SetOptions(ThemeOptions());
}

// Reads the fields' states, not their texts. A missing field or dropdown counts as invalid and
// keeps the button off. Since text fields start out as valid, an enabled button does not prove
// that the form is complete; OnSendMessage decides that.
void FeedbackPopupController::CheckSendButtonState() {
    FeedbackPopupProvider* popup = popup_.Get();
    if (popup == nullptr || popup->Button() == nullptr) {
        return;
    }
    const FeedbackInputField* name = popup->Name();
    const FeedbackInputField* email = popup->Email();
    const FeedbackInputField* message = popup->Message();
    const FeedbackDropdownField* dropdown = popup->Dropdown();
    popup->Button()->SetState(name != nullptr && name->State() && message != nullptr && message->State() &&
                              email != nullptr && email->State() && dropdown != nullptr &&
                              dropdown->State().Value());
}

// Judges the record alone, independent of what the fields display. An empty theme fails because it
// is not among the keys of ThemeOptions.
bool FeedbackPopupController::IsValid(const FeedbackData& feedbackData) {
    return !feedbackData.Name.empty() && !feedbackData.Message.empty() && ValidateEmail(feedbackData.Email) &&
           ThemeOptions().contains(feedbackData.Theme);
}

// Takes the record by value: the click handler only has a reference, and the coroutine still needs
// the data after it has suspended. The self pointer keeps the controller alive when the form, and
// with it the subscriptions, goes away during a wait.
platform::task::Task<> FeedbackPopupController::OnSendMessage(FeedbackData feedbackData) {
    const std::shared_ptr<FeedbackPopupController> self = weak_from_this().lock();
    // A click during a running send is dropped. The flag is set only after the checks below, and
    // nothing suspends in between, so the early returns need not reset it.
    if (isSending_) {
        co_return;
    }
    if (!IsValid(feedbackData)) {
        // Fields the player never touched count as valid until now: show each that is not.
        if (FeedbackPopupProvider* popup = popup_.Get()) {
            if (popup->Name() != nullptr) {
                popup->Name()->SetState(!feedbackData.Name.empty());
            }
            if (popup->Message() != nullptr) {
                popup->Message()->SetState(!feedbackData.Message.empty());
            }
            if (popup->Email() != nullptr) {
                popup->Email()->SetState(ValidateEmail(feedbackData.Email));
            }
        }
        // Setting a field's state raises no event on the field's streams, so the button has to be
        // refreshed by hand.
        CheckSendButtonState();
        co_return;
    }

    if (!connectionChecker_.IsInternetReachable()) {
        if (auto noInternet = popups_.CreateController<commonpopups::NoInternetPopupController>()) {
            noInternet->Show();
        }
        co_return;
    }

    // From here the flag and the blackout belong together; both are released after the try block,
    // before any further popup opens.
    isSending_ = true;
    blackout_.Register();
    bool accepted = false;
    try {
        server::SendFeedbackTransaction transaction(server_, context_, BuildRequest(feedbackData));
        const auto result = co_await transactionSender_.ExecuteTransaction(transaction);
        // Stays false when the server refuses and when a std::exception is caught, so both cases
        // end in the same message to the player.
        accepted = result.Success;
        if (!accepted) {
            platform::log::Logger::Warning("Feedback> The game server did not take the feedback");
        }
    } catch (const std::exception& exception) {
        platform::log::Logger::Exception(exception, "Feedback> The feedback could not be sent");
    }
    blackout_.Unregister();
    // Cleared even after a failure, otherwise the form that stays open could not send again.
    isSending_ = false;

    if (!accepted) {
        // The form stays open with what the player typed, to send again.
        if (auto info = popups_.CreateController<commonpopups::InfoPopupController>()) {
            co_await info->Show(SendFailedDescriptionToken, SendFailedHeaderToken);
        }
        co_return;
    }
    // Looked up again, because the form may have been closed while the send was waiting.
    if (FeedbackPopupProvider* popup = popup_.Get()) {
        popup->Close();
    }
    if (auto sent = popups_.CreateController<FeedbackSentPopupController>()) {
        sent->Show();
    }
}

bool FeedbackPopupController::ValidateEmail(const std::string& text) {
    using feedback_popup_controller::AllOf;
    const std::vector<char32_t> codePoints = platform::text::Utf8::Decode(text);
    // The size doubles as "no @ found yet"; a second @ finds another value here and is refused.
    std::size_t at = codePoints.size();
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (codePoints[i] == U'@') {
            if (at != codePoints.size()) {
                return false;
            }
            at = i;
        }
    }
    if (at == 0 || at == codePoints.size() || !AllOf(codePoints, 0, at, true, false)) {
        return false;
    }
    // The domain: one label of word characters and hyphens, then one or more parts of a dot and
    // 2 to 20 word characters.
    std::size_t start = at + 1;
    std::size_t parts = 0;
    while (true) {
        std::size_t end = start;
        while (end < codePoints.size() && codePoints[end] != U'.') {
            ++end;
        }
        const std::size_t length = end - start;
        // Hyphens are allowed only in the first label: "a-b.cc" passes as a domain, "a.b-c" does
        // not.
        if (parts == 0) {
            if (length == 0 || !AllOf(codePoints, start, end, false, true)) {
                return false;
            }
        } else if (length < 2 || length > 20 || !AllOf(codePoints, start, end, false, false)) {
            return false;
        }
        ++parts;
        if (end == codePoints.size()) {
            break;
        }
        start = end + 1;
    }
    return parts >= 2;
}

// Takes entries from the front of the list until the count or the total size is reached. Plain
// ASCII entries of 600, 300 and 400 bytes give 500, 300 and 200: the first is cut to its own
// limit, the last to what is left of 1000.
std::vector<std::string> FeedbackPopupController::GetLastErrors() const {
    std::vector<std::string> errors;
    if (lastErrorLogs_ == nullptr || lastErrorLogs_->empty()) {
        return errors;
    }
    std::size_t total = 0;
    for (const std::string& entry : *lastErrorLogs_) {
        std::string error = TruncateString(&entry, static_cast<int>(MaxErrorLength));
        if (error.size() + total > MaxErrorsLength) {
            error = TruncateString(&error, static_cast<int>(MaxErrorsLength - total));
        }
        total += error.size();
        errors.push_back(std::move(error));
        // Stopping at the full total also keeps the remainder above at 1 or more, which matters
        // because TruncateString returns its input uncut for a limit below 1.
        if (errors.size() >= MaxErrors || total >= MaxErrorsLength) {
            break;
        }
    }
    return errors;
}

std::string FeedbackPopupController::TruncateString(const std::string* input, int maxLength) {
    if (input == nullptr) {
        platform::log::Logger::Error("Input string in TruncateString is null!");
        return {};
    }
    if (maxLength < 1) {
        platform::log::Logger::Error("maxLength in TruncateString must be more 0!");
        return *input;
    }
    const auto limit = static_cast<std::size_t>(maxLength);
    // Past this check the text is longer than the limit, so reading the byte at index `limit`
    // below stays in range.
    if (input->size() <= limit) {
        return *input;
    }
    // Never half a character: the cut steps back to the start of the character it would split.
    std::size_t cut = limit;
    // UTF-8 continuation bytes have the top bits 10. With a limit of 4, "abcé" is 5 bytes long and
    // index 4 is the second byte of "é", so the cut moves to 3 and "abc" remains.
    while (cut > 0 && (static_cast<unsigned char>((*input)[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return input->substr(0, cut);
}

server::RequestObject FeedbackPopupController::BuildRequest(const FeedbackData& feedbackData) const {
    platform::device::DeviceInfo& device = platform::device::DeviceInfo::Current();
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    // Asked here as well, since this method is public and can run without the check in
    // OnSendMessage.
    const bool reachable = connectionChecker_.IsInternetReachable();
    const auto& iap = globalUserData_.IAPData().ReadOnly();

    server::RequestObject request;
    request.Set("name", feedbackData.Name);
    request.Set("email", feedbackData.Email);
    request.Set("theme", feedbackData.Theme);
    request.Set("message", feedbackData.Message);
    request.Set("os", device.OperatingSystem());
    request.Set("device", device.Model());
    request.Set("gameVersion", applicationVersion_);
    request.Set("id", tobrins::common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier());
    request.Set("uid", std::to_string(globalUserData_.AuthorizationData().ReadOnly().Uid()));
    // Without a locale instance the field is still sent, as an empty string.
    request.Set("lang", locale != nullptr ? locale->GetCurrentLocale() : std::string());
    request.Set("timestamp", std::to_string(tobrins::common::ServerTime::CurrentUtc()));
    // This platform tells no carrier network apart from a local one.
    request.Set("networkType", reachable ? "ReachableViaLocalAreaNetwork" : "NotReachable");
    // Already bounded by GetLastErrors to 3 entries and 1000 bytes before serialisation; the two
    // transaction lists below are passed on without a limit here.
    request.Set("lastExceptions", platform::json::ToJson(GetLastErrors()));
    request.Set("successfulTransactions", platform::json::ToJson(iap.SuccessTransactions()));
    request.Set("failedTransactions", platform::json::ToJson(iap.FailedTransactions()));
    return request;
}

}  // namespace tobrins::ui::popup::feedback
