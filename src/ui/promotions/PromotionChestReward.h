#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::common {
class ChestThirdDRender;
}

namespace tobrins::ui::promotions {

// The cell of a chest reward: the chest, how many when more than one, and an info button.
class PromotionChestReward : public platform::engine::Behaviour {
public:
    struct Parts {
        platform::ui::Button* InfoButton = nullptr;
        tobrins::common::UILocale* ChestTotal = nullptr;
        common::ChestThirdDRender* Chest = nullptr;
    };

    PromotionChestReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    // A reward without a chest leaves the cell as it is.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);
    // The info button's clicks.
    platform::reactive::Observable<platform::reactive::Unit> ButtonClickStream() const;

private:
    PromotionChestReward(const PromotionChestReward& other) = default;

    platform::ui::ComponentRef<platform::ui::Button> infoButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestTotal_;
    platform::ui::ComponentRef<common::ChestThirdDRender> chest_;
};

}  // namespace tobrins::ui::promotions
