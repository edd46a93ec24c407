#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::popup::panels {

// A resource counter flying across a popup (the daily tasks' hammers, the jettons shop's
// jettons): it plays a state of its animator while it moves from a start to a target, and the
// flight ends when both the move and the state are over. The state says it is over through the
// clip event "OnAnimationComplete". Part: "Count" (the count text).
class ResourceMovementAnimation : public platform::engine::Behaviour {
public:
    static constexpr const char* CompleteEvent = "OnAnimationComplete";

    static ResourceMovementAnimation& Build(platform::engine::GameObject& parent, const char* name);
    // States "Hammers", "HammersAppear", "Jettons" and "JettonsAppear", each playing the appear clip with the
    // completion event at its end.
    static const platform::engine::animation::AnimatorController& DefaultController();

    ResourceMovementAnimation();
    explicit ResourceMovementAnimation(platform::engine::animation::AnimatorController controller,
                                       std::string appearAnimation = "ResourceAppear");
    ~ResourceMovementAnimation() override;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Positions are world positions. The move takes as long as the appear clip; a destroyed view
    // ends the flight at once.
    platform::task::Task<> PlayResourceMovementAnimation(std::string stateName,
                                                         tobrins::common::LocaleArgument hummers,
                                                         platform::engine::Vector3 startPosition,
                                                         platform::engine::Vector3 targetPosition);
    void OnAnimationComplete();

    platform::engine::animation::Animator& Animator();

protected:
    void OnDestroy() override;

private:
    double AppearSeconds();

    platform::engine::animation::AnimatorController controller_;
    std::string appearAnimation_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    std::optional<platform::task::TaskCompletionSource<bool>> completion_;
};

}  // namespace tobrins::ui::popup::panels
