#pragma once

#include "platform/reactive/Observable.h"
#include "ui/promotions/PromotionBuyClickEvent.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::promotions {

// A popup that shows offer views: the buy clicks of its views, and the object whose life bounds
// every subscription to them.
class IPromotionView {
public:
    virtual ~IPromotionView() = default;
    virtual platform::reactive::Observable<PromotionBuyClickEvent> BuyButtonClick() const = 0;
    virtual platform::engine::GameObject& ViewRoot() = 0;
};

}  // namespace tobrins::ui::promotions
