/*
 * Plays the flip of a task panel and tells the panel when to redraw. Play waits out the start
 * delay, then starts the flip state on an animator that is created on first use. An event inside
 * the clip comes back through the handler and is passed on to the subscribers of UpdateView.
 */
#include "ui/popup/dailytasks/DailyTaskPanelAnimation.h"

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"

namespace tobrins::ui::popup::dailytasks {

namespace animation = platform::engine::animation;

const animation::AnimatorController& DailyTaskPanelAnimation::DefaultController() {
    // Built once, on the first call, and shared by all panels.
    static const animation::AnimatorController controller = [] {
        animation::AnimatorController made;
        made.name = "DailyTaskPanel";
        // The event sits at 0.5 / 2 = 0.25 seconds. With the default delay of 0.4, the redraw
        // comes about 0.65 seconds after Play.
        made.AddClip({"DailyTaskPanelFlip",
                      FlipSeconds,
                      false,
                      {{FlipSeconds / 2.0, std::string(UpdateViewEvent), {}, 0, 0.0f}}});
        animation::AnimatorLayer& layer = made.AddLayer("Base");
        layer.states.push_back({"Idle", "", 1.0, {}, {}});
        layer.states.push_back(
            {std::string(FlipState), "DailyTaskPanelFlip", 1.0, {{"Idle", {}, true, 1.0, false}}, {}});
        layer.defaultState = "Idle";
        return made;
    }();
    return controller;
}

DailyTaskPanelAnimation::DailyTaskPanelAnimation() = default;

// A copy keeps the template's delay and starts without an animator of its own.
DailyTaskPanelAnimation::DailyTaskPanelAnimation(const DailyTaskPanelAnimation& other)
    : platform::engine::Behaviour(other), StartDelaySec(other.StartDelaySec) {}

// Defined here, where Animator is a complete type; the header only declares it, and the unique_ptr
// cannot delete it there.
DailyTaskPanelAnimation::~DailyTaskPanelAnimation() = default;

std::unique_ptr<platform::engine::Behaviour> DailyTaskPanelAnimation::Clone() const {
    return std::unique_ptr<DailyTaskPanelAnimation>(new DailyTaskPanelAnimation(*this));
}

animation::Animator& DailyTaskPanelAnimation::Animator() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(DefaultController());
        // The handler's plain pointer is sound because this object owns the animator.
        animator_->AddEventHandler(std::string(UpdateViewEvent), [this](const animation::AnimationEvent&) {
            OnUpdateViewAnimationEvent();
        });
    }
    return *animator_;
}

void DailyTaskPanelAnimation::Play() {
    PlayAfterDelay().Forget();
}

platform::task::Task<> DailyTaskPanelAnimation::PlayAfterDelay() {
    try {
        co_await platform::task::Delay(StartDelaySec, GetCancellationTokenOnDestroy());
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    Animator().Play(FlipState);
}

void DailyTaskPanelAnimation::OnUpdateViewAnimationEvent() {
    updateView_.OnNext(platform::reactive::Unit{});
}

void DailyTaskPanelAnimation::OnDestroy() {
    animator_.reset();
}

}  // namespace tobrins::ui::popup::dailytasks
