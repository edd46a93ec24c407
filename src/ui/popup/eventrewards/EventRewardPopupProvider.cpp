/*
 * Builds the rewards popup and switches it between its pages. Build lays the pages out under
 * Content, and PopupAwake finds the parts again by path and keeps handles to them for the other
 * methods. The SetAs methods choose the item queue, the chest or the rank page, while the bonus
 * page is opened and closed within ShowBonusSummaryView. A part that cannot be found is passed
 * over.
 */
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"

#include <utility>

#include "common/FloatExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/BonusRewardSummaryView.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::eventrewards {

using platform::engine::GameObject;

void EventRewardPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 1.0f);
    // PopupAwake looks for both windows directly under Content by their class names, so the
    // objects built here have to carry those names.
    window::rewards::ItemQueueRewardWindow::Build(content);
    window::chest::ChestRewardWindow::Build(content);

    GameObject& rank = common::parts::Child(content, "Rank", {0.0f, 0.0f}, {600.0f, 700.0f});
    commonpopups::parts::Text(rank, "Title", 260.0f, 60.0f, "EventRewardPopup_RankTitle");
    common::parts::Child(rank, "Image", {0.0f, 60.0f}, {260.0f, 260.0f}).AddComponent<platform::ui::Image>();
    commonpopups::parts::Text(rank, "Text", -120.0f, 80.0f, "EventRewardPopup_Rank");
    commonpopups::parts::LabelledButton(rank, "GetRewardsButton", 0.0f, -260.0f,
                                        "EventRewardPopup_GetRewards");
    // Stays off until SetAsRank; the item queue and chest modes switch it off again.
    rank.SetActive(false);

    GameObject& bonus = common::parts::Child(content, "Bonus", {0.0f, 0.0f}, {680.0f, 900.0f});
    window::rewards::BonusRewardSummaryView::Build(bonus, "SummaryView");
    commonpopups::parts::Text(bonus, "MagicLevelText", 400.0f, 50.0f, "EventRewardPopup_MagicLevel");
    commonpopups::parts::Text(bonus, "MagicBonusText", 350.0f, 50.0f, "EventRewardPopup_MagicBonus");
    // Stays off until ShowBonusSummaryView turns it on for the length of one summary.
    bonus.SetActive(false);

    // Last, so that a tap anywhere reaches it.
    GameObject& click = content.CreateChild("ClickButton");
    platform::ui::RectTransform::Of(click).StretchToParent();
    auto& image = click.AddComponent<platform::ui::Image>();
    // Invisible but still needed: this image is the button's target graphic.
    image.SetAlpha(0.0f);
    click.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);

    root.AddComponent<EventRewardPopupProvider>();
}

// The paths have to match the names given in Build. After a rename on one side only, the handle
// stays empty and the methods below skip that part without an error.
void EventRewardPopupProvider::PopupAwake() {
    GameObject& owner = Owner();
    itemQueue_ = common::parts::ComponentAt<window::rewards::ItemQueueRewardWindow>(
        owner, "Content/ItemQueueRewardWindow");
    chestWindow_ =
        common::parts::ComponentAt<window::chest::ChestRewardWindow>(owner, "Content/ChestRewardWindow");
    clickButton_ = common::parts::ComponentAt<platform::ui::Button>(owner, "Content/ClickButton");
    rank_ = common::parts::ObjectAt(owner, "Content/Rank");
    rankText_ = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/Rank/Text");
    rankImage_ = common::parts::ComponentAt<platform::ui::Image>(owner, "Content/Rank/Image");
    leaderRewardsButton_ =
        common::parts::ComponentAt<platform::ui::Button>(owner, "Content/Rank/GetRewardsButton");
    bonus_ = common::parts::ObjectAt(owner, "Content/Bonus");
    summaryView_ = common::parts::ComponentAt<window::rewards::BonusRewardSummaryView>(
        owner, "Content/Bonus/SummaryView");
    magicLevelText_ =
        common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/Bonus/MagicLevelText");
    magicBonusText_ =
        common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/Bonus/MagicBonusText");
}

// Both tests are needed: an object can already be destroyed while some shared owner still keeps
// its memory. The pointer returned owns nothing, so use it at once and fetch it again after a
// wait.
GameObject* EventRewardPopupProvider::RankObject() const {
    const auto held = rank_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

GameObject* EventRewardPopupProvider::BonusObject() const {
    const auto held = bonus_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

// Accepts null so that callers can pass the result of a lookup straight in.
void EventRewardPopupProvider::SetActive(GameObject* object, bool active) const {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void EventRewardPopupProvider::SetWindowsActive(bool itemQueue, bool chest) const {
    if (auto* queue = itemQueue_.Get()) {
        queue->Owner().SetActive(itemQueue);
    }
    if (auto* window = chestWindow_.Get()) {
        window->Owner().SetActive(chest);
    }
}

// The rank page has to be switched off here because crown reward pages follow it in the same
// popup.
void EventRewardPopupProvider::SetAsItemQueue() {
    SetWindowsActive(true, false);
    SetActive(clickButton_ ? &clickButton_->Owner() : nullptr, true);
    SetActive(RankObject(), false);
}

void EventRewardPopupProvider::SetAsChest() {
    SetWindowsActive(false, true);
    SetActive(clickButton_ ? &clickButton_->Owner() : nullptr, true);
    SetActive(RankObject(), false);
}

void EventRewardPopupProvider::SetAsRank() {
    SetWindowsActive(false, false);
    // The click button covers the whole content and lies above the rank page; left on, it would
    // take the taps meant for GetRewardsButton.
    SetActive(clickButton_ ? &clickButton_->Owner() : nullptr, false);
    SetActive(RankObject(), true);
}

void EventRewardPopupProvider::SetRank(const std::string& text) {
    if (auto* rank = rankText_.Get()) {
        rank->SetParams({text});
    }
}

void EventRewardPopupProvider::SetRankImage(std::optional<platform::assets::Sprite> sprite) {
    auto* image = rankImage_.Get();
    if (image == nullptr) {
        return;
    }
    // Noted before the move, since the optional should not be read once its sprite has been handed
    // over.
    const bool hasSprite = sprite.has_value();
    image->SetSprite(std::move(sprite));
    image->Owner().SetActive(hasSprite);
}

// Replaces the current page with the summary and waits for it. The earlier page is not brought
// back: afterwards both windows, the rank page and the bonus page are off, and the caller picks
// the next page.
platform::task::Task<> EventRewardPopupProvider::ShowBonusSummaryView(
    std::vector<std::weak_ptr<GameObject>> items, std::int32_t magicLevel, float magicBonus) {
    SetWindowsActive(false, false);
    SetActive(RankObject(), false);
    SetActive(BonusObject(), true);
    if (auto* text = magicLevelText_.Get()) {
        text->SetParams({std::to_string(magicLevel)});
    }
    if (auto* text = magicBonusText_.Get()) {
        text->SetParams({std::to_string(tobrins::common::FloatExtensions::ToPercent(magicBonus))});
    }
    // The button is off when the summary starts, and the summary receives it as an argument. After
    // the wait it is switched on again, whatever state the summary left it in.
    platform::ui::Button* click = clickButton_.Get();
    SetActive(click != nullptr ? &click->Owner() : nullptr, false);
    if (auto* summary = summaryView_.Get()) {
        co_await summary->Show(std::move(items), click, false);
    }
    // The view may have gone with the popup while the summary ran.
    if (auto* button = clickButton_.Get()) {
        button->Owner().SetActive(true);
    }
    if (auto* summary = summaryView_.Get()) {
        summary->Hide();
    }
    SetActive(BonusObject(), false);
}

}  // namespace tobrins::ui::popup::eventrewards
