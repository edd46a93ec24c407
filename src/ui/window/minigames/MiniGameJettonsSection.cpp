/*
 * Builds the jettons strip's tree of objects in code and then drives its texts, buttons, wiggle
 * and count. The names given to the parts in Build are the paths Bind looks up, so the two must
 * change together. Bind runs once, on first use, and caches the parts that the setters and click
 * streams work through. SetValue decides what is visible, while separate setters fill in the
 * amounts and countdowns. The count and the label's removal are coroutines that can outlast the
 * strip, so they check through weak pointers before touching it.
 */
#include "ui/window/minigames/MiniGameJettonsSection.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SimpleOrigin.h"
#include "ui/common/SimpleTarget.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/minigames/JettonEmittersExtension.h"

namespace tobrins::ui::window::minigames {
namespace {

constexpr const char* kJettonsSectionWiggle = "Wiggle";

// The text takes no raycasts, so a label lying over a button does not catch the press meant for
// the button's image. The object is returned so that a caller can hang an icon on it or switch it
// off.
platform::engine::GameObject& JettonsSectionText(platform::engine::GameObject& parent, const char* name,
                                                 platform::ui::Vector2 position, platform::ui::Vector2 size,
                                                 const char* key) {
    platform::engine::GameObject& object = ui::common::parts::Child(parent, name, position, size);
    object.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    object.AddComponent<tobrins::common::UILocale>().SetNewToken(key);
    return object;
}

// The box is square, so the aspect is preserved to keep a sprite that is not square from being
// stretched to fill it.
platform::engine::GameObject& JettonsSectionIcon(platform::engine::GameObject& parent, const char* name,
                                                 platform::ui::Vector2 position, float size,
                                                 const char* sprite) {
    platform::engine::GameObject& object = ui::common::parts::Child(parent, name, position, {size, size});
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    ui::common::ImageExtensions::SetSpriteByName(image, sprite);
    return object;
}

// All reward buttons are made at the same place in their row, one on top of the other, so the
// strip relies on SetValue to leave just the right one active.
platform::engine::GameObject& JettonsSectionButton(platform::engine::GameObject& parent, const char* name,
                                                   const char* sprite, const char* key) {
    platform::engine::GameObject& object =
        ui::common::parts::Child(parent, name, {0.0f, 0.0f}, {420.0f, 130.0f});
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetType(platform::ui::ImageType::Sliced);
    ui::common::ImageExtensions::SetSpriteByName(image, sprite);
    // The image is the button's target graphic and, unlike the label's text, keeps its raycast
    // setting, since it is the part to be pressed.
    object.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    JettonsSectionText(object, "Label", {0.0f, 0.0f}, {380.0f, 100.0f}, key);
    return object;
}

// A duration with at most two units ("3h 02m"), without the padding the formatter leaves in front.
std::string JettonsSectionDuration(std::chrono::seconds duration) {
    // A countdown can be read after its end, so a negative duration is raised to zero: -3 seconds
    // is formatted as 0.
    std::string text =
        tobrins::common::UILocale::GetAliquotTimeWithWords(std::max<std::int64_t>(0, duration.count()), 2);
    // With two spaces in front, first is 2 and the text starts at the third character. An empty or
    // all-blank text gives npos, which substr would answer with an exception, so it becomes an
    // empty string.
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Takes a weak pointer because the wait has no cancellation token: it runs its full time even if
// the strip and its labels are gone by then.
platform::task::Task<> DestroyJettonsSectionLabelLater(std::weak_ptr<platform::engine::GameObject> label,
                                                       double seconds) {
    platform::task::Task<> wait = platform::task::Delay(seconds);
    co_await wait;
    // The lock fails when the object is already freed, and IsDestroyed covers one that is
    // destroyed but still held elsewhere. Either way there is nothing left to remove.
    if (const auto object = label.lock(); object != nullptr && !object->IsDestroyed()) {
        platform::engine::Destroy(*object);
    }
}

}  // namespace

MiniGameJettonsSection& MiniGameJettonsSection::Build(platform::engine::GameObject& parent) {
    // Along the top of the game's area, the whole width.
    platform::engine::GameObject& root = parent.CreateChild("JettonsSection");
    auto& rect = platform::ui::RectTransform::Of(root);
    // Anchored to both top corners, the width is relative to the parent and the height is fixed. A
    // parent 1080 wide gives a strip 1040 wide and 400 high, 20 from each side and 20 below the
    // top edge.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-40.0f, 400.0f});
    rect.SetAnchoredPosition({0.0f, -20.0f});
    // One group on the root covers the whole strip, so SetNeedsInputBlock can stop all its buttons
    // with a single switch.
    root.AddComponent<platform::ui::CanvasGroup>();
    platform::engine::GameObject& panel = parent.FindChild("JettonsSection")->CreateChild("Panel");
    platform::ui::RectTransform::Of(panel).StretchToParent();
    auto& panelImage = panel.AddComponent<platform::ui::Image>();
    panelImage.SetType(platform::ui::ImageType::Sliced);
    panelImage.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(panelImage, "ui.panel.popup");

    // The jettons and the price on the top row.
    platform::engine::GameObject& counter =
        ui::common::parts::Child(root, "Counter", {-250.0f, 130.0f}, {460.0f, 100.0f});
    JettonsSectionIcon(counter, "Icon", {-180.0f, 0.0f}, 90.0f, "storage_mini_game_reward_Jetton");
    JettonsSectionText(counter, "Text", {50.0f, 0.0f}, {340.0f, 90.0f}, CounterKey);
    platform::engine::GameObject& cost =
        ui::common::parts::Child(root, "Cost", {250.0f, 130.0f}, {460.0f, 100.0f});
    JettonsSectionText(cost, "Text", {-40.0f, 0.0f}, {360.0f, 90.0f}, "MiniGameWindowNew_Cost");
    JettonsSectionIcon(cost, "Icon", {185.0f, 0.0f}, 80.0f, "storage_mini_game_reward_Jetton");

    // The reward buttons, one shown at a time, with the reward they give beside them.
    platform::engine::GameObject& reward =
        JettonsSectionText(root, "RewardCounter", {-300.0f, 0.0f}, {300.0f, 100.0f}, RewardKey);
    JettonsSectionIcon(reward, "Icon", {180.0f, 0.0f}, 70.0f, "storage_mini_game_reward_Jetton");
    platform::engine::GameObject& buttons =
        ui::common::parts::Child(root, "Buttons", {200.0f, 0.0f}, {420.0f, 130.0f});
    // The wiggle sits on the row and not on a button, so it moves whichever button is showing and
    // survives a change of button.
    auto& wiggle = buttons.AddComponent<platform::ui::UiAnimation>();
    wiggle.AddClip({kJettonsSectionWiggle, 0.6, platform::ui::UiAnimationMotion::Shake, {}});
    JettonsSectionButton(buttons, "FreeButton", "ui.button.green", "MiniGameWindowNew_FreeReward");
    JettonsSectionButton(buttons, "AdsButton", "ui.button.blue", "MiniGameWindowNew_AdReward");
    JettonsSectionButton(buttons, "AdNotLoadedButton", "ui.button.grey", "MiniGameWindowNew_AdNotLoaded");
    platform::engine::GameObject& notReady =
        JettonsSectionButton(buttons, "NotReadyButton", "ui.button.grey", "MiniGameWindowNew_NotReady");
    // Room is made for two lines in a button 130 high. Measured from the centre, the label now
    // spans -5 to 55 and the timer below it -55 to -5, so they meet without overlapping.
    platform::ui::RectTransform::Of(*notReady.FindChild("Label")).SetAnchoredPosition({0.0f, 25.0f});
    platform::ui::RectTransform::Of(*notReady.FindChild("Label")).SetSizeDelta({380.0f, 60.0f});
    JettonsSectionText(notReady, "Timer", {0.0f, -30.0f}, {380.0f, 50.0f}, "MiniGameWindowNew_NextAdReward");

    // The stock and the countdowns on the bottom row.
    JettonsSectionText(root, "RemainingAdRewards", {-250.0f, -130.0f}, {460.0f, 70.0f},
                       "MiniGameWindowNew_RemainingAdRewards");
    JettonsSectionText(root, "TimeUntilNextReward", {250.0f, -130.0f}, {460.0f, 70.0f},
                       "MiniGameWindowNew_NextFreeReward");
    platform::engine::GameObject& notEnough = JettonsSectionText(
        root, "NotEnoughJettons", {0.0f, -230.0f}, {700.0f, 70.0f}, "MiniGameWindowNew_NotEnoughJettons");
    // The template stays inactive; ShowNotEnoughJettonsLabel activates copies of it instead.
    notEnough.SetActive(false);

    // The component is added after all the children because SetValue binds at once, and Bind does
    // not search again for parts that appear later. The default value puts the stacked buttons in
    // a defined state before the first real data arrives.
    auto& section = root.AddComponent<MiniGameJettonsSection>();
    section.SetValue({});
    return section;
}

MiniGameJettonsSection::MiniGameJettonsSection() = default;
MiniGameJettonsSection::~MiniGameJettonsSection() = default;

// Copies just the data and the duration. The clone starts unbound, so its first use finds its own
// children instead of driving the original's, and its emitters are null until they are set.
MiniGameJettonsSection::MiniGameJettonsSection(const MiniGameJettonsSection& other)
    : platform::engine::Behaviour(other),
      value_(other.value_),
      jettonAnimationDuration_(other.jettonAnimationDuration_) {}

// Uses new directly because the copy constructor is protected and std::make_unique could not reach
// it.
std::unique_ptr<platform::engine::Behaviour> MiniGameJettonsSection::Clone() const {
    return std::unique_ptr<MiniGameJettonsSection>(new MiniGameJettonsSection(*this));
}

// Const, with mutable fields, so that const getters can bind too. The search happens once: a part
// that is absent at the first call is not looked for again, and the users of the cached parts test
// for null before using them.
void MiniGameJettonsSection::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    using tobrins::common::UILocale;
    namespace parts = ui::common::parts;
    jettonsCounter_ = parts::ComponentAt<UILocale>(Owner(), "Counter/Text");
    jettonsRewardCounter_ = parts::ComponentAt<UILocale>(Owner(), "RewardCounter");
    jettonsCost_ = parts::ComponentAt<UILocale>(Owner(), "Cost/Text");
    notReadyButtonTimer_ = parts::ComponentAt<UILocale>(Owner(), "Buttons/NotReadyButton/Timer");
    remainingAdRewards_ = parts::ComponentAt<UILocale>(Owner(), "RemainingAdRewards");
    timeUntilNextReward_ = parts::ComponentAt<UILocale>(Owner(), "TimeUntilNextReward");
    adIsNotLoadedButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Buttons/AdNotLoadedButton");
    adsRewardButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Buttons/AdsButton");
    freeRewardButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Buttons/FreeButton");
    notReadyButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Buttons/NotReadyButton");
    buttonAnimation_ = parts::ComponentAt<platform::ui::UiAnimation>(Owner(), "Buttons");
    canvasGroup_ = platform::ui::ComponentRef<platform::ui::CanvasGroup>(
        Owner().GetComponent<platform::ui::CanvasGroup>());
    notEnoughJettonsLabel_ = parts::ObjectAt(Owner(), "NotEnoughJettons");
    platform::engine::GameObject* counter = Owner().FindChild("Counter/Icon");
    platform::engine::GameObject* reward = Owner().FindChild("RewardCounter");
    // If a part is missing, the strip's own transform stands in for it. The origins and the target
    // therefore exist after any Bind, which lets their getters dereference them without a test.
    platform::engine::Transform& counterAt =
        counter != nullptr ? counter->GetTransform() : Owner().GetTransform();
    platform::engine::Transform& rewardAt =
        reward != nullptr ? reward->GetTransform() : Owner().GetTransform();
    counterOrigin_ = std::make_unique<ui::common::SimpleOrigin>(counterAt);
    counterTarget_ = std::make_unique<ui::common::SimpleTarget>(counterAt);
    rewardOrigin_ = std::make_unique<ui::common::SimpleOrigin>(rewardAt);
}

// Shows and hides the parts by the view data's own answers. Nothing here forces a single button,
// so those answers must exclude one another. The countdown texts are not written here, just the
// free timer's visibility.
void MiniGameJettonsSection::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    const auto show = [](const platform::ui::ComponentRef<platform::ui::Button>& button, bool visible) {
        if (auto* found = button.Get()) {
            found->Owner().SetActive(visible);
        }
    };
    show(freeRewardButton_, value.IsFreeButtonVisible());
    show(adsRewardButton_, value.IsAdButtonVisible());
    show(adIsNotLoadedButton_, value.IsAdNotReadyButtonVisible());
    show(notReadyButton_, value.IsNotReadyButtonVisible());
    if (auto* reward = jettonsRewardCounter_.Get()) {
        // The reward amount belongs to a button that can give it, so it goes away while the
        // not-ready button shows its timer in that place.
        reward->Owner().SetActive(!value.IsNotReadyButtonVisible());
        reward->SetParams({tobrins::common::BigIntExtensions::ToReadable(value.JettonsReward)});
    }
    if (auto* remaining = remainingAdRewards_.Get()) {
        remaining->Owner().SetActive(value.IsRemainingAdRewardsVisible());
        remaining->SetParams({value.RemainingAdsRewardCount, value.MaxAdsRewardCount});
    }
    if (auto* timer = timeUntilNextReward_.Get()) {
        timer->Owner().SetActive(value.IsTimerVisible());
    }
}

// The text is already formatted and fills the parameter of the current key's template. While
// AnimateJettonCounter runs, its next frame overwrites whatever is set here.
void MiniGameJettonsSection::SetJettonsCount(const std::string& text) {
    Bind();
    if (auto* counter = jettonsCounter_.Get()) {
        counter->SetParams({text});
    }
}

void MiniGameJettonsSection::SetJettonsCost(const std::string& text) {
    Bind();
    if (auto* cost = jettonsCost_.Get()) {
        cost->SetParams({text});
    }
}

void MiniGameJettonsSection::SetJettonsCountKey(std::string_view key) {
    Bind();
    // A key that is already in place is skipped, so repeated calls with the same key do not set
    // the token again.
    if (auto* counter = jettonsCounter_.Get(); counter != nullptr && counter->TokenValue() != key) {
        counter->SetNewToken(std::string(key));
    }
}

void MiniGameJettonsSection::SetJettonsRewardKey(std::string_view key) {
    Bind();
    if (auto* reward = jettonsRewardCounter_.Get(); reward != nullptr && reward->TokenValue() != key) {
        reward->SetNewToken(std::string(key));
    }
}

void MiniGameJettonsSection::SetTimeUntilNextFreeJettons(std::chrono::seconds duration) {
    Bind();
    if (auto* timer = timeUntilNextReward_.Get()) {
        timer->SetParams({JettonsSectionDuration(duration)});
    }
}

// Writes to the timer inside the not-ready button, so the text is seen just while SetValue keeps
// that button active.
void MiniGameJettonsSection::SetTimeUntilNextAdReward(std::chrono::seconds duration) {
    Bind();
    if (auto* timer = notReadyButtonTimer_.Get()) {
        timer->SetParams({JettonsSectionDuration(duration)});
    }
}

void MiniGameJettonsSection::SetNeedsInputBlock(bool blocked) {
    Bind();
    if (auto* group = canvasGroup_.Get()) {
        group->SetInteractable(!blocked);
    }
}

// Reads the state back from the canvas group instead of keeping a second flag that could drift
// from it. Without a group the strip counts as not blocked.
bool MiniGameJettonsSection::IsInputBlocked() const {
    Bind();
    const auto* group = canvasGroup_.Get();
    return group != nullptr && !group->Interactable();
}

// Not a coroutine itself: it binds first, so that the origin and target exist, and hands back the
// flight's task. The emitters are passed on as they are, null included.
platform::task::Task<> MiniGameJettonsSection::SendRewardJettonsToCounter(
    platform::task::CancellationToken token) {
    Bind();
    return SendJettonEmitters(emitters_, *rewardOrigin_, *counterTarget_, token);
}

platform::task::CancellationToken MiniGameJettonsSection::DestroyToken() const {
    return Owner().GetCancellationTokenOnDestroy();
}

// Writes a value a frame in proportion to the time passed, then the exact target. From 100 with a
// delta of 40 over 0.5 seconds, it shows 110 at 0.125 seconds, 120 at 0.25 and finally 140. The
// numbers are taken by value so that they live through the waits.
platform::task::Task<> MiniGameJettonsSection::AnimateJettonCounter(platform::numeric::BigInteger current,
                                                                    platform::numeric::BigInteger delta,
                                                                    platform::task::CancellationToken token) {
    Bind();
    const platform::numeric::BigInteger target = current + delta;
    const std::weak_ptr<platform::engine::GameObject> owner = Owner().Weak();
    // Joins the caller's token with the strip's destruction, so either one ends the wait for the
    // next frame. The source is a local of the coroutine and lasts as long as the count.
    platform::task::CancellationTokenSource linked =
        platform::task::CancellationTokenSource::CreateLinkedTokenSource(
            token, Owner().GetCancellationTokenOnDestroy());
    const platform::task::CancellationToken stop = linked.Token();
    // A zero or negative duration skips the loop, which also avoids dividing by zero, and the
    // target is written at once.
    const double length = std::max(0.0f, jettonAnimationDuration_);
    // Just the steps in between go through a double and may lose digits of a huge delta. The
    // target was added up in whole numbers, so the final amount is exact.
    const double deltaValue = delta.ToDouble();
    double elapsed = 0.0;
    // Returns false once the strip is gone or the count is cancelled. The strip may be destroyed
    // during a wait, so its members must not be touched before the weak owner has been checked.
    const auto write = [this, owner, stop](const platform::numeric::BigInteger& value) {
        const auto held = owner.lock();
        if (held == nullptr || held->IsDestroyed() || stop.IsCancellationRequested()) {
            return false;
        }
        SetJettonsCount(tobrins::common::BigIntExtensions::ToReadable(value));
        return true;
    };
    while (elapsed < length) {
        const double share = elapsed / length;
        if (!write(current + platform::numeric::BigInteger::FromDouble(deltaValue * share))) {
            co_return;
        }
        platform::task::Task<> frame = platform::task::NextFrame(stop);
        // Cancellation is caught here, so whoever awaits the count sees it finish normally and can
        // carry on.
        try {
            co_await frame;
        } catch (const platform::task::OperationCanceledException&) {
            // The count stops where it is; the strip redraws from the balance when it is shown again.
            co_return;
        }
        // The last frame may overshoot the length, but the loop then ends before a share of 1 or
        // more is used, so the count does not run past the target.
        elapsed += platform::time::FrameClock::Current().DeltaTime();
    }
    write(target);
}

// A wiggle already under way is left alone, so calling this repeatedly does not restart the shake
// from its beginning.
void MiniGameJettonsSection::PlayButtonWiggleAnimation() {
    Bind();
    if (auto* animation = buttonAnimation_.Get(); animation != nullptr && !animation->IsPlaying()) {
        animation->Play(kJettonsSectionWiggle, true);
    }
}

void MiniGameJettonsSection::StopButtonWiggleAnimation() {
    Bind();
    if (auto* animation = buttonAnimation_.Get()) {
        animation->Stop();
    }
}

bool MiniGameJettonsSection::IsButtonWiggling() const {
    Bind();
    const auto* animation = buttonAnimation_.Get();
    return animation != nullptr && animation->IsPlaying();
}

void MiniGameJettonsSection::ShowNotEnoughJettonsLabel() {
    Bind();
    const auto label = notEnoughJettonsLabel_.lock();
    // A copy needs both a living template and a parent to be placed under; without them no label
    // is shown.
    if (label == nullptr || label->IsDestroyed() || label->Parent() == nullptr) {
        return;
    }
    platform::engine::GameObject* copy = platform::engine::Instantiate(*label, *label->Parent());
    if (copy == nullptr) {
        return;
    }
    // The copy comes from an inactive template, so it has to be switched on.
    copy->SetActive(true);
    // Nobody awaits the removal. Each copy has its own timer, so a second label shown a second
    // later also goes a second later.
    DestroyJettonsSectionLabelLater(copy->Weak(), NotEnoughLabelSeconds).Forget();
}

// A missing button gives the stream of a subject nobody can publish to, so callers can subscribe
// without a null test and simply hear no clicks.
platform::reactive::Observable<platform::reactive::Unit> MiniGameJettonsSection::ClicksOf(
    const platform::ui::ComponentRef<platform::ui::Button>& button) const {
    Bind();
    if (auto* found = button.Get()) {
        return found->OnClick();
    }
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

platform::reactive::Observable<platform::reactive::Unit> MiniGameJettonsSection::AdsJettonRewardClickStream()
    const {
    return ClicksOf(adsRewardButton_);
}

platform::reactive::Observable<platform::reactive::Unit> MiniGameJettonsSection::FreeJettonRewardClickStream()
    const {
    return ClicksOf(freeRewardButton_);
}

// Bind creates this object once and nothing replaces it, so the reference holds for the
// component's life. The same is true of the two getters below.
ui::common::SimpleOrigin& MiniGameJettonsSection::JettonCounterEmitterOrigin() const {
    Bind();
    return *counterOrigin_;
}

ui::common::SimpleTarget& MiniGameJettonsSection::JettonCounterEmitterTarget() const {
    Bind();
    return *counterTarget_;
}

// Jettons start from the reward counter's own object, not from the icon beside it.
ui::common::SimpleOrigin& MiniGameJettonsSection::JettonRewardEmitterOrigin() const {
    Bind();
    return *rewardOrigin_;
}

}  // namespace tobrins::ui::window::minigames
