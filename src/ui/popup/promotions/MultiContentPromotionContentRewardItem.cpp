#include "ui/popup/promotions/MultiContentPromotionContentRewardItem.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

MultiContentPromotionContentRewardItem& MultiContentPromotionContentRewardItem::Build(
    platform::engine::GameObject& parent, const char* name, float y) {
    platform::engine::GameObject& item = ui::common::parts::Child(parent, name, {0.0f, y}, {260.0f, 170.0f});
    commonpopups::parts::Picture(item, "Icon", 0.0f, 30.0f, 100.0f, 100.0f);
    commonpopups::parts::Text(item, "Amount", -45.0f, 40.0f, "SimpleText");
    commonpopups::parts::Text(item, "TimePotion", -75.0f, 28.0f, "SimpleText");
    return item.AddComponent<MultiContentPromotionContentRewardItem>();
}

void MultiContentPromotionContentRewardItem::Awake() {
    platform::engine::GameObject& owner = Owner();
    amountLabel_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Amount");
    timePotionLabel_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "TimePotion");
    icon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "Icon");
}

void MultiContentPromotionContentRewardItem::Setup(const MultiContentPromotionRewardElementViewData& data) {
    Owner().SetActive(true);
    if (tobrins::common::UILocale* amount = amountLabel_.Get(); amount != nullptr) {
        amount->SetParams({data.Amount});
    }
    if (tobrins::common::UILocale* time = timePotionLabel_.Get(); time != nullptr) {
        time->Owner().SetActive(!data.TimePotionInfoText.empty());
        time->SetParams({data.TimePotionInfoText});
    }
    if (platform::ui::Image* icon = icon_.Get(); icon != nullptr) {
        ui::common::ImageExtensions::SetSpriteByName(*icon, data.Icon);
    }
}

void MultiContentPromotionContentRewardItem::Disable() {
    Owner().SetActive(false);
}

}  // namespace tobrins::ui::popup::promotions
