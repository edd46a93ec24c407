/*
 * Builds and drives one content panel: a column of reward items with either a buy button or a
 * shade and a claimed line. Build creates the children under fixed names, Awake finds them again
 * by those names, and UpdatePanel switches them to match the data. A press of the buy button sends
 * out the content id stored by the latest UpdatePanel.
 */
#include "ui/popup/promotions/MultiContentPromotionContentPanel.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/MultiContentPromotionContentRewardItem.h"

namespace tobrins::ui::popup::promotions {

MultiContentPromotionContentPanel& MultiContentPromotionContentPanel::Build(
    platform::engine::GameObject& parent, const char* name, float x) {
    platform::engine::GameObject& panel =
        ui::common::parts::Child(parent, name, {x, -90.0f}, {290.0f, 1000.0f});
    platform::engine::GameObject& background = panel.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& rewards =
        ui::common::parts::Child(panel, "Rewards", {0.0f, 40.0f}, {270.0f, 720.0f});
    // Rows are 180 apart and centred on the parent: the four items stand at 270, 90, -90 and -270.
    // A different item count needs a new start value to stay centred.
    for (int index = 0; index < RewardItemCount; ++index) {
        const std::string itemName = "Reward" + std::to_string(index);
        MultiContentPromotionContentRewardItem::Build(rewards, itemName.c_str(),
                                                      270.0f - 180.0f * static_cast<float>(index));
    }
    // Over the rewards of a bought content, under its "claimed" line.
    platform::engine::GameObject& shade = panel.CreateChild("Shade");
    platform::ui::RectTransform::Of(shade).StretchToParent();
    shade.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::ui::Button& buy =
        commonpopups::parts::LabelledButton(panel, "BuyButton", 0.0f, -440.0f, "SimpleText");
    platform::ui::RectTransform::Of(buy.Owner()).SetSizeDelta({240.0f, 100.0f});
    commonpopups::parts::Text(panel, "ClaimedText", -440.0f, 60.0f, "MultiContentPromotionPopup_Claimed");
    // Added after the children, because Awake looks them up by path.
    return panel.AddComponent<MultiContentPromotionContentPanel>();
}

void MultiContentPromotionContentPanel::Awake() {
    platform::engine::GameObject& owner = Owner();
    for (int index = 0; index < RewardItemCount; ++index) {
        // A reference is stored for each index even if the lookup finds nothing, so position in
        // the list stays equal to the number in the item's name.
        rewardItems_.push_back(ui::common::parts::ComponentAt<MultiContentPromotionContentRewardItem>(
            owner, "Rewards/Reward" + std::to_string(index)));
    }
    buyButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "BuyButton");
    price_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "BuyButton/Label");
    claimedText_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "ClaimedText");
    shading_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "Shade");
    if (platform::ui::Button* buy = buyButton_.Get(); buy != nullptr) {
        // The id is read at the time of the press, so one subscription serves whatever content the
        // panel shows later. Before the first UpdatePanel the id is empty.
        buy->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { buyClicked_.OnNext(contentId_); })
            .AddTo(*this);
    }
}

// The purchase flag picks one of two looks: bought shows the claimed line and the shade, not
// bought shows the buy button. Each call sets both sides, so a panel can be reused in either
// direction.
void MultiContentPromotionContentPanel::UpdatePanel(const MultiContentPromotionPanelViewData& data) {
    contentId_ = data.ContentId;
    if (tobrins::common::UILocale* claimed = claimedText_.Get(); claimed != nullptr) {
        claimed->Owner().SetActive(data.IsPurchased);
    }
    if (platform::ui::Image* shade = shading_.Get(); shade != nullptr) {
        shade->Owner().SetActive(data.IsPurchased);
    }
    if (platform::ui::Button* buy = buyButton_.Get(); buy != nullptr) {
        buy->Owner().SetActive(!data.IsPurchased);
    }
    if (tobrins::common::UILocale* price = price_.Get(); price != nullptr) {
        // The price is set for a bought content too, while its button is hidden.
        price->SetParams({data.PriceText});
    }
    UpdateRewardItems(data.RewardElementViewDataList);
}

// With two rewards, items 0 and 1 are set up and items 2 and 3 disabled. An empty list disables
// them all, and entries past the last item are not shown.
void MultiContentPromotionContentPanel::UpdateRewardItems(
    const std::vector<MultiContentPromotionRewardElementViewData>& list) {
    for (std::size_t index = 0; index < rewardItems_.size(); ++index) {
        MultiContentPromotionContentRewardItem* item = rewardItems_[index].Get();
        if (item == nullptr) {
            continue;
        }
        if (index < list.size()) {
            item->Setup(list[index]);
        } else {
            item->Disable();
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
