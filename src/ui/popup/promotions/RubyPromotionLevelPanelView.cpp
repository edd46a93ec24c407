/*
 * Shows one level of the ruby pass as a free and a premium side, and reports presses of their
 * claim buttons. UpdatePanel stores a copy of the data and draws both sides from it; ClaimContent
 * and UnlockPremiumContent later change that state and play the matching animation without a full
 * redraw. Both sides use the same part names under "Free" and "Premium", so the helpers reach
 * either one through a flag. The animations run unattended and stop when the row is destroyed.
 */
#include "ui/popup/promotions/RubyPromotionLevelPanelView.h"

#include <memory>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

namespace {

using RubyRowState = tobrins::promotions::RubyPromotionRewardState;

const char* RubyRowSide(bool isPremium) {
    return isPremium ? "Premium" : "Free";
}

// Joins side and part into a path such as "Premium/ClaimButton"; deeper paths like "Tick/Label"
// work too. The result is null when the row lacks the part, as with "Lock" on the free side, so
// callers check it or pass it to RubyRowShow.
platform::engine::GameObject* RubyRowPart(platform::engine::GameObject& row, bool isPremium,
                                          const char* part) {
    return row.FindChild(std::string(RubyRowSide(isPremium)) + "/" + part);
}

void BuildRubyRowSide(platform::engine::GameObject& row, bool isPremium, float x) {
    platform::engine::GameObject& side =
        ui::common::parts::Child(row, RubyRowSide(isPremium), {x, 0.0f}, {380.0f, 210.0f});
    // The claim clip sits on the side itself, so it moves the whole side, while the unlock clip
    // further down belongs to the lock alone.
    auto& claim = side.AddComponent<platform::ui::UiAnimation>();
    claim.AddClip(
        {RubyPromotionLevelPanelView::GetParameter, 0.4, platform::ui::UiAnimationMotion::Pulse, {}});
    commonpopups::parts::Picture(side, "Outline", 0.0f, 0.0f, 380.0f, 210.0f);
    commonpopups::parts::Picture(side, "Icon", -100.0f, 10.0f, 120.0f, 120.0f);
    commonpopups::parts::Text(side, "Amount", -70.0f, 44.0f, "SimpleText");
    if (platform::engine::GameObject* amount = side.FindChild("Amount")) {
        auto& rect = platform::ui::RectTransform::Of(*amount);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({180.0f, 44.0f});
        rect.SetAnchoredPosition({-100.0f, -70.0f});
    }
    commonpopups::parts::LabelledButton(side, "ClaimButton", 80.0f, -20.0f, "RubyPromotionPopup_Claim");
    // The tick is a button only for its looks: it is made small and not interactable, and Awake
    // writes the sign into its label.
    platform::ui::Button& tick =
        commonpopups::parts::LabelledButton(side, "Tick", 80.0f, 50.0f, "SimpleText");
    platform::ui::RectTransform::Of(tick.Owner()).SetSizeDelta({72.0f, 72.0f});
    tick.SetInteractable(false);
    if (isPremium) {
        platform::ui::Image& lock = commonpopups::parts::Picture(side, "Lock", 150.0f, 70.0f, 56.0f, 56.0f);
        lock.Owner().AddComponent<platform::ui::UiAnimation>().AddClip(
            {RubyPromotionLevelPanelView::UnlockParameter,
             0.5,
             platform::ui::UiAnimationMotion::Disappear,
             {}});
    }
}

void RubyRowShow(platform::engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

RubyPromotionLevelPanelView& RubyPromotionLevelPanelView::Build(platform::engine::GameObject& parent,
                                                                const char* name, float y) {
    platform::engine::GameObject& row = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(row);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({940.0f, Height});
    rect.SetAnchoredPosition({0.0f, y});
    // The sides are 380 wide with their positions 400 apart, which leaves a gap of 20. The
    // overlay's x of 60 is the midpoint of -140 and 260, and its width of 800 spans both sides and
    // the gap.
    BuildRubyRowSide(row, false, -140.0f);
    BuildRubyRowSide(row, true, 260.0f);
    commonpopups::parts::Picture(row, "DarkOverlay", 60.0f, 0.0f, 800.0f, 210.0f);
    commonpopups::parts::Picture(row, "Separator", 0.0f, Height / 2.0f, 940.0f, 8.0f);
    return row.AddComponent<RubyPromotionLevelPanelView>();
}

void RubyPromotionLevelPanelView::Awake() {
    for (const bool isPremium : {false, true}) {
        platform::engine::GameObject* claim = RubyRowPart(Owner(), isPremium, "ClaimButton");
        if (claim == nullptr) {
            continue;
        }
        if (auto* button = claim->GetComponent<platform::ui::Button>()) {
            button->OnClick()
                .Subscribe([this, isPremium](const platform::reactive::Unit&) {
                    // The level is read when the button is pressed, not when the subscription is
                    // made, so a row filled again by UpdatePanel reports its new level.
                    claimClicked_.OnNext({data_.Level, isPremium});
                })
                .AddTo(*this);
        }
        if (platform::engine::GameObject* sign = RubyRowPart(Owner(), isPremium, "Tick/Label")) {
            if (auto* label = sign->GetComponent<tobrins::common::UILocale>()) {
                label->SetParams({"\u2713"});
            }
        }
    }
}

// Returns the first reward of that kind, or null when the level has none. The pointer leads into
// data_, so it must not be kept across an UpdatePanel call, which replaces the list.
const RubyPromotionRewardViewData* RubyPromotionLevelPanelView::Reward(bool isPremium) const {
    for (const RubyPromotionRewardViewData& reward : data_.Rewards) {
        if (reward.IsPremium == isPremium) {
            return &reward;
        }
    }
    return nullptr;
}

void RubyPromotionLevelPanelView::UpdatePanel(const RubyPromotionLevelPanelViewData& data,
                                              bool isPremiumPurchased, bool withSeparator) {
    // The copy has to be stored first, because UpdateSide finds its reward through data_.
    data_ = data;
    premiumPurchased_ = isPremiumPurchased;
    // One locked reward darkens the whole row, and a level without rewards stays bright.
    bool locked = false;
    for (const RubyPromotionRewardViewData& reward : data_.Rewards) {
        locked = locked || reward.State == RubyRowState::LevelLocked;
    }
    RubyRowShow(Owner().FindChild("DarkOverlay"), locked);
    RubyRowShow(Owner().FindChild("Separator"), withSeparator);
    UpdateSide(false, isPremiumPurchased);
    UpdateSide(true, isPremiumPurchased);
}

void RubyPromotionLevelPanelView::UpdateSide(bool isPremium, bool isPremiumPurchased) {
    const RubyPromotionRewardViewData* reward = Reward(isPremium);
    platform::engine::GameObject* side = Owner().FindChild(RubyRowSide(isPremium));
    RubyRowShow(side, reward != nullptr);
    // A side without a reward is hidden, and its ready flag and button are reset too, so nothing
    // remains from data shown earlier.
    if (reward == nullptr || side == nullptr) {
        readyToGet_[isPremium ? 1 : 0] = false;
        if (platform::engine::GameObject* claim = RubyRowPart(Owner(), isPremium, "ClaimButton")) {
            if (auto* button = claim->GetComponent<platform::ui::Button>()) {
                button->SetInteractable(false);
            }
        }
        return;
    }
    const bool claimed = reward->State == RubyRowState::Claimed;
    // An unlocked premium reward without the purchase is not claimable: it gets no outline and
    // shows the lock, yet its button can still be pressed.
    const bool claimable = reward->State == RubyRowState::LevelUnlocked && (!isPremium || isPremiumPurchased);
    if (platform::engine::GameObject* claim = RubyRowPart(Owner(), isPremium, "ClaimButton")) {
        // A locked reward keeps its button: its press explains why it cannot be claimed yet.
        claim->SetActive(!claimed);
        if (auto* button = claim->GetComponent<platform::ui::Button>()) {
            button->SetInteractable(!claimed);
        }
    }
    RubyRowShow(RubyRowPart(Owner(), isPremium, "Tick"), claimed);
    SetReadyToGet(isPremium, claimable);
    RubyRowShow(RubyRowPart(Owner(), isPremium, "Lock"), isPremium && !isPremiumPurchased);
    if (platform::engine::GameObject* icon = RubyRowPart(Owner(), isPremium, "Icon")) {
        if (auto* image = icon->GetComponent<platform::ui::Image>()) {
            ui::common::ImageExtensions::SetSpriteByName(*image, reward->Icon);
        }
    }
    if (platform::engine::GameObject* amount = RubyRowPart(Owner(), isPremium, "Amount")) {
        if (auto* label = amount->GetComponent<tobrins::common::UILocale>()) {
            label->SetParams({reward->Amount});
        }
    }
}

void RubyPromotionLevelPanelView::SetReadyToGet(bool isPremium, bool ready) {
    // Index 0 is the free side and 1 the premium one; the outline is switched along with the flag
    // so that the two agree.
    readyToGet_[isPremium ? 1 : 0] = ready;
    RubyRowShow(RubyRowPart(Owner(), isPremium, "Outline"), ready);
}

void RubyPromotionLevelPanelView::ClaimContent(bool isPremium) {
    for (RubyPromotionRewardViewData& reward : data_.Rewards) {
        if (reward.IsPremium == isPremium) {
            // The local state changes before the animation starts. UnlockPremiumContent reads it,
            // so a purchase during the animation does not bring the outline back on a reward
            // already claimed.
            reward.State = RubyRowState::Claimed;
            break;
        }
    }
    ShowClaimAnimation(isPremium).Forget();
}

platform::task::Task<> RubyPromotionLevelPanelView::ShowClaimAnimation(bool isPremium) {
    SetReadyToGet(isPremium, false);
    if (platform::engine::GameObject* side = Owner().FindChild(RubyRowSide(isPremium))) {
        if (auto* animation = side->GetComponent<platform::ui::UiAnimation>()) {
            // Play is not awaited; the delay below decides when the button gives way to the tick,
            // even if the side has no animation.
            animation->Play(GetParameter);
        }
    }
    // The token ends the wait when the row is destroyed, so ShowClaimed is not reached on a dead
    // row.
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        co_await platform::task::Delay(ClaimAnimationSeconds, token);
    } catch (const platform::task::OperationCanceledException&) {
        // The row is gone with its popup.
        co_return;
    }
    ShowClaimed(isPremium);
}

// Leaves the button and the tick as UpdateSide does for a claimed reward, so a later full update
// changes nothing about them.
void RubyPromotionLevelPanelView::ShowClaimed(bool isPremium) {
    if (platform::engine::GameObject* claim = RubyRowPart(Owner(), isPremium, "ClaimButton")) {
        if (auto* button = claim->GetComponent<platform::ui::Button>()) {
            button->SetInteractable(false);
        }
        claim->SetActive(false);
    }
    RubyRowShow(RubyRowPart(Owner(), isPremium, "Tick"), true);
}

void RubyPromotionLevelPanelView::UnlockPremiumContent() {
    premiumPurchased_ = true;
    const RubyPromotionRewardViewData* reward = Reward(true);
    if (reward == nullptr) {
        return;
    }
    // Only a reward in LevelUnlocked gains the outline; a claimed one or one of a locked level
    // does not, though the lock is taken off in every state.
    SetReadyToGet(true, reward->State == RubyRowState::LevelUnlocked);
    PlayUnlock().Forget();
}

platform::task::Task<> RubyPromotionLevelPanelView::PlayUnlock() {
    platform::engine::GameObject* lock = RubyRowPart(Owner(), true, "Lock");
    // Without a visible lock there is nothing to play, for instance when the row was already drawn
    // as purchased.
    if (lock == nullptr || !lock->ActiveSelf()) {
        co_return;
    }
    // The lock may be destroyed while the clip plays, so only a weak reference is kept across the
    // wait and checked again before use.
    std::weak_ptr<platform::engine::GameObject> held = lock->Weak();
    if (auto* animation = lock->GetComponent<platform::ui::UiAnimation>()) {
        try {
            co_await animation->PlayToEnd(UnlockParameter, GetCancellationTokenOnDestroy());
        } catch (const platform::task::OperationCanceledException&) {
            co_return;
        }
    }
    if (const auto alive = held.lock(); alive != nullptr && !alive->IsDestroyed()) {
        // The lock is switched off after its clip, or at once if it has no animation, and
        // PlayUnlock then returns early on later calls.
        alive->SetActive(false);
    }
}

// Null when the side does not exist; a side hidden for lack of a reward is not filtered out here.
platform::ui::RectTransform* RubyPromotionLevelPanelView::SideRoot(bool isPremium) const {
    platform::engine::GameObject* side = Owner().FindChild(RubyRowSide(isPremium));
    return side != nullptr ? &platform::ui::RectTransform::Of(*side) : nullptr;
}

}  // namespace tobrins::ui::popup::promotions
