#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/DelayedRewardsPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

// One reward of a pack panel: its icon (a card's picture over it for a specific card), amount and
// name, and for a chest an info button.
//
//   <name>   Icon, CardIcon, Amount, Name, InfoButton
class DelayedRewardsPromotionContentRewardItem : public platform::engine::Behaviour {
public:
    static DelayedRewardsPromotionContentRewardItem& Build(platform::engine::GameObject& parent,
                                                           const char* name, float x, float y);

    void Setup(const DelayedRewardsPromotionRewardElementViewData& data);
    void Disable();
    // The chest id of each press of the info button.
    platform::reactive::Observable<std::string> ChestInfoClicked() const {
        return chestInfoClicked_.AsObservable();
    }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> amountLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> name_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    platform::ui::ComponentRef<platform::ui::Image> cardIcon_;
    platform::ui::ComponentRef<platform::ui::Button> infoButton_;
    std::string chestId_;
    platform::reactive::Subject<std::string> chestInfoClicked_;
};

}  // namespace tobrins::ui::popup::promotions
