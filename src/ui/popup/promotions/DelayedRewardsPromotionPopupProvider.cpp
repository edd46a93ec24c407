/*
 * Builds the delayed-rewards popup and keeps its parts in step with the view data. Build lays out
 * the named objects, PopupAwake resolves them into refs, and Initialize then forwards the clicks
 * of the pack panels into this popup's own streams. UpdatePopup writes a whole data set at once,
 * while UpdateTimer can be called alone to refresh the remaining time from the stored end time.
 * Each ref is checked before use, so a part that is not there is skipped.
 */
#include "ui/popup/promotions/DelayedRewardsPromotionPopupProvider.h"

#include <string>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/DelayedRewardsPromotionContentPanel.h"

namespace tobrins::ui::popup::promotions {

void DelayedRewardsPromotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.85f);
    commonpopups::parts::Text(content, "Description", 660.0f, 90.0f, "NewbiePackPopup_Description");
    commonpopups::parts::Text(content, "Bonus", 580.0f, 56.0f, "NewbiePackPopup_Bonus");
    commonpopups::parts::Text(content, "Timer", 520.0f, 48.0f, "SimpleText");
    for (int index = 0; index < ContentPanelCount; ++index) {
        const std::string name = "Pack" + std::to_string(index);
        // Packs are stacked 310 apart: index 0 sits at 320, index 1 at 10 and index 2 at -300.
        DelayedRewardsPromotionContentPanel::Build(content, name.c_str(),
                                                   320.0f - 310.0f * static_cast<float>(index));
    }
    platform::ui::Button& buy =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -640.0f, "SimpleText");
    platform::ui::RectTransform::Of(buy.Owner()).SetSizeDelta({320.0f, 96.0f});
    commonpopups::parts::Text(content, "PurchasedText", -640.0f, 60.0f, "NewbiePackPopup_Purchased");
    // Added after the whole layout, so the paths used in PopupAwake already exist.
    root.AddComponent<DelayedRewardsPromotionPopupProvider>();
}

void DelayedRewardsPromotionPopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    // Owner is the popup's root, so each path starts at "Content" and repeats the names given in
    // Build.
    descriptionLabel_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Description", ViewType));
    bonusLabel_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Bonus", ViewType));
    timer_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Timer", ViewType));
    price_.Reset(commonpopups::parts::LocaleAt(owner, "Content/BuyButton/Label", ViewType));
    purchasedText_.Reset(commonpopups::parts::LocaleAt(owner, "Content/PurchasedText", ViewType));
    buyButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(owner, "Content/BuyButton");
    // Filled in index order, so position i holds "Pack" i, which Panel and UpdatePopup rely on. An
    // entry is added even when its ref resolves to null, so the size still matches
    // ContentPanelCount.
    for (int index = 0; index < ContentPanelCount; ++index) {
        contentPanels_.push_back(ui::common::parts::ComponentAt<DelayedRewardsPromotionContentPanel>(
            owner, "Content/Pack" + std::to_string(index)));
    }
}

void DelayedRewardsPromotionPopupProvider::Initialize() {
    // A second pass would subscribe to the panels again and send each click twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // Needs the list filled by PopupAwake; with an empty list the flag is set and nothing is
    // relayed.
    for (const auto& panel : contentPanels_) {
        if (DelayedRewardsPromotionContentPanel* alive = panel.Get(); alive != nullptr) {
            alive->OnClaimedClicked()
                .Subscribe([this](std::int32_t value) { claimClicked_.OnNext(value); })
                .AddTo(*this);
            alive->ChestInfoClicked()
                .Subscribe([this](const std::string& chestId) { chestInfoClicked_.OnNext(chestId); })
                .AddTo(*this);
        }
    }
}

platform::reactive::Observable<platform::reactive::Unit>
DelayedRewardsPromotionPopupProvider::OnBuyButtonClicked() const {
    platform::ui::Button* button = buyButton_.Get();
    // Without a button the caller gets a default Observable instead of a null to check.
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

DelayedRewardsPromotionContentPanel* DelayedRewardsPromotionPopupProvider::Panel(int index) const {
    // With three panels, 0 to 2 are valid, while -1 and 3 give null. A valid index also gives null
    // when its panel no longer exists.
    return index >= 0 && index < static_cast<int>(contentPanels_.size()) ? contentPanels_[index].Get()
                                                                         : nullptr;
}

void DelayedRewardsPromotionPopupProvider::UpdatePopup(const DelayedRewardsPromotionViewData& data,
                                                       std::int64_t endTime, bool timerActive) {
    // The end time and the active flag are stored first, because UpdateTimer reads both.
    endTime_ = endTime;
    SetTimerActive(timerActive);
    UpdateTimer();
    if (tobrins::common::UILocale* description = descriptionLabel_.Get(); description != nullptr) {
        description->SetNewToken(data.DescriptionText);
    }
    if (tobrins::common::UILocale* bonus = bonusLabel_.Get(); bonus != nullptr) {
        // An empty bonus hides the whole line.
        bonus->Owner().SetActive(!data.BonusText.empty());
        bonus->SetParams({data.BonusText});
    }
    if (tobrins::common::UILocale* price = price_.Get(); price != nullptr) {
        price->SetParams({data.PriceText});
    }
    if (platform::ui::Button* buy = buyButton_.Get(); buy != nullptr) {
        // The buy button and the purchased line are switched by the same flag in opposite ways, so
        // only one of them shows.
        buy->Owner().SetActive(!data.IsPurchased);
    }
    if (tobrins::common::UILocale* purchased = purchasedText_.Get(); purchased != nullptr) {
        purchased->Owner().SetActive(data.IsPurchased);
    }
    // A mismatch is logged but does not stop the update, as the loop below copes with either side
    // being longer.
    if (data.RewardPanels.size() != contentPanels_.size()) {
        platform::log::Logger::Error(
            "DelayedRewardsPromotionPopupProvider> Mismatch between RewardPanels data and contentPanels "
            "count. "
            "Packs: {}; panels: {}",
            data.RewardPanels.size(), contentPanels_.size());
    }
    // What there is shows in the first panels; a panel without a pack is hidden, never stale.
    for (std::size_t index = 0; index < contentPanels_.size(); ++index) {
        DelayedRewardsPromotionContentPanel* panel = contentPanels_[index].Get();
        if (panel == nullptr) {
            continue;
        }
        // With 2 packs and 3 panels, panels 0 and 1 are filled and panel 2 is hidden. With 4 packs
        // the last one has no panel and is not shown.
        panel->Owner().SetActive(index < data.RewardPanels.size());
        if (index < data.RewardPanels.size()) {
            panel->UpdatePanel(data.RewardPanels[index]);
        }
    }
}

void DelayedRewardsPromotionPopupProvider::SetTimerActive(bool active) {
    // Remembered as well as applied, so that a later UpdateTimer does not bring a switched-off
    // timer back.
    isTimerDeactivated_ = !active;
    if (tobrins::common::UILocale* timer = timer_.Get(); timer != nullptr) {
        timer->Owner().SetActive(active);
    }
}

void DelayedRewardsPromotionPopupProvider::UpdateTimer() {
    tobrins::common::UILocale* timer = timer_.Get();
    if (isTimerDeactivated_ || timer == nullptr) {
        return;
    }
    const std::int64_t left = endTime_ - tobrins::common::ServerTime::CurrentUtc();
    // With an end time of 100, a clock at 99 leaves 1 and still shows the timer, while at 100 it
    // is hidden. The flag stays untouched, so a later end time can show it again.
    if (left < 1) {
        timer->Owner().SetActive(false);
        return;
    }
    timer->Owner().SetActive(true);
    timer->SetAliquotTimeWithWords(left, 2);
}

}  // namespace tobrins::ui::popup::promotions
