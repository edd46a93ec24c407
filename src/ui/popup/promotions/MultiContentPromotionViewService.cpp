#include "ui/popup/promotions/MultiContentPromotionViewService.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"
#include "promotions/PromotionMultiContentController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/MultiContentPromotionPopupController.h"

namespace tobrins::ui::popup::promotions {

MultiContentPromotionViewService::MultiContentPromotionViewService(
    tobrins::promotions::PromotionMultiContentController& promotion, PopupController& popups)
    : promotion_(promotion), popups_(popups) {}

void MultiContentPromotionViewService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(promotion_.PromotionActivated().Subscribe(
        [this](const std::pair<std::string, std::string>&) { ShowPromotionPopup(); }));
}

void MultiContentPromotionViewService::ShowPromotionPopup() {
    std::shared_ptr<MultiContentPromotionPopupController> controller =
        popups_.CreateController<MultiContentPromotionPopupController>();
    if (controller == nullptr) {
        return;
    }
    [](std::shared_ptr<MultiContentPromotionPopupController> held)
        -> platform::task::Task<> { co_await held->Show(); }(std::move(controller)).Forget();
}

}  // namespace tobrins::ui::popup::promotions
