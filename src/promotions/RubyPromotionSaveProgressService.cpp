/*
 * Forwards each purchase event of the controller to the save callback, once Subscribe has run.
 */
#include "promotions/RubyPromotionSaveProgressService.h"

#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "promotions/PromotionRubyController.h"

namespace tobrins::promotions {

RubyPromotionSaveProgressService::RubyPromotionSaveProgressService(std::function<void()> onSavePointTriggered,
                                                                   PromotionRubyController& controller)
    : onSavePointTriggered_(std::move(onSavePointTriggered)), controller_(controller) {}

void RubyPromotionSaveProgressService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The handler captures this, so the subscription in the disposable must end before this object
    // does.
    disposable.Add(controller_.PromotionPurchased().Subscribe([this] {
        // Calling an empty std::function throws std::bad_function_call; without a callback the
        // purchase is ignored here.
        if (onSavePointTriggered_) {
            onSavePointTriggered_();
        }
    }));
}

}  // namespace tobrins::promotions
