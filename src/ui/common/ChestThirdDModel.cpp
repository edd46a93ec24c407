/*
 * Describes the chest's animation states and owns the animator that plays them. The controller
 * comes from the caller or from DefaultController, and Animator() creates the animator from it on
 * first use. OnDestroy releases it.
 */
#include "ui/common/ChestThirdDModel.h"

#include <utility>

#include "platform/engine/animation/Animator.h"

namespace tobrins::ui::common {

namespace animation = platform::engine::animation;

ChestThirdDModel::ChestThirdDModel() : controller_(DefaultController()) {}

ChestThirdDModel::ChestThirdDModel(animation::AnimatorController controller)
    : controller_(std::move(controller)) {}

// Defined here, where the full Animator type is included, because the unique_ptr needs it to
// delete the animator.
ChestThirdDModel::~ChestThirdDModel() = default;

// Built once, on the first call, and shared by reference afterwards.
const animation::AnimatorController& ChestThirdDModel::DefaultController() {
    static const animation::AnimatorController controller = [] {
        animation::AnimatorController made;
        made.name = "ChestThirdD";
        made.AddTrigger("Click").AddTrigger("PlayOnce").AddBool("Static").AddBool("Closed");
        made.AddClip({"ChestClosedStatic", 1.0, true, {}});
        made.AddClip({"ChestAttraction", 1.5, true, {}});
        made.AddClip({"ChestClick", 0.3, false, {}});
        animation::AnimatorLayer& layer = made.AddLayer("Base");
        layer.states.push_back({"ClosedStatic", "ChestClosedStatic", 1.0, {}, {}});
        layer.states.push_back({"Attraction", "ChestAttraction", 1.0, {}, {}});
        // The way out of "Click" lists no conditions, so after a click the chest goes on to
        // "Attraction" whatever the parameters are.
        layer.states.push_back({"Click", "ChestClick", 1.0, {{"Attraction", {}, true, 1.0, false}}, {}});
        layer.anyStateTransitions.push_back(
            {"Click", {{animation::ConditionMode::If, "Click", 0.0f}}, false, 1.0, true});
        // "PlayOnce" starts the change and "Static" picks the target: true leads to
        // "ClosedStatic", false to "Attraction". The two transitions exclude each other, so their
        // order does not matter. Changing "Static" alone moves nothing, so set it before firing
        // the trigger.
        layer.anyStateTransitions.push_back({"ClosedStatic",
                                             {{animation::ConditionMode::If, "PlayOnce", 0.0f},
                                              {animation::ConditionMode::If, "Static", 0.0f}},
                                             false,
                                             1.0,
                                             true});
        layer.anyStateTransitions.push_back({"Attraction",
                                             {{animation::ConditionMode::If, "PlayOnce", 0.0f},
                                              {animation::ConditionMode::IfNot, "Static", 0.0f}},
                                             false,
                                             1.0,
                                             true});
        return made;
    }();
    return controller;
}

// The reference is valid only until OnDestroy; a call after that would create a new animator,
// without the old one's state.
animation::Animator& ChestThirdDModel::Animator() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(controller_);
    }
    return *animator_;
}

void ChestThirdDModel::OnDestroy() {
    animator_.reset();
}

}  // namespace tobrins::ui::common
