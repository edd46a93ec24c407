#pragma once

#include <memory>
#include <string_view>

#include "common/Int2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::world {
class SpriteRenderer;
}

namespace tobrins::ui::adventure {

// The fog over the locked part of the adventure map, in its parent's plane (the map's container,
// as the cells: a gate (x, y) at local (x + 0.5, y + 0.5)). The object stands at the fog's lower edge;
// its picture ("Sprite", drawn with "adventure.fog") reaches up from there over the fog's height.
// It slides up as zones open and fades away once none is locked.
class AdventureFog : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureFog";
    static constexpr std::string_view SpriteName = "adventure.fog";
    static constexpr float HalfOfCell = 0.5f;
    // The fog's reach below the gate it starts at.
    static constexpr float BelowGate = 1.5f;

    AdventureFog() = default;
    AdventureFog(const AdventureFog& other);
    ~AdventureFog() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    static AdventureFog& Build(platform::engine::GameObject& root,
                               const tobrins::common::ISpriteProvider* sprites);

    // Set in the template.
    double _animationDuration = 4.0;

    void SetState(bool active);
    void SetSizeAndPosition(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate);
    // Slides to the place of fromGate, then takes the size from fromGate to toGate.
    void MoveFog(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate);
    // Fades out, then hides and takes its colour back.
    void ClearFog();
    void SetSize(float height);
    void SetPosition(const platform::engine::Vector3& position);
    platform::engine::Vector3 CalculatePosition(tobrins::common::Int2 gate) const;
    static float CalculateHeight(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate);

    // The drawn height and width in world units.
    float Height() const;
    float Width() const;
    platform::world::SpriteRenderer* Sprite() const;
    bool IsMoving() const;
    bool IsClearing() const;

protected:
    void OnDestroy() override;

private:
    static float GateZ(tobrins::common::Int2 gate);
    // The picture's size in world units before its scale; a unit square without a picture.
    platform::engine::Vector3 PictureSize() const;

    platform::engine::GameObject* _sprite = nullptr;
    platform::engine::tween::Tween moveTween_;
    platform::engine::tween::Tween clearTween_;
};

}  // namespace tobrins::ui::adventure
