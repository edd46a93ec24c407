/*
 * Builds one link panel and shows a link's data on it: reward cells, price, give button and lock.
 * Build creates the children, Awake finds them again by path and hooks the button, and SetState
 * may then be called as often as the data changes. A press gets out only if the button is
 * interactable and the panel is listening, two switches that the popup sets separately.
 */
#include "ui/popup/promotions/ChainPromotionRewardsPanelView.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/RewardElementView.h"

namespace tobrins::ui::popup::promotions {

ChainPromotionRewardsPanelView& ChainPromotionRewardsPanelView::Build(platform::engine::GameObject& parent,
                                                                      const char* name, float y) {
    // The panel is 250 high and the popup sets its panels 275 apart, which leaves a gap of 25
    // between them.
    platform::engine::GameObject& panel = ui::common::parts::Child(parent, name, {0.0f, y}, {920.0f, 250.0f});
    // The popup fades the taken panel through this group; without it the panel would stay fully
    // visible during the animation.
    panel.AddComponent<platform::ui::CanvasGroup>();
    platform::engine::GameObject& background = panel.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& rewards =
        ui::common::parts::Child(panel, "Rewards", {-140.0f, 0.0f}, {620.0f, 200.0f});
    for (int index = 0; index < RewardViewCount; ++index) {
        const std::string itemName = "Reward" + std::to_string(index);
        // Four cells, 154 apart and centred on the parent: x is -231, -77, 77 and 231.
        RewardElementView::Build(rewards, itemName.c_str(), -231.0f + 154.0f * static_cast<float>(index),
                                 0.0f);
    }
    platform::ui::Button& give =
        commonpopups::parts::LabelledButton(panel, "GiveButton", 320.0f, -10.0f, "RewardChainPopup_FreeText");
    platform::ui::RectTransform::Of(give.Owner()).SetSizeDelta({240.0f, 96.0f});
    platform::ui::Image& lock = commonpopups::parts::Picture(panel, "LockIcon", 320.0f, 70.0f, 64.0f, 64.0f);
    ui::common::ImageExtensions::SetSpriteByName(lock, "ui.icon.lock");
    return panel.AddComponent<ChainPromotionRewardsPanelView>();
}

void ChainPromotionRewardsPanelView::Awake() {
    platform::engine::GameObject& owner = Owner();
    priceText_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "GiveButton/Label");
    giveButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "GiveButton");
    lockIcon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "LockIcon");
    for (int index = 0; index < RewardViewCount; ++index) {
        rewardElementViews_.push_back(ui::common::parts::ComponentAt<RewardElementView>(
            owner, "Rewards/Reward" + std::to_string(index)));
    }
    if (platform::ui::Button* give = giveButton_.Get(); give != nullptr) {
        give->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) {
                // Tested at the moment of the press, so SetButtonClickListening takes effect
                // without a new subscription, and presses made meanwhile are dropped, not kept for
                // later.
                if (isClickListened_) {
                    giveClicked_.OnNext(platform::reactive::Unit{});
                }
            })
            .AddTo(*this);
    }
}

void ChainPromotionRewardsPanelView::SetState(const ChainPromotionReardPanelViewData& data) {
    // Five rewards for four cells are logged and the cells stay as they were; no partial list is
    // shown. The price, the button and the lock are still updated below.
    if (rewardElementViews_.size() < data.RewardElementsData.size()) {
        platform::log::Logger::Error(
            "_rewardElementViews.Length < ChainPromotionReardPanelViewData.RewardElementsData.Count!");
    } else {
        for (std::size_t index = 0; index < rewardElementViews_.size(); ++index) {
            RewardElementView* view = rewardElementViews_[index].Get();
            if (view == nullptr) {
                continue;
            }
            // Cells past the end of the list are hidden, so nothing remains from a link with more
            // rewards.
            view->Owner().SetActive(index < data.RewardElementsData.size());
            if (index < data.RewardElementsData.size()) {
                view->SetState(data.RewardElementsData[index]);
            }
        }
    }
    if (tobrins::common::UILocale* price = priceText_.Get(); price != nullptr) {
        // A real-money price is finished text, so it goes in as the parameter of a plain token.
        // For the other types PriceText is itself the token to look up.
        if (data.type == tobrins::promotions::ChainContentItemPriceType::Real) {
            price->SetNewToken("SimpleText");
            price->SetParams({data.PriceText});
        } else {
            price->SetNewToken(data.PriceText);
        }
    }
    SetGiveButtonState(!data.IsLocked);
    if (platform::ui::Image* lock = lockIcon_.Get(); lock != nullptr) {
        lock->Owner().SetActive(data.IsLocked);
    }
}

// Leaves the lock icon and the listening flag alone. The popup's clip events call it directly, so
// during the animation the button can change while the lock picture stays.
void ChainPromotionRewardsPanelView::SetGiveButtonState(bool unlocked) {
    if (platform::ui::Button* give = giveButton_.Get(); give != nullptr) {
        give->SetInteractable(unlocked);
    }
}

// A missing button counts as not interactable.
bool ChainPromotionRewardsPanelView::IsGiveButtonInteractable() const {
    const platform::ui::Button* give = giveButton_.Get();
    return give != nullptr && give->IsInteractable();
}

}  // namespace tobrins::ui::popup::promotions
