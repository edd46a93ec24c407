#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupController.h"

#include <string>

#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"

namespace tobrins::ui::popup::promotions {

platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>>
PromotionsHardResourceConfirmPopupController::Show(const tobrins::promotions::PromotionViewData& viewData) {
    // The price text is taken before the wait: the caller's model may be gone by then.
    const std::string price = viewData.PriceText();
    PromotionsHardResourceConfirmPopupProvider* popup =
        co_await popups_.ShowPopupOfType<PromotionsHardResourceConfirmPopupProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return platform::reactive::Observable<platform::reactive::Unit>{};
    }
    popup->Show(price);
    co_return popup->ConfirmButtonStream();
}

}  // namespace tobrins::ui::popup::promotions
