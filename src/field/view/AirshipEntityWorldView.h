#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"
#include "platform/task/Task.h"

namespace tobrins::field::view {

// The airship over the cannon: it floats and spins its propeller as long as it lives, and turns
// towards the cell a barrel is shot at. Its parts, besides the picture: "Model" (what turns, with
// "ShootStart" where barrels leave), "Body" (what floats) and "Propeller".
class AirshipEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* ModelPath = "Model";
    static constexpr const char* ShootStartPath = "ShootStart";
    static constexpr const char* BodyPath = "Body";
    static constexpr const char* PropellerPath = "Propeller";
    static constexpr const char* RotateTweenId = "AirshipEntityWorldView.RotateToTarget";
    static constexpr double TurnSeconds = 0.05;

    float FlowOffset = 0.3f;
    float AnimationDuration = 8.0f;
    float PropellerRotationDuration = 1.0f;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // Ends when the turn does; canceled when the view goes first.
    platform::task::Task<> RotateToTarget(platform::engine::Vector3 target);
    platform::engine::Transform* BarrelShootStartPoint() const;
    platform::engine::GameObject* ModelRoot() const;
    bool IsFloating() const { return flow_.IsActive(); }
    bool IsTurning() const { return turn_.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::engine::tween::Tween turn_;
    platform::engine::tween::Tween flow_;
    platform::engine::tween::Tween propeller_;
};

}  // namespace tobrins::field::view
