#pragma once

#include <memory>

#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionViewData.h"
#include "ui/promotions/PromotionView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::promotions {

class PromotionViewPriceButtonsGroup;

// A view of one offer: its title and its price buttons. A two-price offer has a button for each
// price, and each raises the offer at its own price; any other offer raises itself.
class SingleContentPromotionView : public PromotionView {
public:
    struct Parts {
        tobrins::common::UILocale* TitleLocale = nullptr;
        // A plain buy button without a price, as the banners have.
        platform::ui::Button* BuyButton = nullptr;
        PromotionViewPriceButtonsGroup* ButtonsGroup = nullptr;
    };

    SingleContentPromotionView() = default;
    ~SingleContentPromotionView() override = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetPromotionParts(const Parts& parts);

    // Keeps the offer and shows its prices; a title key, when the offer has one, replaces the
    // template's.
    void Fill(const tobrins::promotions::PromotionViewData& data) override;
    const tobrins::promotions::PromotionViewData& Data() const { return data_; }

    tobrins::common::UILocale* TitleLocale() const { return titleLocale_.Get(); }
    PromotionViewPriceButtonsGroup* ButtonsGroup() const { return buttonsGroup_.Get(); }

protected:
    SingleContentPromotionView(const SingleContentPromotionView& other);

    void Awake() override;
    // The price buttons of the offer kept; what the configurable views do after it is theirs.
    void SetData(const tobrins::promotions::PromotionViewData& data);

private:
    void SubscribeBuyButton();
    // Wires the price buttons for the price type of the offer kept.
    void Subscribe();

    platform::ui::ComponentRef<tobrins::common::UILocale> titleLocale_;
    platform::ui::ComponentRef<platform::ui::Button> buyButton_;
    platform::ui::ComponentRef<PromotionViewPriceButtonsGroup> buttonsGroup_;
    tobrins::promotions::PromotionViewData data_;
    bool buyButtonSubscribed_ = false;
    bool isSubscribed_ = false;
    tobrins::promotions::PriceType subscribedPriceType_ = tobrins::promotions::PriceType::Real;
};

}  // namespace tobrins::ui::promotions
