/*
 * Draws one reward of a chain link on the named children of its object. Build creates the children
 * and adds the component last, Awake resolves them into references once, and SetState then fills
 * them from the data. The child names in Build and Awake have to match, and SetState skips a part
 * whose reference yields nothing.
 */
#include "ui/popup/promotions/RewardElementView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

RewardElementView& RewardElementView::Build(platform::engine::GameObject& parent, const char* name, float x,
                                            float y) {
    platform::engine::GameObject& item = ui::common::parts::Child(parent, name, {x, y}, {150.0f, 190.0f});
    commonpopups::parts::Picture(item, "SingleIcon", 0.0f, 30.0f, 100.0f, 100.0f);
    commonpopups::parts::Picture(item, "ChestIcon", 0.0f, 30.0f, 130.0f, 110.0f);
    commonpopups::parts::Picture(item, "CardIcon", 0.0f, 30.0f, 70.0f, 90.0f);
    commonpopups::parts::Text(item, "Amount", -60.0f, 44.0f, "SimpleText");
    commonpopups::parts::Text(item, "TimePotionAmount", 70.0f, 36.0f, "SimpleText");
    return item.AddComponent<RewardElementView>();
}

void RewardElementView::Awake() {
    platform::engine::GameObject& owner = Owner();
    singleRewardIconImage_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "SingleIcon");
    chestIconImage_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "ChestIcon");
    cardIcon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "CardIcon");
    amountText_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Amount");
    timePotionAmountText_ =
        ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "TimePotionAmount");
}

void RewardElementView::SetState(const RewardElementViewData& data) {
    // Both pictures take the same sprite, because IsChest only decides further down which of them
    // is visible. An empty icon name leaves the old sprite in place, unseen since both pictures
    // are then hidden.
    for (const auto& image : {singleRewardIconImage_, chestIconImage_}) {
        if (platform::ui::Image* alive = image.Get(); alive != nullptr && !data.Icon.empty()) {
            ui::common::ImageExtensions::SetSpriteByName(*alive, data.Icon);
        }
    }
    if (platform::ui::Image* single = singleRewardIconImage_.Get(); single != nullptr) {
        single->Owner().SetActive(!data.IsChest && !data.Icon.empty());
    }
    if (platform::ui::Image* chest = chestIconImage_.Get(); chest != nullptr) {
        chest->Owner().SetActive(data.IsChest && !data.Icon.empty());
    }
    // A count of "3" reads "x3". An empty count hides the label, so a view filled a second time
    // does not keep showing the earlier count.
    if (tobrins::common::UILocale* count = timePotionAmountText_.Get(); count != nullptr) {
        count->Owner().SetActive(!data.TimePotionSlotsAmount.empty());
        if (!data.TimePotionSlotsAmount.empty()) {
            count->SetParams({"x" + data.TimePotionSlotsAmount});
        }
    }
    // Unlike the other parts, the amount is not switched off here; an empty text is passed on as
    // it is.
    if (tobrins::common::UILocale* amount = amountText_.Get(); amount != nullptr) {
        amount->SetParams({data.AmountText});
    }
    // The card does not depend on the icon: data with both an icon and a card key shows both
    // pictures.
    if (platform::ui::Image* card = cardIcon_.Get(); card != nullptr) {
        card->Owner().SetActive(!data.CardIconKey.empty());
        if (!data.CardIconKey.empty()) {
            ui::common::ImageExtensions::SetSpriteByName(*card, data.CardIconKey);
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
