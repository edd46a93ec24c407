#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/MultiContentPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

// One reward of a multi-content panel: its icon, its amount and, for a time potion, the time it
// speeds up.
//
//   <name>   Icon, Amount, TimePotion
class MultiContentPromotionContentRewardItem : public platform::engine::Behaviour {
public:
    static MultiContentPromotionContentRewardItem& Build(platform::engine::GameObject& parent,
                                                         const char* name, float y);

    void Setup(const MultiContentPromotionRewardElementViewData& data);
    void Disable();

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> amountLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> timePotionLabel_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
};

}  // namespace tobrins::ui::popup::promotions
