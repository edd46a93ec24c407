#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/promotions/ButtonWithText.h"

namespace tobrins::ui::promotions {

// The price buttons of an offer: the price button, the gem price button of a two-price offer, and
// the word between them.
class PromotionViewPriceButtonsGroup : public platform::engine::Behaviour {
public:
    struct Parts {
        ButtonWithText PriceButton;
        ButtonWithText GemPriceButton;
        platform::engine::GameObject* TextOr = nullptr;
    };

    PromotionViewPriceButtonsGroup() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    ButtonWithText& PriceButton() { return priceButton_; }
    ButtonWithText& GemPriceButton() { return gemPriceButton_; }
    bool HasGemButton() const { return gemPriceButton_.HasButton(); }
    platform::engine::GameObject* TextOrView() const { return textOr_.lock().get(); }

    void HideAllButtons();
    // Shows the word between the buttons exactly while both are shown.
    void UpdateTextOr();
    // Removes every click listener of both buttons.
    void Dispose();

protected:
    void OnDestroy() override;

private:
    PromotionViewPriceButtonsGroup(const PromotionViewPriceButtonsGroup& other);

    ButtonWithText priceButton_;
    ButtonWithText gemPriceButton_;
    std::weak_ptr<platform::engine::GameObject> textOr_;
};

}  // namespace tobrins::ui::promotions
