#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/ui/Color.h"

namespace tobrins::common {
class ISpriteProvider;
}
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
    static constexpr double UnlockClipSeconds = 0.4;
    static constexpr std::string_view OpenSprite = "adventure.cell.open";
    static constexpr std::string_view OutlineSprite = "adventure.cell.outline";

    AdventureCell() = default;
    AdventureCell(const AdventureCell& other);
    ~AdventureCell() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The stone's pictures, closed ("Stone", of the sprite stoneSprite) and open ("Open"), its outline
    // ("Outline") and this component.
    static AdventureCell& Build(platform::engine::GameObject& root,
                                const tobrins::common::ISpriteProvider* sprites,
                                const std::string& stoneSprite);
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
    // Whether the open stone is drawn (the animator's "Open").
    bool IsOpenShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnsureReady();
    void ApplyOutline();
    void ShowOpen(bool open);

    platform::engine::GameObject* lightOutlineReadyToUse_ = nullptr;
    platform::engine::GameObject* stone_ = nullptr;
    platform::engine::GameObject* open_ = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    // The outline's own values (its private material): set once the model is made.
    bool hasMaterial_ = false;
    float outlineGradient_ = OutlineOff;
    platform::ui::Color outlineColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace tobrins::ui::adventure
