/*
 * Swaps a reward and a closed gift box in the same place, with closed_ deciding which one is
 * visible. Build lays out the children and Awake finds them by path; after that SetValue,
 * SetIdleAnimation and PlayGoIntoBoxAnimation change the state and call Redraw to bring the
 * objects in line with it. A tap changes nothing here: it leaves through clicked_, and the box
 * opens when SetValue is called with IsOpened set.
 */
#include "ui/popup/surprise/SurpriseRewardView.h"

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/Constants.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::surprise {

namespace surprise_reward_view_detail {

constexpr const char* kViewName = "SurpriseRewardView";
// How much larger the box opened by the latest step is drawn.
constexpr float kLastUnlockScale = 1.12f;
constexpr double kMoveSeconds = 0.2;

}  // namespace surprise_reward_view_detail

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

// The child names must match the paths Awake looks up: "Reward", "Gift", "Reward/Icon" and
// "Reward/Amount". The component is added after the children, so they exist by the time it
// searches for them.
SurpriseRewardView& SurpriseRewardView::Build(GameObject& parent, const char* name,
                                              platform::ui::Vector2 position) {
    GameObject& box = parts::Part(parent, name, position, {300.0f, 300.0f});
    parts::ButtonOn(box);
    GameObject& reward = parts::Part(box, "Reward", {0.0f, 0.0f}, {280.0f, 280.0f});
    parts::Picture(parts::Part(reward, "Icon", {0.0f, 25.0f}, {170.0f, 170.0f}));
    parts::Label(parts::Part(reward, "Amount", {0.0f, -100.0f}, {260.0f, 60.0f}), "SimplePlusText");
    parts::Picture(parts::Part(box, "Gift", {0.0f, 0.0f}, {230.0f, 230.0f}));
    return box.AddComponent<SurpriseRewardView>();
}

void SurpriseRewardView::Awake() {
    const platform::engine::ViewBinder binder(Owner(), surprise_reward_view_detail::kViewName);
    button_.Reset(Owner().GetComponent<platform::ui::Button>());
    reward_ = binder.Child("Reward").Weak();
    gift_ = binder.Child("Gift").Weak();
    icon_.Reset(&binder.Component<platform::ui::Image>("Reward/Icon"));
    amount_.Reset(&binder.Component<tobrins::common::UILocale>("Reward/Amount"));
    if (auto* gift = binder.Child("Gift").GetComponent<platform::ui::Image>()) {
        parts::ShowSprite(*gift, "gift_icon", nullptr, surprise_reward_view_detail::kViewName);
    }
    if (auto* button = button_.Get()) {
        button->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) {
                // acceptsTaps_ starts false, so a click that comes before SetAcceptsTaps(true) is
                // dropped here, although Awake does not disable the button.
                if (acceptsTaps_ && !value_.IsOpened) {
                    clicked_.OnNext(this);
                }
            })
            .AddTo(*this);
    }
    Redraw();
}

void SurpriseRewardView::OnDestroy() {
    move_.Kill();
}

void SurpriseRewardView::SetValue(const ViewData& value) {
    // Stored first because SetAcceptsTaps, called below, reads IsOpened from value_.
    value_ = value;
    // A value that is not opened leaves closed_ and lastMove_ as they are: a reward in view stays
    // in view until SetIdleAnimation or PlayGoIntoBoxAnimation closes the box.
    if (value.IsOpened) {
        // Every update of an opened box plays its opening again, as its animator's trigger does.
        closed_ = false;
        lastMove_ = GiftUnlock;
    }
    lastUnlock_ = value.IsLastOpened;
    // Hands the stored choice back in to recompute the button. With acceptsTaps_ true and IsOpened
    // now true the button goes off, while acceptsTaps_ itself stays true for a later unopened
    // value.
    SetAcceptsTaps(acceptsTaps_);
    if (auto* amount = amount_.Get()) {
        amount->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.Value)});
        const bool counted = value.RewardType != config::UniversalRewardType::Chest &&
                             value.RewardType != config::UniversalRewardType::CollectAll;
        // Set in both directions, so a view that showed a chest gets its amount back with the next
        // counted reward.
        amount->Owner().SetActive(counted);
    }
    if (auto* icon = icon_.Get()) {
        const std::string sprite =
            value.RewardType == config::UniversalRewardType::Chest
                ? tobrins::common::Constants::IconNames::Chest(value.ChestType)
                : balance::UniversalRewardTypeExtensions::ToChestIconName(value.RewardType);
        parts::ShowSprite(*icon, sprite, nullptr, surprise_reward_view_detail::kViewName);
    }
    Redraw();
}

void SurpriseRewardView::SetIdleAnimation() {
    // Without this return an opened box would be covered by the gift again.
    if (value_.IsOpened) {
        return;
    }
    closed_ = true;
    lastMove_ = GiftLockedIdle;
    Redraw();
}

void SurpriseRewardView::PlayGoIntoBoxAnimation() {
    // Does not look at IsOpened, unlike SetIdleAnimation: the box closes whatever its value says.
    closed_ = true;
    lastMove_ = GoOnGift;
    Redraw();
    if (const auto gift = gift_.lock(); gift != nullptr && !gift->IsDestroyed()) {
        namespace tween = platform::engine::tween;
        // A move still running is stopped before the scale is reset, or two tweens would write the
        // same localScale.
        move_.Kill();
        gift->GetTransform().localScale = platform::engine::Vector3{0.6f, 0.6f, 1.0f};
        move_ = tween::Tweens::Scale(tween::LocalScaleOf(gift->GetTransform()), 1.0f,
                                     surprise_reward_view_detail::kMoveSeconds);
        move_.SetLink(gift->OnDestroyAsObservable());
    }
}

void SurpriseRewardView::SetAcceptsTaps(bool accepts) {
    acceptsTaps_ = accepts;
    if (auto* button = button_.Get()) {
        button->SetInteractable(accepts && !value_.IsOpened);
    }
}

void SurpriseRewardView::Redraw() {
    parts::Show(reward_, !closed_);
    parts::Show(gift_, closed_);
    if (const auto reward = reward_.lock(); reward != nullptr && !reward->IsDestroyed()) {
        // At 1.12 the 280-unit reward spans about 314 units, a little past the 300-unit box.
        const float scale = lastUnlock_ ? surprise_reward_view_detail::kLastUnlockScale : 1.0f;
        reward->GetTransform().localScale = platform::engine::Vector3{scale, scale, 1.0f};
    }
}

}  // namespace tobrins::ui::popup::surprise
