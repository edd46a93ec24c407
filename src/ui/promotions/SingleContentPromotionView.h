#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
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

// A view of one offer: its title and a buy button that tells which offer was bought.
class SingleContentPromotionView : public platform::engine::Behaviour {
public:
    struct Parts {
        tobrins::common::UILocale* TitleLocale = nullptr;
        platform::ui::Button* BuyButton = nullptr;
    };

    SingleContentPromotionView() = default;
    ~SingleContentPromotionView() override = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetPromotionParts(const Parts& parts);

    // Draws the offer; a title key, when the offer has one, replaces the template's.
    virtual void Fill(const tobrins::promotions::PromotionViewData& data);
    const tobrins::promotions::PromotionViewData& Data() const { return data_; }

    // The offer's data at each press of the buy button.
    platform::reactive::Observable<tobrins::promotions::PromotionViewData> BuyButtonClicked() const {
        return buyButtonClicked_;
    }

    tobrins::common::UILocale* TitleLocale() const { return titleLocale_.Get(); }

protected:
    SingleContentPromotionView(const SingleContentPromotionView& other);

    void Awake() override;

private:
    void SubscribeBuyButton();

    platform::ui::ComponentRef<tobrins::common::UILocale> titleLocale_;
    platform::ui::ComponentRef<platform::ui::Button> buyButton_;
    tobrins::promotions::PromotionViewData data_;
    platform::reactive::Subject<tobrins::promotions::PromotionViewData> buyButtonClicked_;
    bool subscribed_ = false;
};

}  // namespace tobrins::ui::promotions
