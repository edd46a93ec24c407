/*
 * Turns two moments of an animation clip into two reactive signals. CreateAnimationsEvents puts
 * both events on the clip, Play starts the state that plays it, and the animator's handlers pass
 * each event on to its subject. All of this goes through Animator(), which builds the animator on
 * first use.
 */
#include "ui/popup/cardupgrade/UpgradeAnimationController.h"

#include <utility>
#include <vector>

#include "platform/engine/animation/Animator.h"

namespace tobrins::ui::popup::cardupgrade {

namespace animation = platform::engine::animation;

animation::AnimatorController UpgradeAnimationController::DefaultController() {
    animation::AnimatorController made;
    made.name = "UpgradeAnimation";
    // Both default event times, 1.66 and 2.5, fall inside these 3.0 seconds.
    made.AddClip({ClipName, 3.0, false, {}});
    animation::AnimatorLayer& layer = made.AddLayer("Base");
    layer.states.push_back({"Idle", "", 1.0, {}, {}});
    layer.states.push_back({StateName, ClipName, 1.0, {}, {}});
    return made;
}

UpgradeAnimationController::UpgradeAnimationController() : UpgradeAnimationController(DefaultController()) {}

UpgradeAnimationController::UpgradeAnimationController(animation::AnimatorController controller)
    : controller_(std::move(controller)) {}

UpgradeAnimationController::~UpgradeAnimationController() = default;

// The copy takes the controller and both times but not the animator or the subjects, so
// subscribers of this object hear nothing from the copy.
std::unique_ptr<platform::engine::Behaviour> UpgradeAnimationController::Clone() const {
    auto copy = std::make_unique<UpgradeAnimationController>(controller_);
    copy->ChangeDataEventTime = ChangeDataEventTime;
    copy->SetCloseButtonActiveEventTime = SetCloseButtonActiveEventTime;
    return copy;
}

animation::Animator& UpgradeAnimationController::Animator() {
    // Handlers are added only when an animator is built, so repeated calls do not double the
    // signals. They capture this, which works because this object owns the animator.
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(controller_);
        animator_->AddEventHandler(ChangeDataEvent,
                                   [this](const animation::AnimationEvent&) { ChangeData(); });
        animator_->AddEventHandler(SetCloseButtonActiveEvent,
                                   [this](const animation::AnimationEvent&) { SetCloseButtonActive(); });
    }
    return *animator_;
}

// The times are read at the call; a field changed afterwards takes effect only with the next call.
void UpgradeAnimationController::CreateAnimationsEvents() {
    // Replaced rather than added to: a clip played again keeps two events, not four.
    std::vector<animation::AnimationEvent> events{
        {ChangeDataEventTime, ChangeDataEvent, {}, 0, 0.0f},
        {SetCloseButtonActiveEventTime, SetCloseButtonActiveEvent, {}, 0, 0.0f}};
    Animator().SetClipEvents(ClipName, std::move(events));
}

void UpgradeAnimationController::Play() {
    Animator().Play(StateName, 0, 0.0);
}

void UpgradeAnimationController::ChangeData() {
    changeData_.OnNext(platform::reactive::Unit{});
}

void UpgradeAnimationController::SetCloseButtonActive() {
    activateCloseButton_.OnNext(platform::reactive::Unit{});
}

void UpgradeAnimationController::OnDestroy() {
    // The handlers go with the animator. A later Animator() call would build another one from
    // controller_.
    animator_.reset();
}

}  // namespace tobrins::ui::popup::cardupgrade
