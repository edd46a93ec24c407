#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/ui/Color.h"

namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine
namespace tobrins::platform::world {
class SpriteRenderer;
}

namespace tobrins::ui::adventure {

// The stone model of an adventure cell: the stone's picture and its outline, which shows, tinted,
// while the cell can be excavated (ready) or waits for its pass (premium). The outline's gradient is
// -1 while it is off. The animator (DefaultAnimator) has the bool "Open" (the stone lies open) and
// the trigger "Unlock" (the stone's last shake after a claim).
class AdventureCell : public platform::engine::Behaviour {
public:
    static constexpr std::string_view OpenParameter = "Open";
    static constexpr std::string_view UnlockTrigger = "Unlock";
    static constexpr std::string_view ClosedState = "Closed";
    static constexpr std::string_view OpenState = "Open";
    static constexpr std::string_view UnlockState = "Unlock";
    static constexpr float OutlineOff = -1.0f;

    AdventureCell() = default;
    AdventureCell(const AdventureCell& other);
    ~AdventureCell() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // A stone of the sprite (by name) with its outline "Outline" under it, and this component.
    static AdventureCell& Build(platform::engine::GameObject& root);
    static platform::engine::animation::AnimatorController DefaultAnimator();

    // Set in the template.
    float gradientValue = 1.0f;
    platform::ui::Color readyColor{1.0f, 0.86f, 0.3f, 1.0f};
    platform::ui::Color premiumColor{0.75f, 0.45f, 1.0f, 1.0f};

    void SetOutlineReadyToUseActive(bool active);
    void SetPremiumOutline();
    void SetClaimed(bool claimed);
    void TriggerUnlockAnimation();

    // -1 while the outline is off.
    float OutlineGradient() const { return outlineGradient_; }
    platform::ui::Color OutlineColor() const { return outlineColor_; }
    platform::world::SpriteRenderer* Outline() const;
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyOutline();

    platform::engine::GameObject* lightOutlineReadyToUse_ = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    // The outline's own values (its private material): set once the model is made.
    bool hasMaterial_ = false;
    float outlineGradient_ = OutlineOff;
    platform::ui::Color outlineColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace tobrins::ui::adventure
