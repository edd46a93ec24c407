/*
 * Builds and drives the jettons shop's extra reward: a progress bar, a reward cell, a claim button
 * and a check mark. Build creates the parts, and the other methods look them up by the same paths,
 * skipping a missing part or reporting zero or false for it. SetValue puts the whole view into the
 * state of the given data at once. The two Play methods fire a trigger and wait for a set time;
 * only the reward one changes a part itself, fading in the check mark that SetValue otherwise sets
 * directly.
 */
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopText.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/BasicRewardView.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

// Seconds from the start of the reward animation: the check mark begins to appear at 0.65 and is
// fully opaque at 0.65 + 0.55 = 1.2.
constexpr double ExtraRewardCheckMarkDelay = 0.65;
constexpr double ExtraRewardCheckMarkFade = 0.55;

// A one-shot animation: the trigger plays its state once, then back to rest.
platform::engine::animation::AnimatorController ExtraRewardOneShot(std::string_view trigger, double seconds) {
    namespace animation = platform::engine::animation;
    animation::AnimatorController controller;
    controller.name = std::string(trigger);
    controller.AddTrigger(std::string(trigger));
    const std::string clip = std::string(trigger) + "Clip";
    controller.AddClip({clip, seconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    // The resting state has no clip, so nothing plays until the trigger is set.
    layer.states.push_back({"Idle", "", 1.0, {}, {}});
    animation::AnimatorState shown{std::string(trigger), clip, 1.0, {}, {}};
    // The way back to rest carries no condition, so no second trigger is needed to leave the
    // state.
    shown.transitions.push_back({"Idle", {}, true, 1.0, false});
    layer.states.push_back(std::move(shown));
    // Starting from any state lets the trigger work without a separate transition out of each one.
    layer.anyStateTransitions.push_back({std::string(trigger),
                                         {{animation::ConditionMode::If, std::string(trigger), 0.0f}},
                                         false,
                                         1.0,
                                         false});
    layer.defaultState = "Idle";
    return controller;
}

platform::ui::Image& ExtraRewardPicture(platform::engine::GameObject& parent, const char* name,
                                        platform::ui::Vector2 position, platform::ui::Vector2 size,
                                        const char* sprite) {
    auto& image = common::parts::Child(parent, name, position, size).AddComponent<platform::ui::Image>();
    // These pictures are decoration; the check mark lies over the reward button, so taking
    // raycasts would put it in the way of clicks.
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
    return image;
}

// When there is no provider, or it does not know the name, the result is a sprite carrying just
// the key, so the bar's fill still gets one.
platform::assets::Sprite ExtraRewardSprite(std::string_view name) {
    if (const auto sprites = common::ImageExtensions::CurrentSprites(); sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(name); sprite.has_value()) {
            return *sprite;
        }
    }
    platform::assets::Sprite sprite;
    sprite.key = std::string(name);
    return sprite;
}

// Frame by frame until the seconds have passed; each frame is handed the time so far.
template <typename Step>
platform::task::Task<> ExtraRewardOverTime(double seconds, platform::task::CancellationToken token,
                                           Step step) {
    double elapsed = 0.0;
    // Zero or negative seconds end at once without a single step.
    while (elapsed < seconds) {
        co_await platform::task::NextFrame(token);
        elapsed += platform::time::FrameClock::Current().DeltaTime();
        // The last step is capped at the full duration: frames of 0.4 over 1.0 second hand out
        // 0.4, 0.8 and 1.0, so an animation ends exactly on its final value.
        step(std::min(elapsed, seconds));
    }
}

}  // namespace

JettonsShopExtraRewardView& JettonsShopExtraRewardView::Build(platform::engine::GameObject& parent,
                                                              const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {960.0f, 200.0f});
    platform::engine::GameObject& bar = common::parts::Child(root, "Bar", {-120.0f, 0.0f}, {640.0f, 56.0f});
    ExtraRewardPicture(bar, "Background", {0.0f, 0.0f}, {640.0f, 56.0f}, "ui.bar.background");
    auto& fill = common::parts::Child(bar, "Fill", {0.0f, 0.0f}, {640.0f, 56.0f})
                     .AddComponent<common::SlicedFilledImage>();
    fill.SetSprite(ExtraRewardSprite("ui.bar.fill"));
    fill.SetFillAmount(0.0f);
    ExtraRewardPicture(bar, "Icon", {-350.0f, 0.0f}, {70.0f, 70.0f}, "jettons-icon");
    JettonsShopText(common::parts::Child(bar, "Text", {0.0f, 0.0f}, {600.0f, 56.0f}))
        .SetNewToken(ProgressToken);

    platform::engine::GameObject& particles =
        common::parts::Child(root, "Particles", {340.0f, 0.0f}, {220.0f, 220.0f});
    ExtraRewardPicture(particles, "Glow", {0.0f, 0.0f}, {220.0f, 220.0f}, "storage_mini_game.shine");
    // Hidden until SetValue finds the reward claimable.
    particles.SetActive(false);
    panels::BasicRewardView::Build(root, "Reward");
    platform::ui::RectTransform::Of(*root.FindChild("Reward")).SetAnchoredPosition({340.0f, 0.0f});
    platform::engine::GameObject& button =
        common::parts::Child(root, "RewardButton", {340.0f, 0.0f}, {180.0f, 200.0f});
    auto& buttonImage = button.AddComponent<platform::ui::Image>();
    // Fully transparent: the button needs a graphic as its click area, while the reward cell
    // beneath stays visible.
    buttonImage.SetColor(platform::ui::Color{1.0f, 1.0f, 1.0f, 0.0f});
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&buttonImage);
    auto& check = ExtraRewardPicture(root, "CheckMark", {340.0f, 0.0f}, {120.0f, 120.0f},
                                     "storage_mini_game.checkmark");
    // A canvas group carries the alpha, so both SetValue and the fade can change the mark's
    // opacity without touching its image colour.
    check.Owner().AddComponent<platform::ui::CanvasGroup>().SetAlpha(0.0f);
    return root.AddComponent<JettonsShopExtraRewardView>();
}

// Destroying the animators held by unique_ptr needs the complete Animator type, which this source
// includes.
JettonsShopExtraRewardView::JettonsShopExtraRewardView() = default;
JettonsShopExtraRewardView::~JettonsShopExtraRewardView() = default;

// A copy keeps the template's timings and starts without animators of its own.
JettonsShopExtraRewardView::JettonsShopExtraRewardView(const JettonsShopExtraRewardView& other)
    : platform::engine::Behaviour(other),
      JettonAnimationDuration(other.JettonAnimationDuration),
      RewardAnimationDuration(other.RewardAnimationDuration) {}

// Goes through the copy constructor above, which leaves out the shown value, so the copy needs its
// own SetValue.
std::unique_ptr<platform::engine::Behaviour> JettonsShopExtraRewardView::Clone() const {
    return std::unique_ptr<JettonsShopExtraRewardView>(new JettonsShopExtraRewardView(*this));
}

void JettonsShopExtraRewardView::SetValue(const ViewData& value) {
    value_ = value;
    if (auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get()) {
        reward->SetValue(value.Reward);
    }
    // The reward cell and the check mark exclude each other: once everything is rewarded the cell
    // goes and the mark stands in its place.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Reward"), !value.IsFullyRewarded);
    if (auto* check = common::parts::ComponentAt<platform::ui::CanvasGroup>(Owner(), "CheckMark").Get()) {
        // Takes effect without a fade. While PlayRewardAnimation is past its delay, its next frame
        // overwrites this alpha.
        check->SetAlpha(value.IsFullyRewarded ? 1.0f : 0.0f);
    }
    if (auto* fill = common::parts::ComponentAt<common::SlicedFilledImage>(Owner(), "Bar/Fill").Get()) {
        // 30 of 120 fills a quarter of the bar, and 150 of 120 is clamped to full. A target of 0
        // or less is never divided by: the bar is then full with any jettons and empty with none.
        const float share = value.JettonsTarget > 0 ? static_cast<float>(value.JettonsCurrent) /
                                                          static_cast<float>(value.JettonsTarget)
                                                    : (value.JettonsCurrent > 0 ? 1.0f : 0.0f);
        fill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
    if (auto* text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Bar/Text").Get()) {
        text->SetParams({value.JettonsCurrent, value.JettonsTarget});
    }
    // Reaching the target is enough: at 120 of 120 the button and the glow turn on, at 119 both
    // stay off, and after the reward is given they go off again.
    const bool claimable = !value.IsFullyRewarded && value.JettonsCurrent >= value.JettonsTarget;
    if (auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "RewardButton").Get()) {
        button->SetInteractable(claimable);
    }
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Particles"), claimable);
}

platform::reactive::Observable<platform::reactive::Unit> JettonsShopExtraRewardView::RewardClicked() const {
    auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "RewardButton").Get();
    // Gives the button's own click stream; SetValue's interactable flag is what gates claiming, as
    // nothing is filtered here.
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<std::string> JettonsShopExtraRewardView::InfoButtonClicked() const {
    auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get();
    return reward != nullptr ? reward->InfoButtonClicked() : platform::reactive::Observable<std::string>{};
}

platform::engine::animation::Animator& JettonsShopExtraRewardView::JettonAnimator() {
    // Created on first use with the duration of that moment, then kept; changing
    // JettonAnimationDuration later alters the wait in PlayJettonsAnimation but not the clip.
    if (jettonAnimator_ == nullptr) {
        jettonAnimator_ = std::make_unique<platform::engine::animation::Animator>(
            ExtraRewardOneShot(GetJettonTrigger, JettonAnimationDuration));
    }
    return *jettonAnimator_;
}

platform::engine::animation::Animator& JettonsShopExtraRewardView::RewardAnimator() {
    // The same lazy creation as for the jettons, so RewardAnimationDuration also has to be set
    // before the first play to reach the clip.
    if (rewardAnimator_ == nullptr) {
        rewardAnimator_ = std::make_unique<platform::engine::animation::Animator>(
            ExtraRewardOneShot(StartAnimationTrigger, RewardAnimationDuration));
    }
    return *rewardAnimator_;
}

platform::task::Task<> JettonsShopExtraRewardView::PlayJettonsAnimation(
    platform::task::CancellationToken token) {
    JettonAnimator().SetTrigger(GetJettonTrigger);
    // The wait follows the duration, not the animator's state. Nothing is caught here, so a
    // cancellation thrown by the wait reaches the caller, unlike in PlayRewardAnimation.
    co_await platform::task::Delay(JettonAnimationDuration, token);
}

platform::task::Task<> JettonsShopExtraRewardView::PlayRewardAnimation(
    platform::task::CancellationToken token) {
    RewardAnimator().SetTrigger(StartAnimationTrigger);
    // Kept as a reference that is resolved anew on each frame, because the check mark may be
    // destroyed while the animation is waiting.
    const platform::ui::ComponentRef<platform::ui::CanvasGroup> check =
        common::parts::ComponentAt<platform::ui::CanvasGroup>(Owner(), "CheckMark");
    // Waits for whichever ends later: a reward animation of 1.0 second still runs for 1.2 so that
    // the fade can finish, and one of 2.0 runs for 2.0.
    const double total =
        std::max(RewardAnimationDuration, ExtraRewardCheckMarkDelay + ExtraRewardCheckMarkFade);
    bool cancelled = false;
    try {
        co_await ExtraRewardOverTime(total, token, [&check](double elapsed) {
            // Progress of the fade: at 0.925 seconds it is 0.275 / 0.55 = 0.5, half opaque. Before
            // the delay it is negative and the alpha is left alone; after 1.2 seconds it is capped
            // at 1.
            const double into = (elapsed - ExtraRewardCheckMarkDelay) / ExtraRewardCheckMarkFade;
            if (auto* group = check.Get(); group != nullptr && into > 0.0) {
                group->SetAlpha(static_cast<float>(std::min(into, 1.0)));
            }
        });
    } catch (const platform::task::OperationCanceledException&) {
        // Cancelling ends the task normally, so the caller cannot tell it from a finished run. The
        // check mark keeps the alpha it had reached until the next SetValue.
        cancelled = true;
    }
    static_cast<void>(cancelled);
}

float JettonsShopExtraRewardView::FillAmount() const {
    auto* fill = common::parts::ComponentAt<common::SlicedFilledImage>(Owner(), "Bar/Fill").Get();
    // Reads back what the bar really shows, after clamping, rather than computing it from the
    // stored value.
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

float JettonsShopExtraRewardView::CheckMarkAlpha() const {
    auto* check = common::parts::ComponentAt<platform::ui::CanvasGroup>(Owner(), "CheckMark").Get();
    return check != nullptr ? check->Alpha() : 0.0f;
}

bool JettonsShopExtraRewardView::IsRewardButtonEnabled() const {
    auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "RewardButton").Get();
    // A missing button counts as disabled.
    return button != nullptr && button->Interactable();
}

bool JettonsShopExtraRewardView::AreParticlesPlaying() const {
    const platform::engine::GameObject* particles = Owner().FindChild("Particles");
    // Reports the object's own active flag, the one SetValue switches together with the button.
    return particles != nullptr && particles->ActiveSelf();
}

}  // namespace tobrins::ui::popup::jettonsshop
