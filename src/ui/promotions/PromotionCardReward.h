#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::balance {
class CardViewModel;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::window::cards {
class CardProvider;
}

namespace tobrins::ui::promotions {

// The cell of a card reward: the card and an info button, which a card drawn at random does not
// have.
class PromotionCardReward : public platform::engine::Behaviour {
public:
    static constexpr const char* RandomCardId = "Random";

    PromotionCardReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetInfoButton(platform::ui::Button* button);
    void SetCardView(window::cards::CardProvider* card);

    // A reward without a card leaves the cell as it is.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);
    // Draws the card as an informing view with the amount given and without the given-amount
    // effect.
    void ShowCard(const balance::CardViewModel& model, std::int64_t amount);
    // The info button's clicks.
    platform::reactive::Observable<platform::reactive::Unit> ButtonClickStream() const;

private:
    PromotionCardReward(const PromotionCardReward& other) = default;

    platform::ui::ComponentRef<platform::ui::Button> infoButton_;
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
};

}  // namespace tobrins::ui::promotions
