/*
 * Builds and updates one row of delayed rewards: a requirement, its reward items, and either a way
 * to claim or a claimed mark. Build lays out the children and Awake binds them by path and
 * forwards their clicks. UpdatePanel sets everything that depends on the data and stores the
 * requirement value. That value is what a claim click sends out, so a listener can tell the rows
 * apart by it, while chest clicks pass on the chest's id.
 */
#include "ui/popup/promotions/DelayedRewardsPromotionContentPanel.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/DelayedRewardsPromotionContentRewardItem.h"

namespace tobrins::ui::popup::promotions {

using State = tobrins::promotions::DelayedRewardsPromotionContentState;

DelayedRewardsPromotionContentPanel& DelayedRewardsPromotionContentPanel::Build(
    platform::engine::GameObject& parent, const char* name, float y) {
    platform::engine::GameObject& panel = ui::common::parts::Child(parent, name, {0.0f, y}, {900.0f, 290.0f});
    // The whole panel claims as well; it lies behind everything else of it.
    platform::engine::GameObject& background = panel.CreateChild("Background");
    // Stretched over the whole panel, so a press anywhere that no other control takes reaches this
    // button.
    platform::ui::RectTransform::Of(background).StretchToParent();
    auto& image = background.AddComponent<platform::ui::Image>();
    background.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    commonpopups::parts::Text(panel, "Requirement", 112.0f, 48.0f);
    platform::engine::GameObject& rewards =
        ui::common::parts::Child(panel, "Rewards", {-120.0f, -30.0f}, {600.0f, 200.0f});
    for (int index = 0; index < RewardItemCount; ++index) {
        const std::string itemName = "Reward" + std::to_string(index);
        // The items start at x = -200 and stand 200 apart, so index 1 is at 0 and index 2 at 200.
        DelayedRewardsPromotionContentRewardItem::Build(rewards, itemName.c_str(),
                                                        -200.0f + 200.0f * static_cast<float>(index), 0.0f);
    }
    commonpopups::parts::LabelledButton(panel, "ClaimButton", 330.0f, -40.0f, "NewbiePackPopup_Claim");
    commonpopups::parts::Text(panel, "ClaimedText", -40.0f, 48.0f, "NewbiePackPopup_Claimed");
    if (platform::engine::GameObject* claimed = panel.FindChild("ClaimedText")) {
        auto& rect = platform::ui::RectTransform::Of(*claimed);
        // Anchored to the panel's centre, so that the position below counts from there like the
        // button's. The text shares x = 330 with the claim button and the tick, which works
        // because UpdatePanel never shows the claim button together with the claimed mark.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({200.0f, 48.0f});
        rect.SetAnchoredPosition({330.0f, -90.0f});
    }
    // A button used only as a badge: it is made not interactable here, and Awake writes the check
    // mark into its label.
    platform::ui::Button& tick =
        commonpopups::parts::LabelledButton(panel, "Tick", 330.0f, 10.0f, "SimpleText");
    platform::ui::RectTransform::Of(tick.Owner()).SetSizeDelta({72.0f, 72.0f});
    tick.SetInteractable(false);
    return panel.AddComponent<DelayedRewardsPromotionContentPanel>();
}

void DelayedRewardsPromotionContentPanel::Awake() {
    platform::engine::GameObject& owner = Owner();
    requirementLabel_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Requirement");
    for (int index = 0; index < RewardItemCount; ++index) {
        // Item i is bound to Reward i, the order in which UpdatePanel hands out the rewards.
        rewardItems_.push_back(ui::common::parts::ComponentAt<DelayedRewardsPromotionContentRewardItem>(
            owner, "Rewards/Reward" + std::to_string(index)));
    }
    claimButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "ClaimButton");
    claimPanelButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "Background");
    claimedText_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "ClaimedText");
    tick_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "Tick");
    if (auto* sign = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Tick/Label").Get()) {
        sign->SetParams({"\u2713"});
    }
    // Both buttons send the same claim. The handler reads requirementValue_ when the click comes,
    // so a later UpdatePanel needs no new subscription.
    for (const auto& button : {claimButton_, claimPanelButton_}) {
        if (platform::ui::Button* alive = button.Get(); alive != nullptr) {
            alive->OnClick()
                .Subscribe(
                    [this](const platform::reactive::Unit&) { claimClicked_.OnNext(requirementValue_); })
                .AddTo(*this);
        }
    }
    for (const auto& item : rewardItems_) {
        if (DelayedRewardsPromotionContentRewardItem* alive = item.Get(); alive != nullptr) {
            // Merges the chest clicks of all items into the panel's one stream, so listeners need
            // not know the items.
            alive->ChestInfoClicked()
                .Subscribe([this](const std::string& chestId) { chestInfoClicked_.OnNext(chestId); })
                .AddTo(*this);
        }
    }
}

void DelayedRewardsPromotionContentPanel::UpdatePanel(
    const DelayedRewardsPromotionRewardPanelViewData& data) {
    // Stored before the buttons are switched on below, so a claim sends the value of the data now
    // shown.
    requirementValue_ = data.RequirementValue;
    if (tobrins::common::UILocale* label = requirementLabel_.Get(); label != nullptr) {
        label->SetNewToken(data.RequirementText);
        label->SetParams({std::to_string(data.RequirementValue)});
    }
    // Unlocked turns on both ways to claim, Claimed shows the text and the tick, and any other
    // state shows neither.
    const bool claimable = data.ContentState == State::Unlocked;
    const bool claimed = data.ContentState == State::Claimed;
    if (platform::ui::Button* claim = claimButton_.Get(); claim != nullptr) {
        claim->Owner().SetActive(claimable);
    }
    if (platform::ui::Button* panel = claimPanelButton_.Get(); panel != nullptr) {
        // Only made not interactable, not hidden: the same object carries the panel's background
        // picture.
        panel->SetInteractable(claimable);
    }
    if (tobrins::common::UILocale* text = claimedText_.Get(); text != nullptr) {
        text->Owner().SetActive(claimed);
    }
    if (platform::ui::Button* tick = tick_.Get(); tick != nullptr) {
        tick->Owner().SetActive(claimed);
    }
    // The loop runs over the items, not the rewards: with two rewards the first two items are set
    // up and the others are disabled, which clears what an earlier update left there.
    for (std::size_t index = 0; index < rewardItems_.size(); ++index) {
        DelayedRewardsPromotionContentRewardItem* item = rewardItems_[index].Get();
        if (item == nullptr) {
            continue;
        }
        if (index < data.RewardElementViewDataList.size()) {
            item->Setup(data.RewardElementViewDataList[index]);
        } else {
            item->Disable();
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
