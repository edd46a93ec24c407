#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine::animation {
class Animator;
struct AnimatorController;
}  // namespace tobrins::platform::engine::animation

namespace tobrins::ui::popup::dailytasks {

// The turn of a task panel from counting to completed: after a short delay the animator plays
// "GoToCompleteGreen", whose clip calls OnUpdateViewAnimationEvent half-way; at that moment the
// panel redraws in its completed look (UpdateView).
class DailyTaskPanelAnimation : public platform::engine::Behaviour {
public:
    static constexpr std::string_view FlipState = "GoToCompleteGreen";
    static constexpr std::string_view UpdateViewEvent = "OnUpdateViewAnimationEvent";
    static constexpr double FlipSeconds = 0.5;

    static const platform::engine::animation::AnimatorController& DefaultController();

    DailyTaskPanelAnimation();
    DailyTaskPanelAnimation(const DailyTaskPanelAnimation& other);
    DailyTaskPanelAnimation& operator=(const DailyTaskPanelAnimation&) = delete;
    ~DailyTaskPanelAnimation() override;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Fire and forget; a panel destroyed during the delay ends it quietly.
    void Play();
    platform::reactive::Observable<platform::reactive::Unit> UpdateView() const {
        return updateView_.AsObservable();
    }
    void OnUpdateViewAnimationEvent();

    double StartDelaySec = 0.4;

protected:
    void OnDestroy() override;

private:
    platform::task::Task<> PlayAfterDelay();
    platform::engine::animation::Animator& Animator();

    std::unique_ptr<platform::engine::animation::Animator> animator_;
    platform::reactive::Subject<platform::reactive::Unit> updateView_;
};

}  // namespace tobrins::ui::popup::dailytasks
