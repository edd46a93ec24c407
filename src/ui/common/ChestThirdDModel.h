#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::common {

// The root of one 3D chest model shown in the interface: it carries the chest's animator, whose
// parameters are the trigger "Click", the trigger "PlayOnce" and the flags "Static" and "Closed".
class ChestThirdDModel : public platform::engine::Behaviour {
public:
    ChestThirdDModel();
    explicit ChestThirdDModel(platform::engine::animation::AnimatorController controller);
    ~ChestThirdDModel() override;

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ChestThirdDModel>(controller_);
    }

    // The controller every chest model has unless its template gives another.
    static const platform::engine::animation::AnimatorController& DefaultController();

    // Made at the first call; lives as long as the model.
    platform::engine::animation::Animator& Animator();

protected:
    void OnDestroy() override;

private:
    platform::engine::animation::AnimatorController controller_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
};

}  // namespace tobrins::ui::common
