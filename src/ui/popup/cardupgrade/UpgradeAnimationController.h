#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::popup::cardupgrade {

// The timing of the level-up animation: its clip gets exactly two events, one at
// ChangeDataEventTime that switches the popup from the old values to the new ones and one at
// SetCloseButtonActiveEventTime that lets the player close it. Each playing starts the clip from
// its beginning, so every opening switches once and enables the close button once.
class UpgradeAnimationController : public platform::engine::Behaviour {
public:
    static constexpr const char* ClipName = "UpgradeAnimation";
    static constexpr const char* StateName = "Upgrade";
    static constexpr const char* ChangeDataEvent = "ChangeData";
    static constexpr const char* SetCloseButtonActiveEvent = "SetCloseButtonActive";

    // A single state playing a three-second clip without events of its own.
    static platform::engine::animation::AnimatorController DefaultController();

    UpgradeAnimationController();
    explicit UpgradeAnimationController(platform::engine::animation::AnimatorController controller);
    ~UpgradeAnimationController() override;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Seconds into the clip; the view's template may set others.
    double ChangeDataEventTime = 1.66;
    double SetCloseButtonActiveEventTime = 2.5;

    void CreateAnimationsEvents();
    void Play();
    void ChangeData();
    void SetCloseButtonActive();

    platform::reactive::Observable<platform::reactive::Unit> ChangeDataStream() const {
        return changeData_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> ActivateCloseButtonStream() const {
        return activateCloseButton_.AsObservable();
    }

    platform::engine::animation::Animator& Animator();

protected:
    void OnDestroy() override;

private:
    platform::engine::animation::AnimatorController controller_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    platform::reactive::Subject<platform::reactive::Unit> changeData_;
    platform::reactive::Subject<platform::reactive::Unit> activateCloseButton_;
};

}  // namespace tobrins::ui::popup::cardupgrade
