/*
 * Draws the progress bar, the premium banner and a scrolled column of reward rows, keeping the
 * rows between redraws where it can. PopupAwake finds the parts that Build created and has to run
 * before Show can draw them. Show refreshes the bar and banner, updates or remakes the rows, and
 * scrolls a frame later. Row clicks pass through subjects owned by the popup, so outside
 * subscribers stay connected when rows are replaced. The second tick arrives through UpdateTimer,
 * which can close the popup.
 */
#include "ui/popup/cones/ConesRewardPopup.h"

#include <algorithm>
#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/cones/ConesBannerElement.h"
#include "ui/popup/cones/ConesPopupProgressbar.h"
#include "ui/popup/cones/ConesScrollElement.h"

namespace tobrins::ui::popup::cones {

using meta::cones::ConesRewardState;
using meta::cones::ConesRewardViewData;
using meta::cones::ConesViewData;
using platform::engine::GameObject;

void ConesRewardPopup::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.85f);
    commonpopups::parts::Text(content, "Header", 700.0f, 80.0f, "ConesWindow_Title");
    ConesPopupProgressbar::Build(content);
    // The bar and the banner are built with positions of their own and are placed for this popup
    // afterwards.
    platform::ui::RectTransform::Of(*content.FindChild("Progressbar")).SetAnchoredPosition({0.0f, 540.0f});
    ConesBannerElement::Build(content);
    platform::ui::RectTransform::Of(*content.FindChild("Banner")).SetAnchoredPosition({0.0f, 370.0f});
    GameObject& viewport = common::parts::Child(content, "Viewport", {0.0f, -190.0f}, {880.0f, 1000.0f});
    viewport.AddComponent<platform::ui::RectMask>();
    GameObject& rewards = viewport.CreateChild("Rewards");
    auto& rewardsRect = platform::ui::RectTransform::Of(rewards);
    // Anchors and pivot sit at the top centre, so offset 0 shows the first row at the top of the
    // viewport and a positive y moves the column up. FocusOnItem depends on this.
    rewardsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rewardsRect.SetPivot({0.5f, 1.0f});
    rewardsRect.SetSizeDelta({880.0f, 0.0f});
    auto& layout = rewards.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    layout.SetSpacing(RowSpacing);
    // The column starts with height 0 and takes its height from the rows it holds.
    rewards.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    GameObject& templates = content.CreateChild("Templates");
    // The row template and its holder are both inactive, so the template is never drawn;
    // MakeContent copies it and switches the copies on.
    ConesScrollElement::Build(templates).Owner().SetActive(false);
    templates.SetActive(false);
    root.AddComponent<ConesRewardPopup>();
}

void ConesRewardPopup::PopupAwake() {
    rewardsPrefab_ = common::parts::ComponentAt<ConesScrollElement>(Owner(), "Content/Templates/Reward");
    progressbar_ = common::parts::ComponentAt<ConesPopupProgressbar>(Owner(), "Content/Progressbar");
    banner_ = common::parts::ComponentAt<ConesBannerElement>(Owner(), "Content/Banner");
    verticalLayout_ = common::parts::ObjectAt(Owner(), "Content/Viewport/Rewards");
    // A missing part is only logged. The methods below check each reference when they use it, so
    // the popup still draws what it has.
    if (rewardsPrefab_.Get() == nullptr || progressbar_.Get() == nullptr || banner_.Get() == nullptr ||
        verticalLayout_.expired()) {
        platform::log::Logger::Error("Popups> {} lacks a part of its template", ViewType);
    }
}

platform::reactive::Observable<std::string> ConesRewardPopup::BannerClick() const {
    const ConesBannerElement* banner = banner_.Get();
    return banner != nullptr ? banner->PremiumPopupStream() : platform::reactive::Observable<std::string>{};
}

platform::reactive::Observable<platform::reactive::Unit> ConesRewardPopup::InfoPopupClick() const {
    const ConesPopupProgressbar* bar = progressbar_.Get();
    return bar != nullptr ? bar->HelpClicks() : platform::reactive::Observable<platform::reactive::Unit>{};
}

void ConesRewardPopup::Show(const ConesViewData& data) {
    // Kept for UpdateTimer, which gets no view data of its own.
    IsLogickWithoutPremium = data.WithoutPremium;
    SetContent(data);
    if (ConesPopupProgressbar* bar = progressbar_.Get()) {
        bar->UpdateState(data.ToProgressbarPopupData());
    }
    if (ConesBannerElement* banner = banner_.Get()) {
        banner->SetState(data.PremiumViewData);
    }
    // The reward to act on: the first claimable, else the next; with neither, the list's end.
    const auto first = [&data](ConesRewardState state) {
        return std::find_if(
            data.RewardsViewData.begin(), data.RewardsViewData.end(),
            [state](const ConesRewardViewData& reward) { return reward.RewardState == state; });
    };
    // The fallback is the count less one: 12 rewards give 11, and an empty list gives -1, which
    // FocusOnItem treats as the top.
    std::int32_t focus = static_cast<std::int32_t>(data.RewardsViewData.size()) - 1;
    // A claimable reward wins over the next one, and the earliest in the list wins among several:
    // with 3 and 4 claimable and 5 next, the focus is 3.
    if (auto claimable = first(ConesRewardState::NeedToClaim); claimable != data.RewardsViewData.end()) {
        focus = claimable->RewardNumber;
    } else if (auto next = first(ConesRewardState::NextReward); next != data.RewardsViewData.end()) {
        focus = next->RewardNumber;
    }
    // Finished waits are removed so that the vector does not grow with each redraw; pending ones
    // stay with the popup.
    std::erase_if(focus_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
    focus_.push_back(UpdateFocus(focus));
    focus_.back().Forget();
}

platform::task::Task<> ConesRewardPopup::UpdateFocus(std::int32_t focusNumber) {
    // The layout places the rows at the end of this frame.
    co_await platform::task::NextFrame(Token());
    FocusOnItem(focusNumber);
}

void ConesRewardPopup::FocusOnItem(std::int32_t focusNumber) {
    const auto layout = verticalLayout_.lock();
    // The call comes a frame after Show, and the layout may have been destroyed in between.
    if (layout == nullptr || layout->IsDestroyed()) {
        return;
    }
    auto& rect = platform::ui::RectTransform::Of(*layout);
    // Reward numbers start at 1, so the rows above the focused one are its number less one. Focus
    // 5 moves the column up by four row pitches, each a row height plus 12; focus 1, 0 or -1
    // leaves it at the top. The sum needs all rows to have the same height.
    const float rows = static_cast<float>(std::max(focusNumber - 1, 0));
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, rows * (ConesScrollElement::Height + RowSpacing)});
}

float ConesRewardPopup::ScrollOffset() const {
    const auto layout = verticalLayout_.lock();
    return layout != nullptr ? platform::ui::RectTransform::Of(*layout).AnchoredPosition().y : 0.0f;
}

// Searches by reward number, not by position; the result is also null when the number is known but
// its row is gone.
ConesScrollElement* ConesRewardPopup::Row(std::int32_t rewardNumber) const {
    for (const auto& [number, row] : instances_) {
        if (number == rewardNumber) {
            return row.Get();
        }
    }
    return nullptr;
}

void ConesRewardPopup::SetContent(const ConesViewData& data) {
    const bool rowsAlive = std::all_of(instances_.begin(), instances_.end(), [](const auto& entry) {
        const ConesScrollElement* row = entry.second.Get();
        return row != nullptr && !row->Owner().IsDestroyed();
    });
    // The order of the checks matters: IsSameRewards indexes the data by row position, so the
    // sizes must be equal first. The empty case is tested separately because all_of is true for an
    // empty list.
    if (!instances_.empty() && instances_.size() == data.RewardsViewData.size() && rowsAlive &&
        IsSameRewards(data)) {
        UpdateContent(data);
    } else {
        MakeContent(data);
    }
}

// Compares kind and number place by place. State and premium flag are left out on purpose: a
// change there needs only a redraw of the row, which UpdateContent does.
bool ConesRewardPopup::IsSameRewards(const ConesViewData& data) const {
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        const ConesScrollElement* row = instances_[i].second.Get();
        const ConesRewardViewData& reward = data.RewardsViewData[i];
        if (row == nullptr || !row->Data() || row->Type() != reward.RewardType ||
            instances_[i].first != reward.RewardNumber) {
            return false;
        }
    }
    return true;
}

void ConesRewardPopup::UpdateContent(const ConesViewData& data) {
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        // Rows are looked up by place plus one, so the data at index 2 goes to the row of reward
        // 3.
        const auto number = static_cast<std::int32_t>(i + 1);
        ConesScrollElement* row = Row(number);
        const ConesRewardViewData& reward = data.RewardsViewData[i];
        if (row == nullptr) {
            continue;
        }
        // SetData is called only for a row whose state or premium flag changed, so after a claim
        // the untouched rows are not redrawn.
        if (row->State == reward.RewardState && number == reward.RewardNumber &&
            row->PremiumState() == reward.HasPremium) {
            continue;
        }
        row->SetData(reward);
    }
}

// Destroying a row's object also ends the click subscriptions that MakeContent tied to it.
void ConesRewardPopup::Clear() {
    for (const auto& [number, row] : instances_) {
        if (ConesScrollElement* alive = row.Get(); alive != nullptr && !alive->Owner().IsDestroyed()) {
            platform::engine::Destroy(alive->Owner());
        }
    }
    instances_.clear();
}

void ConesRewardPopup::MakeContent(const ConesViewData& data) {
    // The old rows go before the template and layout are checked, so a missing part leaves an
    // empty list rather than outdated rows.
    Clear();
    const ConesScrollElement* prefab = rewardsPrefab_.Get();
    const auto layout = verticalLayout_.lock();
    if (prefab == nullptr || layout == nullptr) {
        return;
    }
    for (const ConesRewardViewData& reward : data.RewardsViewData) {
        GameObject* made = platform::engine::Instantiate(prefab->Owner(), *layout);
        ConesScrollElement* row = made != nullptr ? made->GetComponent<ConesScrollElement>() : nullptr;
        if (row == nullptr) {
            // A skipped row leaves fewer rows than rewards, so the next Show fails the size check
            // and makes the whole list again.
            continue;
        }
        // The copy comes from an inactive template and has to be switched on.
        made->SetActive(true);
        row->SetData(reward);
        row->ClaimRewardStream()
            .Subscribe([this](std::int32_t number) { rewardClick_.OnNext(number); })
            .AddTo(*made);
        row->OpenChestInfoStream()
            .Subscribe([this](const std::string& chestId) { chestClick_.OnNext(chestId); })
            .AddTo(*made);
        // Rows are stored in data order, which IsSameRewards relies on when it compares by index.
        instances_.emplace_back(reward.RewardNumber, platform::ui::ComponentRef<ConesScrollElement>(row));
    }
}

// The bar's update stands first in the condition below, so its timer is refreshed on each call,
// also for a line without premium, where the result does not close the popup.
void ConesRewardPopup::UpdateTimer() {
    ConesPopupProgressbar* bar = progressbar_.Get();
    if (bar == nullptr) {
        return;
    }
    // A line without the premium track keeps the popup open after its end.
    if (bar->UpdateTimer(0) && !IsLogickWithoutPremium) {
        Close();
    }
}

}  // namespace tobrins::ui::popup::cones
