/*
 * Opens the info popup through the shared popup controller, keeps a reference to it and hands it
 * the tokens. CloseStream reads that reference when called, so it has to be asked for after Show
 * has completed.
 */
#include "ui/popup/commonpopups/InfoPopupController.h"

#include <utility>

#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

platform::task::Task<> InfoPopupController::Show(std::string descriptionToken, std::string headerToken,
                                                 std::optional<tobrins::common::LocaleArguments> parameters) {
    InfoPopupProvider* popup = co_await popups_.ShowPopupOfType<InfoPopupProvider>();
    // Stored before the check, so a show that yields no popup also replaces the reference to an
    // earlier one.
    popup_.Reset(popup);
    if (popup != nullptr) {
        popup->SetTokens(std::move(descriptionToken), std::move(headerToken), std::move(parameters));
    }
}

platform::reactive::Observable<platform::reactive::Unit> InfoPopupController::CloseStream() const {
    const InfoPopupProvider* popup = popup_.Get();
    return popup != nullptr ? popup->CloseStream()
                            : platform::reactive::Observable<platform::reactive::Unit>();
}

}  // namespace tobrins::ui::popup::commonpopups
