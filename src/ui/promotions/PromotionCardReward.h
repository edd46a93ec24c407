#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::platform::ui {
class Button;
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

    void SetInfoButton(platform::ui::Button* button) { infoButton_.Reset(button); }

    // A reward without a card leaves the cell as it is.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);
    // The info button's clicks.
    platform::reactive::Observable<platform::reactive::Unit> ButtonClickStream() const;

private:
    PromotionCardReward(const PromotionCardReward& other) = default;

    platform::ui::ComponentRef<platform::ui::Button> infoButton_;
};

}  // namespace tobrins::ui::promotions
