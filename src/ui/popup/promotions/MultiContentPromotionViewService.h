#pragma once

#include "common/Subscriber.h"

namespace tobrins::promotions {
class PromotionMultiContentController;
}
namespace tobrins::ui::popup {
class PopupController;
}  // namespace tobrins::ui::popup

namespace tobrins::ui::popup::promotions {

// Opens the multi-content popup when a multi-content promotion starts (announced only once no
// popup is open).
class MultiContentPromotionViewService final : public tobrins::common::Subscriber {
public:
    MultiContentPromotionViewService(tobrins::promotions::PromotionMultiContentController& promotion,
                                     PopupController& popups);

    // Makes the popup's controller through the factory and opens it, not waiting.
    void ShowPromotionPopup();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    tobrins::promotions::PromotionMultiContentController& promotion_;
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::promotions
