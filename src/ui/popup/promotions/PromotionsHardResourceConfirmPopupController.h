#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionViewData.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class PromotionsHardResourceConfirmPopupProvider;

// One showing of the confirmation before an offer is paid with gems.
class PromotionsHardResourceConfirmPopupController {
public:
    explicit PromotionsHardResourceConfirmPopupController(PopupController& popups) : popups_(popups) {}

    // Completes once the popup is open, with the stream of confirm clicks: the first one closes
    // the popup, so a caller that pays on it pays once. Closing any other way emits nothing; an
    // empty stream when the popup cannot open.
    platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>> Show(
        const tobrins::promotions::PromotionViewData& viewData);
    PromotionsHardResourceConfirmPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<PromotionsHardResourceConfirmPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::promotions
