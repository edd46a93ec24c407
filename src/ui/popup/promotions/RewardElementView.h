#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/ChainPromotionPopupViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

// One reward of a chain link: its icon (a chest's own picture for a chest), a specific card's
// picture over it, its amount and, for time-potion slots, the count.
//
//   <name>   SingleIcon, ChestIcon, CardIcon, Amount, TimePotionAmount
class RewardElementView : public platform::engine::Behaviour {
public:
    static RewardElementView& Build(platform::engine::GameObject& parent, const char* name, float x, float y);

    void SetState(const RewardElementViewData& data);

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Image> singleRewardIconImage_;
    platform::ui::ComponentRef<platform::ui::Image> chestIconImage_;
    platform::ui::ComponentRef<platform::ui::Image> cardIcon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> amountText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> timePotionAmountText_;
};

}  // namespace tobrins::ui::popup::promotions
