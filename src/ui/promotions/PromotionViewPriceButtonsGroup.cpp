/*
 * Holds the two price buttons of an offer and the word between them. The caller shows or hides the
 * buttons through their accessors and then calls UpdateTextOr, as the word does not follow them by
 * itself.
 */
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::promotions {

PromotionViewPriceButtonsGroup::PromotionViewPriceButtonsGroup(const PromotionViewPriceButtonsGroup& other)
    : platform::engine::Behaviour(other),
      priceButton_(other.priceButton_),
      gemPriceButton_(other.gemPriceButton_),
      textOr_(other.textOr_) {}

std::unique_ptr<platform::engine::Behaviour> PromotionViewPriceButtonsGroup::Clone() const {
    return std::unique_ptr<PromotionViewPriceButtonsGroup>(new PromotionViewPriceButtonsGroup(*this));
}

void PromotionViewPriceButtonsGroup::OnCloned(const platform::engine::CloneMap& map) {
    // Copied button and word references still name the original's objects until this runs.
    priceButton_.Remap(map);
    gemPriceButton_.Remap(map);
    textOr_ = platform::ui::RemapObject(textOr_, map);
}

void PromotionViewPriceButtonsGroup::SetParts(const Parts& parts) {
    priceButton_ = parts.PriceButton;
    gemPriceButton_ = parts.GemPriceButton;
    // A null word is allowed and leaves an empty reference, which UpdateTextOr skips.
    textOr_ = parts.TextOr != nullptr ? parts.TextOr->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void PromotionViewPriceButtonsGroup::HideAllButtons() {
    priceButton_.Hide();
    gemPriceButton_.Hide();
}

void PromotionViewPriceButtonsGroup::UpdateTextOr() {
    platform::engine::GameObject* textOr = TextOrView();
    // Without one of the buttons there is nothing to stand between.
    if (textOr != nullptr) {
        textOr->SetActive(priceButton_.IsShown() && gemPriceButton_.IsShown());
    }
}

void PromotionViewPriceButtonsGroup::Dispose() {
    priceButton_.Dispose();
    gemPriceButton_.Dispose();
}

void PromotionViewPriceButtonsGroup::OnDestroy() {
    // Destruction drops the click listeners as well, so the owner need not call Dispose first.
    Dispose();
}

}  // namespace tobrins::ui::promotions
