/*
 * Drives a reward cell that shows a card. SetData decides whether the info button is visible,
 * ShowCard draws the card, and ButtonClickStream passes on the button's clicks. The first two do
 * not depend on each other, so a cell whose card model is not available still gets its button
 * right.
 */
#include "ui/promotions/PromotionCardReward.h"

#include "balance/CardViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/window/cards/CardProvider.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionCardReward::Clone() const {
    // The copy constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PromotionCardReward>(new PromotionCardReward(*this));
}

void PromotionCardReward::OnCloned(const platform::engine::CloneMap& map) {
    infoButton_.Remap(map);
    card_.Remap(map);
}

void PromotionCardReward::SetCardView(window::cards::CardProvider* card) {
    card_.Reset(card);
}

void PromotionCardReward::ShowCard(const balance::CardViewModel& model, std::int64_t amount) {
    window::cards::CardProvider* card = card_.Get();
    if (card == nullptr) {
        return;
    }
    card->UpdateVisuals(model, false);
    card->SetAsInfoView();
    card->SetGivenAmount(amount);
    if (platform::engine::GameObject* effect = card->GivenAmountEffect(); effect != nullptr) {
        effect->SetActive(false);
    }
}

void PromotionCardReward::SetData(const tobrins::promotions::PromotionRewardViewData& cell) {
    if (!cell.CardId.has_value()) {
        return;
    }
    if (platform::ui::Button* button = infoButton_.Get(); button != nullptr) {
        // The flag is set both ways: the id "Random" hides the button, and a later fill with
        // another id brings it back.
        button->Owner().SetActive(*cell.CardId != RandomCardId);
    }
}

platform::reactive::Observable<platform::reactive::Unit> PromotionCardReward::ButtonClickStream() const {
    platform::ui::Button* button = infoButton_.Get();
    // A cell without a button gives a default-constructed stream, so the caller has no null button
    // to handle.
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

void PromotionCardReward::SetInfoButton(platform::ui::Button* button) {
    infoButton_.Reset(button);
}

}  // namespace tobrins::ui::promotions
