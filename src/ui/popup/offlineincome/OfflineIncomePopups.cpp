/*
 * Adapts PopupController to the interface the ads side uses, so that side deals in interfaces and
 * not in the popup classes.
 */
#include "ui/popup/offlineincome/OfflineIncomePopups.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/offlineincome/AbstractOfflineIncomePopupProvider.h"

namespace tobrins::ui::popup::offlineincome {

std::shared_ptr<tobrins::ads::IOfflineIncomePopupController> OfflineIncomePopups::CreateController() {
    return popups_.CreateController<tobrins::ads::IOfflineIncomePopupController>();
}

// The result is non-null for an open view but has a use count of 0: it does not keep the view
// alive, and a weak_ptr made from it is expired from the start.
platform::task::Task<std::shared_ptr<tobrins::ads::AbstractOfflineIncomePopupProvider>>
OfflineIncomePopups::TryGetPopupAsync() {
    AbstractOfflineIncomePopupProvider* view =
        co_await popups_.TryGetPopupOfTypeAsync<AbstractOfflineIncomePopupProvider>();
    if (view == nullptr) {
        co_return nullptr;
    }
    // Owned by the popup manager: an empty owner.
    co_return std::shared_ptr<tobrins::ads::AbstractOfflineIncomePopupProvider>(
        std::shared_ptr<void>{}, static_cast<tobrins::ads::AbstractOfflineIncomePopupProvider*>(view));
}

}  // namespace tobrins::ui::popup::offlineincome
