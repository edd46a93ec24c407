/*
 * Shows and hides one object and, while it is shown, listens to pointer samples for a press that
 * should hide it. Toggle and CloseBubble start and end that watch, which lives as a subscription
 * in watch_, while watching_ records that a watch is wanted even when no device is set. Setup has
 * to come before Toggle, which does nothing without a bubble.
 */
#include "ui/popup/dailytasks/DailyTasksBubbleToggle.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/input/PointerDevice.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::popup::dailytasks {

DailyTasksBubbleToggle::~DailyTasksBubbleToggle() {
    Dispose();
}

void DailyTasksBubbleToggle::Setup(std::weak_ptr<platform::engine::GameObject> bubble,
                                   std::weak_ptr<platform::engine::GameObject> button, OutsideTest outside) {
    bubble_ = std::move(bubble);
    button_ = std::move(button);
    outside_ = std::move(outside);
}

// A change of device during a watch moves the subscription to the new one. With null the
// subscription ends but watching_ stays true, so a device set later takes the watch up.
void DailyTasksBubbleToggle::SetPointer(platform::input::PointerDevice* pointer) {
    pointer_ = pointer;
    if (watching_) {
        SubscribeToOutsideClicks();
    }
}

bool DailyTasksBubbleToggle::IsShown() const {
    const auto bubble = bubble_.lock();
    return bubble != nullptr && !bubble->IsDestroyed() && bubble->ActiveSelf();
}

void DailyTasksBubbleToggle::Toggle() {
    const auto bubble = bubble_.lock();
    if (bubble == nullptr || bubble->IsDestroyed()) {
        return;
    }
    bubble->SetActive(!bubble->ActiveSelf());
    if (bubble->ActiveSelf()) {
        SubscribeToOutsideClicks();
    } else {
        UnsubscribeFromOutsideClicks();
    }
}

void DailyTasksBubbleToggle::CloseBubble() {
    if (const auto bubble = bubble_.lock(); bubble != nullptr && !bubble->IsDestroyed()) {
        bubble->SetActive(false);
    }
    // The watch ends even if the bubble itself is already gone.
    UnsubscribeFromOutsideClicks();
}

void DailyTasksBubbleToggle::SubscribeToOutsideClicks() {
    // Clearing first keeps a single subscription, so one press is not handled twice.
    UnsubscribeFromOutsideClicks();
    watching_ = true;
    if (pointer_ == nullptr) {
        return;
    }
    pointer_->Samples()
        .Subscribe([this](const platform::input::PointerSample& sample) {
            if (sample.phase == platform::input::PointerPhase::Down && outside_ &&
                outside_(sample.position) && !OnButton(sample.position)) {
                CloseBubble();
            }
        })
        .AddTo(watch_);
}

bool DailyTasksBubbleToggle::OnButton(platform::ui::Vector2 point) const {
    // A button that is gone or hidden cannot take the press, so the press closes the bubble.
    const auto button = button_.lock();
    return button != nullptr && !button->IsDestroyed() && button->ActiveInHierarchy() &&
           platform::ui::RectTransform::Of(*button).ContainsScreenPoint(point);
}

void DailyTasksBubbleToggle::UnsubscribeFromOutsideClicks() {
    watching_ = false;
    watch_.Clear();
}

void DailyTasksBubbleToggle::Dispose() {
    UnsubscribeFromOutsideClicks();
}

}  // namespace tobrins::ui::popup::dailytasks
