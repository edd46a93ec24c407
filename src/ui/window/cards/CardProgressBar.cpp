/*
 * Shows a current value against a target, and swaps the picture at the bar's end when it fills.
 * Awake finds the parts that Build made, and SetValue does nothing until then. PlayAnimation
 * stores its choice, which Start and Update play again when the bar comes back.
 */
#include "ui/window/cards/CardProgressBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/time/FrameClock.h"
#include "ui/common/ProgressBar.h"
#include "ui/window/cards/ClipAnimation.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::cards {

CardProgressBar& CardProgressBar::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({300.0f, 40.0f});
    common::ProgressBar::Build(root, "Bar");
    platform::engine::GameObject& arrow =
        portrait::parts::Part(root, "Arrow", {160.0f, 0.0f}, {40.0f, 40.0f});
    portrait::parts::Picture(arrow);
    arrow.AddComponent<ClipAnimation>();
    // Arrow and card share one place and size, so only one is meant to show; a new bar starts with
    // the card.
    arrow.SetActive(false);
    portrait::parts::Picture(portrait::parts::Part(root, "Card", {160.0f, 0.0f}, {40.0f, 40.0f}));
    return root.AddComponent<CardProgressBar>();
}

void CardProgressBar::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    progressBar_.Reset(&binder.Component<common::ProgressBar>("Bar"));
    arrowImage_ = binder.Child("Arrow").Weak();
    cardImage_ = binder.Child("Card").Weak();
    animation_.Reset(&binder.Component<ClipAnimation>("Arrow"));
}

void CardProgressBar::SetValue(std::int32_t current, std::int32_t target) {
    auto* bar = progressBar_.Get();
    if (bar == nullptr) {
        return;
    }
    bar->SetValue(current, target);
    // Read after the new value is set, since the bar itself decides what counts as full.
    const bool full = bar->IsFilled();
    portrait::parts::Show(arrowImage_, full);
    portrait::parts::Show(cardImage_, !full);
}

void CardProgressBar::PlayAnimation(bool canBeUpgraded) {
    canBeUpgraded_ = canBeUpgraded;
    PlayRemembered();
}

void CardProgressBar::PlayRemembered() {
    if (auto* animation = animation_.Get()) {
        animation->Play(canBeUpgraded_ ? JumpAnim : StopAnim);
    }
}

void CardProgressBar::Start() {
    // Records the starting frame, so the first Update doesn't take it for a gap and replay the
    // clip.
    lastFrame_ = platform::time::FrameClock::Current().FrameCount();
    PlayRemembered();
}

void CardProgressBar::Update() {
    // Update runs only while the bar is active: a gap in the frames means it was off until now.
    const std::int64_t frame = platform::time::FrameClock::Current().FrameCount();
    // With 100 recorded, frame 101 is a running bar, while frame 140 means it was off in between.
    // A negative value means no frame is recorded yet.
    if (lastFrame_ >= 0 && frame > lastFrame_ + 1) {
        PlayRemembered();
    }
    lastFrame_ = frame;
}

}  // namespace tobrins::ui::window::cards
