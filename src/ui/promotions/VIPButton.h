#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::promotions {

// The button of one VIP variant: its price and its length in days; a click raises the variant.
class VIPButton : public platform::engine::Behaviour {
public:
    struct Parts {
        platform::ui::Button* Button = nullptr;
        tobrins::common::UILocale* Price = nullptr;
        tobrins::common::UILocale* Duration = nullptr;
    };

    VIPButton() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    // Shows the variant; the button raises it from now on, and nothing wired to it before.
    void Initilize(const tobrins::promotions::PromotionViewData& viewData);
    platform::reactive::Observable<tobrins::promotions::PromotionViewData> Clicked() const {
        return clicked_.AsObservable();
    }
    const tobrins::promotions::PromotionViewData& ViewData() const { return viewData_; }

private:
    VIPButton(const VIPButton& other);

    platform::ui::ComponentRef<platform::ui::Button> button_;
    platform::ui::ComponentRef<tobrins::common::UILocale> price_;
    platform::ui::ComponentRef<tobrins::common::UILocale> duration_;
    platform::reactive::Subject<tobrins::promotions::PromotionViewData> clicked_;
    platform::reactive::CompositeDisposable listeners_;
    tobrins::promotions::PromotionViewData viewData_;
};

}  // namespace tobrins::ui::promotions
