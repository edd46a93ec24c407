/*
 * Builds one reward cell and fills it with the data of a single reward. Build creates the child
 * objects by name and Awake finds them again by the same names, so a name changed in one must
 * change in the other. Setup then writes into the parts that were found and stores the chest id,
 * which the click handler made in Awake sends out.
 */
#include "ui/popup/promotions/DelayedRewardsPromotionContentRewardItem.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

DelayedRewardsPromotionContentRewardItem& DelayedRewardsPromotionContentRewardItem::Build(
    platform::engine::GameObject& parent, const char* name, float x, float y) {
    platform::engine::GameObject& item = ui::common::parts::Child(parent, name, {x, y}, {190.0f, 200.0f});
    commonpopups::parts::Picture(item, "Icon", 0.0f, 40.0f, 110.0f, 110.0f);
    commonpopups::parts::Picture(item, "CardIcon", 0.0f, 40.0f, 80.0f, 100.0f);
    commonpopups::parts::Text(item, "Amount", -30.0f, 40.0f, "SimpleText");
    commonpopups::parts::Text(item, "Name", -72.0f, 36.0f);
    platform::ui::Button& info =
        commonpopups::parts::LabelledButton(item, "InfoButton", 70.0f, 90.0f, "SimpleText");
    // LabelledButton is given no size here, so the finished button is resized afterwards.
    platform::ui::RectTransform::Of(info.Owner()).SetSizeDelta({44.0f, 44.0f});
    // Added last, so the named children already exist when Awake looks them up.
    return item.AddComponent<DelayedRewardsPromotionContentRewardItem>();
}

void DelayedRewardsPromotionContentRewardItem::Awake() {
    platform::engine::GameObject& owner = Owner();
    amountLabel_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Amount");
    name_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Name");
    icon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "Icon");
    cardIcon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "CardIcon");
    infoButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "InfoButton");
    if (auto* label =
            ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "InfoButton/Label").Get()) {
        label->SetParams({"i"});
    }
    if (platform::ui::Button* info = infoButton_.Get(); info != nullptr) {
        // The handler reads chestId_ at the press, so it reports the chest of the latest Setup
        // without a new subscription. AddTo ties the subscription to this component, which the
        // lambda captures.
        info->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { chestInfoClicked_.OnNext(chestId_); })
            .AddTo(*this);
    }
}

void DelayedRewardsPromotionContentRewardItem::Setup(
    const DelayedRewardsPromotionRewardElementViewData& data) {
    // Reverses an earlier Disable when the cell is filled again.
    Owner().SetActive(true);
    if (tobrins::common::UILocale* amount = amountLabel_.Get(); amount != nullptr) {
        amount->SetParams({data.Amount});
    }
    if (platform::ui::Image* icon = icon_.Get(); icon != nullptr) {
        ui::common::ImageExtensions::SetSpriteByName(*icon, data.Icon);
    }
    if (platform::ui::Image* card = cardIcon_.Get(); card != nullptr) {
        // Hidden when there is no key, so a card picture from an earlier Setup does not stay over
        // the icon.
        card->Owner().SetActive(!data.CardIconKey.empty());
        if (!data.CardIconKey.empty()) {
            ui::common::ImageExtensions::SetSpriteByName(*card, data.CardIconKey);
        }
    }
    if (tobrins::common::UILocale* name = name_.Get(); name != nullptr) {
        name->SetNewToken(data.RewardText);
    }
    // A missing id replaces the earlier one with an empty string. The button's visibility depends
    // on has_value, not on the text.
    chestId_ = data.ChestId.value_or(std::string());
    if (platform::ui::Button* info = infoButton_.Get(); info != nullptr) {
        info->Owner().SetActive(data.ChestId.has_value());
    }
}

void DelayedRewardsPromotionContentRewardItem::Disable() {
    Owner().SetActive(false);
}

}  // namespace tobrins::ui::popup::promotions
